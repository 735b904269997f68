#pragma once

#include <cstdint>

// White noise and random choices from a fixed seed: the same seed gives the same sound on
// every machine and every run (no library distribution is involved).
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}

  float Sample();                        // uniform in [-1, 1)
  float Between(float low, float high);  // uniform in [low, high)

 private:
  std::uint32_t state_;
};
