#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace solver {

// The set of packed states the search has met, numbered in the order they were added. States
// live in one flat array and an open-addressed index finds them, so a million states cost a
// few tens of megabytes and no allocation per state.
class StateTable {
 public:
  explicit StateTable(int words);

  // The state's number and whether it was new. Invalidates pointers from State().
  std::pair<uint32_t, bool> Insert(const uint64_t* state);
  const uint64_t* State(uint32_t index) const { return &states_[size_t{index} * words_]; }
  size_t Size() const { return count_; }

 private:
  static constexpr uint32_t kEmpty = UINT32_MAX;

  uint64_t Hash(const uint64_t* state) const;
  bool Equal(uint32_t index, const uint64_t* state) const;
  void Grow();
  void PlaceInIndex(uint32_t index, uint64_t hash);

  int words_;
  size_t count_ = 0;
  std::vector<uint64_t> states_;
  std::vector<uint32_t> slots_;
  std::vector<uint64_t> hashes_;  // per state, so growing never rehashes the words
  size_t slotMask_;
};

}  // namespace solver
