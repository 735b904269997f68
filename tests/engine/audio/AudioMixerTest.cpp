#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace engine {
namespace {

constexpr float kTolerance = 1e-5f;

std::shared_ptr<const AudioClip> Clip(std::vector<float> samples, int channels = 1,
                                      int rate = 1000) {
  auto clip = std::make_shared<AudioClip>();
  clip->channels = channels;
  clip->sampleRate = rate;
  clip->samples = std::move(samples);
  return clip;
}

AudioVoice Voice(VoiceId id, std::shared_ptr<const AudioClip> clip, bool loop = false,
                 float volume = 1.0f) {
  return {id, std::move(clip), loop, volume, 0.0f};
}

std::vector<float> Mix(AudioMixer& mixer, int frames, int channels, int rate = 1000) {
  std::vector<float> out(static_cast<size_t>(frames * channels), 99.0f);
  mixer.Mix(out.data(), frames, channels, rate);
  return out;
}

TEST(AudioMixerTest, SumsVoicesScaledByVolume) {
  AudioMixer mixer;
  mixer.Play(Voice(1, Clip({0.25f, 0.25f})));
  mixer.Play(Voice(2, Clip({0.5f, -0.5f}), false, 0.5f));
  const auto out = Mix(mixer, 2, 1);
  EXPECT_NEAR(out[0], 0.5f, kTolerance);
  EXPECT_NEAR(out[1], 0.0f, kTolerance);
}

// Three voices at 0.8 sum to 2.4: the limiter bends the peak below full scale, and the samples
// after it keep their proportions instead of being clamped one by one.
TEST(AudioMixerTest, LimitsALoudSumBelowFullScale) {
  AudioMixer mixer;
  for (VoiceId id = 1; id <= 3; ++id) mixer.Play(Voice(id, Clip({0.8f, -0.8f, 0.1f})));
  const auto out = Mix(mixer, 3, 1);
  EXPECT_GT(out[0], Limiter::kKnee);
  EXPECT_LT(out[0], Limiter::kCeiling);
  EXPECT_FLOAT_EQ(out[1], -out[0]);
  EXPECT_NEAR(out[2] / 0.3f, out[0] / 2.4f, kTolerance);
}

TEST(AudioMixerTest, EndedVoicesFallSilentAndLoopsWrap) {
  AudioMixer mixer;
  mixer.Play(Voice(1, Clip({0.1f, 0.2f})));
  mixer.Play(Voice(2, Clip({0.5f, 0.25f}), true));
  const auto out = Mix(mixer, 5, 1);
  EXPECT_NEAR(out[0], 0.6f, kTolerance);
  EXPECT_NEAR(out[1], 0.45f, kTolerance);
  EXPECT_NEAR(out[2], 0.5f, kTolerance);  // the short clip is over
  EXPECT_NEAR(out[3], 0.25f, kTolerance);
  EXPECT_NEAR(out[4], 0.5f, kTolerance);
  EXPECT_EQ(mixer.VoiceCount(), 1u);
  mixer.Stop(2, 0.0f);
  EXPECT_EQ(Mix(mixer, 2, 1), (std::vector<float>{0.0f, 0.0f}));
}

TEST(AudioMixerTest, MapsChannels) {
  AudioMixer mono;
  mono.Play(Voice(1, Clip({0.5f})));
  EXPECT_EQ(Mix(mono, 1, 2), (std::vector<float>{0.5f, 0.5f}));  // to both sides

  AudioMixer stereo;
  stereo.Play(Voice(1, Clip({0.2f, 0.6f}, 2)));
  const auto out = Mix(stereo, 1, 1);
  EXPECT_NEAR(out[0], 0.4f, kTolerance);  // both sides averaged
}

TEST(AudioMixerTest, ResamplesToTheOutputRate) {
  AudioMixer mixer;
  mixer.Play(Voice(1, Clip({0.0f, 0.5f}, 1, 500)));
  const auto out = Mix(mixer, 4, 1, 1000);
  EXPECT_NEAR(out[0], 0.0f, kTolerance);
  EXPECT_NEAR(out[1], 0.25f, kTolerance);  // halfway between the clip's two samples
  EXPECT_NEAR(out[2], 0.5f, kTolerance);
  EXPECT_NEAR(out[3], 0.5f, kTolerance);  // the last sample held, then the end
  EXPECT_EQ(mixer.VoiceCount(), 0u);
}

TEST(AudioMixerTest, RefusesWhatCannotPlay) {
  AudioMixer mixer;
  mixer.Play(Voice(1, nullptr));
  mixer.Play(Voice(2, Clip({}), true));  // an empty loop must not spin
  mixer.Play(Voice(3, Clip({0.5f}, 0)));
  EXPECT_EQ(Mix(mixer, 3, 1), (std::vector<float>{0.0f, 0.0f, 0.0f}));
  EXPECT_EQ(mixer.VoiceCount(), 0u);
  mixer.Mix(nullptr, 10, 2, 1000);
}

TEST(AudioMixerTest, MixesOnAnotherThreadWhileVoicesChange) {
  AudioMixer mixer;
  auto clip = Clip(std::vector<float>(64, 0.1f));
  std::atomic<bool> done{false};
  std::thread audio([&] {
    std::vector<float> out(128);
    while (!done) mixer.Mix(out.data(), 64, 2, 1000);
  });
  for (VoiceId id = 1; id <= 2000; ++id) {
    mixer.Play(Voice(id, clip, id % 3 == 0));
    if (id % 2 == 0) mixer.Stop(id - 1, 0.0f);
  }
  done = true;
  audio.join();
  std::vector<float> out(128);
  mixer.Mix(out.data(), 64, 2, 1000);
  for (float s : out) EXPECT_LT(std::abs(s), Limiter::kCeiling);
}

}  // namespace
}  // namespace engine
