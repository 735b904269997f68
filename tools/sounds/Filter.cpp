#include "Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Wave.h"

float Filter::Process(float input, float cutoffHz) {
  float cutoff = std::clamp(cutoffHz, 10.0f, Wave::kRate * 0.45f);
  float g = std::tan(std::numbers::pi_v<float> * cutoff / Wave::kRate);
  float a1 = 1.0f / (1.0f + g * (g + damping_));
  float a2 = g * a1;
  float a3 = g * a2;
  float v3 = input - state2_;
  float v1 = a1 * state1_ + a2 * v3;
  float v2 = state2_ + a2 * state1_ + a3 * v3;
  state1_ = 2.0f * v1 - state1_;
  state2_ = 2.0f * v2 - state2_;
  switch (mode_) {
    case Mode::LowPass:
      return v2;
    case Mode::BandPass:
      return v1;
    case Mode::HighPass:
      return input - damping_ * v1 - v2;
  }
  return v2;
}
