/*
 * Edits one sample buffer in place, converting seconds to sample indices at kRate. The length is
 * fixed at construction: mixing adds into existing samples and never extends them.
 */
#include "Wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

Wave::Wave(float seconds) : samples_(static_cast<size_t>(std::lround(seconds * kRate)), 0.0f) {}

void Wave::Mix(const Wave& other, float atSeconds, float gain) {
  // A negative start is moved to 0, and one past the end mixes nothing.
  size_t start = static_cast<size_t>(std::lround(std::max(atSeconds, 0.0f) * kRate));
  for (size_t i = 0; i < other.Size() && start + i < samples_.size(); ++i) {
    samples_[start + i] += other[i] * gain;
  }
}

void Wave::Shape(const std::function<float(float)>& shape) {
  for (size_t i = 0; i < samples_.size(); ++i) samples_[i] *= shape(static_cast<float>(i) / kRate);
}

void Wave::FadeEnds(float inSeconds, float outSeconds) {
  auto ramp = [](float x) { return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * x); };
  // Limiting each ramp to the buffer keeps indices valid for short sounds; a zero-length ramp
  // skips its loop and so its division.
  size_t in = std::min(samples_.size(), static_cast<size_t>(inSeconds * kRate));
  size_t out = std::min(samples_.size(), static_cast<size_t>(outSeconds * kRate));
  for (size_t i = 0; i < in; ++i) samples_[i] *= ramp(static_cast<float>(i) / in);
  for (size_t i = 0; i < out; ++i) {
    // Counts back from the end, so the last sample becomes zero.
    samples_[samples_.size() - 1 - i] *= ramp(static_cast<float>(i) / out);
  }
}

float Wave::Peak() const {
  float peak = 0.0f;
  for (float s : samples_) peak = std::max(peak, std::abs(s));
  return peak;
}

float Wave::Rms() const {
  if (samples_.empty()) return 0.0f;
  double sum = 0.0;
  for (float s : samples_) sum += static_cast<double>(s) * s;
  return static_cast<float>(std::sqrt(sum / samples_.size()));
}

void Wave::Scale(float gain) {
  for (float& s : samples_) s *= gain;
}

void Wave::Normalise(float peak) {
  float loudest = Peak();
  // Silence stays as it is, avoiding a division by zero.
  if (loudest <= 0.0f) return;
  float gain = std::min(peak, 1.0f) / loudest;
  for (float& s : samples_) s *= gain;
}
