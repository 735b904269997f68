#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "engine/audio/Limiter.h"

namespace engine {
namespace {

constexpr int kRate = 44100;

std::vector<float> Sine(float amplitude, float hz, float seconds) {
  std::vector<float> samples(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] =
        amplitude * std::sin(2.0f * std::numbers::pi_v<float> * hz * static_cast<float>(i) / kRate);
  return samples;
}

std::vector<float> Limited(std::vector<float> samples, Limiter& limiter) {
  // In the device's block size, as the audio thread pulls it.
  for (size_t at = 0; at < samples.size(); at += 1024) {
    const int frames = static_cast<int>(std::min<size_t>(1024, samples.size() - at));
    limiter.Process(samples.data() + at, frames, 1, kRate);
  }
  return samples;
}

float Peak(const std::vector<float>& samples, size_t from = 0) {
  float peak = 0.0f;
  for (size_t i = from; i < samples.size(); ++i) peak = std::max(peak, std::abs(samples[i]));
  return peak;
}

TEST(Limiter, PassesEverythingBelowTheKneeUntouched) {
  Limiter limiter;
  const std::vector<float> tone = Sine(Limiter::kKnee * 0.999f, 440.0f, 0.5f);
  EXPECT_EQ(Limited(tone, limiter), tone);
  EXPECT_EQ(limiter.Gain(), 1.0f);
}

// However many clips pile up, the sum comes out below the ceiling; and a steady tone, even the
// lowest rumble, comes out as the same tone scaled once its first peak has passed: nothing
// is flattened (a clamp would square the tops off) and the gain does not flutter.
TEST(Limiter, LoudTonesStayBelowTheCeilingWithTheirShape) {
  for (float amplitude : {0.9f, 1.0f, 2.0f, 7.0f, 1000.0f}) {
    for (float hz : {48.0f, 440.0f, 3000.0f}) {
      SCOPED_TRACE("amplitude " + std::to_string(amplitude) + ", " + std::to_string(hz) + " Hz");
      Limiter limiter;
      const std::vector<float> tone = Sine(amplitude, hz, 0.5f);
      const std::vector<float> out = Limited(tone, limiter);
      EXPECT_LT(Peak(out), Limiter::kCeiling);
      EXPECT_GT(Peak(out), Limiter::kKnee);
      // Once the sampled peaks have come close to the tone's true peak.
      const size_t settled = std::max<size_t>(static_cast<size_t>(kRate / hz) + 1, kRate / 50);
      const float gain = limiter.Gain();
      for (size_t i = settled; i < out.size(); ++i)
        ASSERT_NEAR(out[i], tone[i] * gain, 1e-3f * amplitude) << "at sample " << i;
    }
  }
}

// A crackle is a jump the sound itself does not make: the output never moves further from
// one sample to the next than the input does, also where a loud overlap starts.
TEST(Limiter, AnOnsetIsBentNotStepped) {
  std::vector<float> mix = Sine(0.5f, 220.0f, 0.2f);
  const std::vector<float> loud = Sine(3.0f, 330.0f, 0.2f);
  for (size_t i = mix.size() / 2; i < mix.size(); ++i) mix[i] += loud[i];
  Limiter limiter;
  const std::vector<float> out = Limited(mix, limiter);
  for (size_t i = 1; i < out.size(); ++i)
    ASSERT_LE(std::abs(out[i] - out[i - 1]), std::abs(mix[i] - mix[i - 1]) + 1e-6f) << i;
  EXPECT_LT(Peak(out), Limiter::kCeiling);
}

TEST(Limiter, RecoversSmoothlyToGainOneAfterALoudPassage) {
  std::vector<float> mix = Sine(4.0f, 440.0f, 0.2f);
  const std::vector<float> after = Sine(0.5f, 440.0f, 1.2f);
  mix.insert(mix.end(), after.begin(), after.end());
  Limiter limiter;
  std::vector<float> gains;
  for (size_t at = 0; at < mix.size(); at += 64) {
    limiter.Process(mix.data() + at, static_cast<int>(std::min<size_t>(64, mix.size() - at)), 1,
                    kRate);
    gains.push_back(limiter.Gain());
  }
  const size_t loudBlocks = static_cast<size_t>(0.2f * kRate) / 64;
  EXPECT_LT(gains[loudBlocks - 1], 0.3f);
  for (size_t i = loudBlocks; i < gains.size(); ++i) {
    ASSERT_GE(gains[i], gains[i - 1]) << "the gain falls again in quiet block " << i;
    // No block raises the gain by more than a tenth: a gradual return, not a jump.
    ASSERT_LE(gains[i] - gains[i - 1], 0.1f) << "block " << i;
  }
  EXPECT_EQ(gains.back(), 1.0f);
  const std::vector<float> tail(mix.end() - kRate / 4, mix.end());
  const std::vector<float> expected(after.end() - kRate / 4, after.end());
  EXPECT_EQ(tail, expected);  // a quarter second of the quiet tone, bit for bit
}

// One gain for every channel: a loud left side must not push the right side's sound across.
TEST(Limiter, ScalesTheChannelsOfAFrameTogether) {
  std::vector<float> stereo;
  for (int i = 0; i < 4410; ++i) {
    stereo.push_back(i % 2 ? 2.5f : -2.5f);
    stereo.push_back(i % 2 ? 0.25f : -0.25f);
  }
  Limiter limiter;
  limiter.Process(stereo.data(), 4410, 2, kRate);
  for (size_t i = 0; i < stereo.size(); i += 2) {
    ASSERT_LT(std::abs(stereo[i]), Limiter::kCeiling);
    ASSERT_NEAR(stereo[i + 1], stereo[i] / 10.0f, 1e-6f);
  }
}

TEST(Limiter, ABrokenSampleIsSilencedAndTheGainStaysUsable) {
  std::vector<float> mix = Sine(0.5f, 440.0f, 0.1f);
  mix[100] = std::numeric_limits<float>::quiet_NaN();
  mix[200] = std::numeric_limits<float>::infinity();
  const std::vector<float> reference = mix;
  Limiter limiter;
  const std::vector<float> out = Limited(mix, limiter);
  EXPECT_EQ(out[100], 0.0f);
  EXPECT_EQ(out[200], 0.0f);
  EXPECT_EQ(out[300], reference[300]);
  EXPECT_EQ(limiter.Gain(), 1.0f);
}

}  // namespace
}  // namespace engine
