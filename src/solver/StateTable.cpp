/*
 * Gives each distinct state a number by hashing its words and probing the slots one after another
 * until it meets an equal state or an empty slot. The slots hold only state numbers, so growing
 * rebuilds them while the states and their numbers stay put.
 */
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

// A power of two, and Grow doubles it, so masking with size - 1 can stand in for a modulo.
constexpr size_t kInitialSlots = 1 << 12;

}  // namespace

StateTable::StateTable(int words)
    : words_(words), slots_(kInitialSlots, kEmpty), slotMask_(kInitialSlots - 1) {}

std::pair<uint32_t, bool> StateTable::Insert(const uint64_t* state) {
  // Growing before the probe keeps the slots at most half full, so the loop below is sure to reach
  // an empty one.
  if ((count_ + 1) * 2 > slots_.size()) Grow();
  const uint64_t hash = Hash(state);
  for (size_t slot = hash & slotMask_;; slot = (slot + 1) & slotMask_) {
    const uint32_t index = slots_[slot];
    if (index == kEmpty) break;
    // Comparing hashes first avoids reading the words of most unequal states.
    if (hashes_[index] == hash && Equal(index, state)) {
      return {index, false};
    }
  }
  const uint32_t index = static_cast<uint32_t>(count_++);
  states_.insert(states_.end(), state, state + words_);
  hashes_.push_back(hash);
  PlaceInIndex(index, hash);
  return {index, true};
}

uint64_t StateTable::Hash(const uint64_t* state) const {
  uint64_t hash = 0x9e3779b97f4a7c15ULL;
  for (int word = 0; word < words_; ++word) hash = Mix(hash ^ state[word]);
  return hash;
}

bool StateTable::Equal(uint32_t index, const uint64_t* state) const {
  return std::equal(state, state + words_, State(index));
}

void StateTable::Grow() {
  slots_.assign(slots_.size() * 2, kEmpty);
  slotMask_ = slots_.size() - 1;
  // The stored states are distinct, so they are placed without comparing them.
  for (uint32_t index = 0; index < count_; ++index) PlaceInIndex(index, hashes_[index]);
}

void StateTable::PlaceInIndex(uint32_t index, uint64_t hash) {
  size_t slot = hash & slotMask_;
  while (slots_[slot] != kEmpty) slot = (slot + 1) & slotMask_;
  slots_[slot] = index;
}

}  // namespace solver
