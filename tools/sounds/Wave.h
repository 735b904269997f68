#pragma once

#include <functional>
#include <vector>

// A mono sound being built, as floating-point samples at the game's mixing rate. Sounds are
// assembled by mixing parts at given times, then shaped and levelled once at the end.
class Wave {
 public:
  static constexpr int kRate = 44100;

  explicit Wave(float seconds);
  explicit Wave(std::vector<float> samples) : samples_(std::move(samples)) {}

  size_t Size() const { return samples_.size(); }
  float Seconds() const { return static_cast<float>(samples_.size()) / kRate; }
  float& operator[](size_t i) { return samples_[i]; }
  float operator[](size_t i) const { return samples_[i]; }
  const std::vector<float>& Samples() const { return samples_; }

  // Adds `other` starting at `atSeconds`; whatever runs past the end is dropped.
  void Mix(const Wave& other, float atSeconds, float gain = 1.0f);
  // Multiplies every sample by shape(t), t in seconds from the start.
  void Shape(const std::function<float(float)>& shape);
  // Raised-cosine ramps at the ends, so that a sound never starts or stops with a click.
  void FadeEnds(float inSeconds, float outSeconds);
  // Scales the sound so that its loudest sample reaches `peak` (never above full scale).
  void Normalise(float peak);
  float Peak() const;
  float Rms() const;
  void Scale(float gain);

 private:
  std::vector<float> samples_;
};
