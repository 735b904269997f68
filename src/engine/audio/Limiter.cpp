#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Limiter::Bend(float level) {
  if (level <= kKnee) return level;
  // With x above the knee and room r up to the ceiling, knee + x / (1 + x / r) rises with
  // slope 1 at the knee and tends to the ceiling as x grows.
  const float over = level - kKnee;
  constexpr float kRoom = kCeiling - kKnee;
  return kKnee + over / (1.0f + over / kRoom);
}

void Limiter::Prepare(int rate) {
  if (rate == rate_) return;
  rate_ = rate;
  holdFrames_ = static_cast<int>(kHoldSeconds * static_cast<float>(rate));
  release_ = std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(rate)));
}

float Limiter::Gain() const {
  return envelope_ > kKnee ? Bend(envelope_) / envelope_ : 1.0f;
}

void Limiter::Process(float* samples, int frames, int channels, int rate) {
  if (!samples || frames <= 0 || channels <= 0 || rate <= 0) return;
  Prepare(rate);
  for (int f = 0; f < frames; ++f) {
    float* frame = samples + static_cast<size_t>(f) * static_cast<size_t>(channels);
    float level = 0.0f;
    bool broken = false;
    for (int c = 0; c < channels; ++c) {
      broken = broken || !std::isfinite(frame[c]);
      level = std::max(level, std::abs(frame[c]));
    }
    // A sample that is not a number would stick in the envelope and silence everything.
    if (broken) {
      std::fill(frame, frame + channels, 0.0f);
      continue;
    }
    if (level >= envelope_) {
      envelope_ = level;
      holdLeft_ = holdFrames_;
    } else if (level >= envelope_ * kStillLoud) {
      // The sound is as loud as before: falling now would flutter the gain between its peaks.
      holdLeft_ = holdFrames_;
    } else if (holdLeft_ > 0) {
      --holdLeft_;
    } else {
      envelope_ = level + (envelope_ - level) * release_;
    }
    // Every sample of the frame is at most the envelope, so scaled by this gain it is at most
    // Bend(envelope), below the ceiling.
    const float gain = Gain();
    if (gain < 1.0f)
      for (int c = 0; c < channels; ++c) frame[c] *= gain;
  }
}

}  // namespace engine
