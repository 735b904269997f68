#pragma once

#include <cstdint>

namespace engine {

// Uniform random numbers from a seedable generator. The distributions are our own so a seed
// gives the same sequence on every platform and standard library.
class Random {
 public:
  explicit Random(uint64_t seed = 0x5eed5eedULL);

  void Seed(uint64_t seed);
  // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Float in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive);
  // Float in [0, 1].
  float Value();
  uint64_t NextBits();

 private:
  uint64_t state_[4];
};

}  // namespace engine
