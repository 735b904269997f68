/*
 * Advances a 32-bit xorshift state, then scales its top 24 bits into the range.
 */
#include "Noise.h"

float Noise::Sample() {
  return Between(-1.0f, 1.0f);
}

float Noise::Between(float low, float high) {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return low + (high - low) * static_cast<float>(state_ >> 8) / 16777216.0f;
}
