#include "solver/StateTable.h"

#include <algorithm>

namespace solver {

namespace {

uint64_t Mix(uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ULL;
  x ^= x >> 33;
  return x;
}

constexpr size_t kInitialSlots = 1 << 12;
constexpr size_t kInitialStates = kInitialSlots / 2;

}  // namespace

StateTable::StateTable(int words, size_t capacity)
    : words_(words),
      capacity_(std::min<size_t>(capacity, kEmpty)),
      slots_(kInitialSlots, kEmpty),
      slotMask_(kInitialSlots - 1) {}

size_t StateTable::BytesPerState(int words) {
  // The states and their hashes: up to the old and the new array while one is copied.
  const size_t stored = 2 * (static_cast<size_t>(words) + 1) * sizeof(uint64_t);
  // The index stays at most half full, so it has up to four slots a state; the old index is
  // dropped before the new one is made.
  const size_t index = 4 * sizeof(uint32_t);
  return stored + index;
}

std::optional<StateTable::Inserted> StateTable::Insert(const uint64_t* state) {
  const uint64_t hash = Hash(state);
  if (const std::optional<uint32_t> known = Find(state, hash)) return Inserted{*known, false};
  if (count_ >= capacity_) return std::nullopt;
  if ((count_ + 1) * 2 > slots_.size()) GrowIndex();
  if (count_ == hashes_.capacity()) GrowStates();
  const uint32_t index = static_cast<uint32_t>(count_++);
  states_.insert(states_.end(), state, state + words_);
  hashes_.push_back(hash);
  PlaceInIndex(index, hash);
  return Inserted{index, true};
}

uint64_t StateTable::Hash(const uint64_t* state) const {
  uint64_t hash = 0x9e3779b97f4a7c15ULL;
  for (int word = 0; word < words_; ++word) hash = Mix(hash ^ state[word]);
  return hash;
}

bool StateTable::Equal(uint32_t index, const uint64_t* state) const {
  return std::equal(state, state + words_, State(index));
}

std::optional<uint32_t> StateTable::Find(const uint64_t* state, uint64_t hash) const {
  for (size_t slot = hash & slotMask_;; slot = (slot + 1) & slotMask_) {
    const uint32_t index = slots_[slot];
    if (index == kEmpty) return std::nullopt;
    if (hashes_[index] == hash && Equal(index, state)) return index;
  }
}

// Doubling as a vector would, but never past the capacity, so the last step cannot overshoot
// the memory the search was given.
void StateTable::GrowStates() {
  const size_t states = std::min(capacity_, std::max(kInitialStates, hashes_.capacity() * 2));
  states_.reserve(states * words_);
  hashes_.reserve(states);
}

void StateTable::GrowIndex() {
  const size_t slots = slots_.size() * 2;
  slots_.clear();
  slots_.shrink_to_fit();
  slots_.assign(slots, kEmpty);
  slotMask_ = slots_.size() - 1;
  for (uint32_t index = 0; index < count_; ++index) PlaceInIndex(index, hashes_[index]);
}

void StateTable::PlaceInIndex(uint32_t index, uint64_t hash) {
  size_t slot = hash & slotMask_;
  while (slots_[slot] != kEmpty) slot = (slot + 1) & slotMask_;
  slots_[slot] = index;
}

}  // namespace solver
