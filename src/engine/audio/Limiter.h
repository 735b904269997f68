#pragma once

namespace engine {

// Keeps a mix of overlapping sounds below full scale without clipping it.
//
// A clamp flattens every peak that passes full scale and crackles; here one gain, shared by
// all channels, rides the mix instead. It follows the loudest sample as it rises, so the
// output bends smoothly over a soft knee towards the ceiling and never reaches it; it holds
// while the sound stays that loud, so a steady tone is scaled and not distorted, then
// recovers to 1 with a smooth release. Below the knee (where every one of the game's clips peaks on
// its own) nothing changes: the gain is exactly 1. There is no look-ahead, so no added latency.
class Limiter {
 public:
  static constexpr float kKnee = 0.794f;     // -2 dBFS: louder peaks are bent
  static constexpr float kCeiling = 0.944f;  // -0.5 dBFS: approached, never reached
  // The gain holds while peaks keep reaching this share of the loudest one, and for
  // kHoldSeconds after, longer than the period of the lowest rumble.
  static constexpr float kStillLoud = 0.9f;
  static constexpr float kHoldSeconds = 0.03f;
  static constexpr float kReleaseSeconds = 0.15f;  // time constant back towards gain 1

  // Limits frames × channels interleaved samples in place at rate (frames per second).
  void Process(float* samples, int frames, int channels, int rate);
  // The gain the last frame was scaled by: 1 unless the mix was loud lately.
  float Gain() const;

 private:
  // The level a peak of `level` is brought to: itself up to the knee, then a curve that
  // leaves the knee with slope 1 and flattens towards the ceiling.
  static float Bend(float level);
  void Prepare(int rate);

  float envelope_ = 0.0f;  // the loudest recent level, held then released
  int holdLeft_ = 0;       // frames before the envelope starts to fall
  int rate_ = 0;
  int holdFrames_ = 0;
  float release_ = 0.0f;  // the envelope's fall per frame towards the level, as a factor
};

}  // namespace engine
