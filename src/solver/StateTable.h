#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace solver {

// The set of packed states a search has met, numbered in the order they were added. States
// live in one flat array and an open-addressed index finds them, so a million states cost a
// few tens of megabytes and no allocation per state. The table never holds more than its
// capacity, and grows its arrays in steps that never pass it, so what it can cost in memory
// is known before the search starts.
class StateTable {
 public:
  StateTable(int words, size_t capacity);

  // The most bytes the table holds per state of its capacity at any moment, counting the
  // moment an array is copied into a larger one.
  static size_t BytesPerState(int words);

  struct Inserted {
    uint32_t index;
    bool isNew;
  };
  // The state's number and whether it was new; nothing when it is new and the table is full.
  // Invalidates pointers from State().
  std::optional<Inserted> Insert(const uint64_t* state);
  const uint64_t* State(uint32_t index) const { return &states_[size_t{index} * words_]; }
  size_t Size() const { return count_; }
  size_t Capacity() const { return capacity_; }

 private:
  static constexpr uint32_t kEmpty = UINT32_MAX;

  uint64_t Hash(const uint64_t* state) const;
  bool Equal(uint32_t index, const uint64_t* state) const;
  std::optional<uint32_t> Find(const uint64_t* state, uint64_t hash) const;
  void GrowStates();
  void GrowIndex();
  void PlaceInIndex(uint32_t index, uint64_t hash);

  int words_;
  size_t capacity_;
  size_t count_ = 0;
  std::vector<uint64_t> states_;
  std::vector<uint32_t> slots_;
  std::vector<uint64_t> hashes_;  // per state, so growing never rehashes the words
  size_t slotMask_;
};

}  // namespace solver
