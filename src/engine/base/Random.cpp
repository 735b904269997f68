/*
 * Spreads one seed over four words of state, then draws every number from them through NextBits.
 * Integer and float draws advance the same state, so results depend on the order of calls as well
 * as the seed.
 */
#include "engine/base/Random.h"

namespace engine {
namespace {

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

}  // namespace

Random::Random(uint64_t seed) {
  Seed(seed);
}

void Random::Seed(uint64_t seed) {
  // SplitMix advances seed on each pass, so the words differ; a state of all zeros would yield
  // only zeros.
  for (auto& s : state_) s = SplitMix(seed);
}

// xoshiro256**: fast, small state, good statistical quality.
uint64_t Random::NextBits() {
  const uint64_t result = Rotl(state_[1] * 5, 7) * 9;
  const uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 45);
  return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened before subtracting, since a range such as INT_MIN to INT_MAX overflows int.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Rejection sampling keeps every value equally likely.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t bits;
  // With a span of 10 the limit is a multiple of 10; draws at or above it are repeated.
  do {
    bits = NextBits();
  } while (bits >= limit);
  return static_cast<int>(minInclusive + static_cast<int64_t>(bits % span));
}

float Random::Value() {
  // 24 random bits over 2^24 - 1 so both ends are reachable.
  return static_cast<float>(NextBits() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace engine
