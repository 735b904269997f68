// The game's own sounds through the mixer as the desktop's sound device hears them: two levels
// of autoplay, the loudest pile-up its players allow, and every clip on its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BotScenario.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Limiter.h"
#include "engine/scene/Scene.h"
#include "game/bot/AutoplayBot.h"
#include "game/core/AudioManager.h"

namespace {

constexpr int kRate = 44100;  // the clips' own rate: every mixed sample is a clip sample
constexpr int kBlock = kRate / 60;
// The largest 16-bit sample, where a sound card's output is at full scale.
constexpr float kFullScale = 32767.0f / 32768.0f;

// Writes down the voices the game starts and stops, with their clips, to mix them afterwards
// as a sound device would have while the game ran.
class VoiceLog : public engine::AudioDevice {
 public:
  struct Entry {
    engine::AudioVoice voice;  // for a stop, only the id and the time
    bool stop = false;
  };
  void Play(const engine::AudioVoice& voice) override { entries.push_back({voice, false}); }
  void Stop(engine::VoiceId voice, float time) override {
    entries.push_back({{voice, nullptr, false, 1.0f, time}, true});
  }
  std::vector<Entry> entries;
};

struct Mixdown {
  std::vector<float> raw;      // the plain sum of the voices, as it would reach a clamp
  std::vector<float> limited;  // what the mixer plays
};

// Plays the log back frame by frame (each command at the start of the frame it was given in)
// into the mixer, and sums the same voices plainly beside it.
Mixdown Mix(const std::vector<VoiceLog::Entry>& entries, float seconds) {
  struct Playing {
    engine::AudioVoice voice;
    size_t at = 0;
  };
  engine::AudioMixer mixer;
  std::vector<Playing> playing;
  Mixdown mix;
  size_t next = 0;
  const size_t blocks = static_cast<size_t>(seconds * 60.0f);
  for (size_t b = 0; b < blocks; ++b) {
    const float time = static_cast<float>(b) / 60.0f;
    for (; next < entries.size() && entries[next].voice.time <= time + 1e-4f; ++next) {
      const VoiceLog::Entry& entry = entries[next];
      if (entry.stop) {
        mixer.Stop(entry.voice.id, entry.voice.time);
        std::erase_if(playing, [&](const Playing& p) { return p.voice.id == entry.voice.id; });
      } else {
        mixer.Play(entry.voice);
        playing.push_back({entry.voice, 0});
      }
    }
    std::vector<float> raw(kBlock, 0.0f);
    for (Playing& p : playing) {
      const std::vector<float>& samples = p.voice.clip->samples;
      for (int i = 0; i < kBlock && (p.voice.loop || p.at < samples.size()); ++i, ++p.at)
        raw[i] += p.voice.volume * samples[p.at % samples.size()];
    }
    mix.raw.insert(mix.raw.end(), raw.begin(), raw.end());
    std::vector<float> out(kBlock);
    mixer.Mix(out.data(), kBlock, 1, kRate);
    mix.limited.insert(mix.limited.end(), out.begin(), out.end());
  }
  return mix;
}

size_t AtFullScale(const std::vector<float>& samples) {
  return std::count_if(samples.begin(), samples.end(),
                       [](float s) { return std::abs(s) >= kFullScale; });
}

float Peak(const std::vector<float>& samples) {
  float peak = 0.0f;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

class MixScenario : public BotScenario {
 protected:
  // Boots the game and takes over its sound device.
  void BootWithVoiceLog() {
    Boot(1);
    log = std::make_shared<VoiceLog>();
    game->scene().System<engine::AudioSystem>().SetDevice(log);
    game->RunFrames(1);  // the sound effects gather their clips when they start
    ASSERT_NE(AudioManager::Instance, nullptr);
    ASSERT_EQ(AudioManager::Instance->allClip.size(), static_cast<size_t>(kSoundTypeCount));
    for (const auto& clip : AudioManager::Instance->allClip) {
      ASSERT_TRUE(clip) << "a clip of the sound effects did not load";
      ASSERT_EQ(clip->sampleRate, kRate) << clip->name;
      ASSERT_EQ(clip->channels, 1) << clip->name;
    }
  }
  float LastEntryTime() const {
    return log->entries.empty() ? 0.0f : log->entries.back().voice.time;
  }

  std::shared_ptr<VoiceLog> log;
};

// Two levels of play, where hits, horns, drifts and the win pile up: the plain sum passes full
// scale (the clamp's crackle), the mixer's output never reaches it.
TEST_F(MixScenario, TwoAutoplayedLevelsNeverReachFullScale) {
  BootWithVoiceLog();
  ASSERT_TRUE(RunBot(2));
  ASSERT_EQ(lines.size(), 2u);
  const Mixdown mix = Mix(log->entries, LastEntryTime() + 2.0f);
  ASSERT_GT(AtFullScale(mix.raw), 0u)
      << "the two levels no longer overlap loudly: this test needs a louder scenario";
  EXPECT_EQ(AtFullScale(mix.limited), 0u);
  EXPECT_LT(Peak(mix.limited), engine::Limiter::kCeiling);
}

// The most the game can sound at once: the sea looping on player 0 and every other player
// starting the loudest effect in the same frame, all in phase.
TEST_F(MixScenario, TheLoudestPileUpThePlayersAllowStaysBelowFullScale) {
  BootWithVoiceLog();
  AudioManager& audio = *AudioManager::Instance;
  SoundType loudest = SoundType::CarOver;
  for (int type = 0; type < kSoundTypeCount; ++type)
    if (type != static_cast<int>(SoundType::Sea) &&
        Peak(audio.allClip[type]->samples) >
            Peak(audio.allClip[static_cast<int>(loudest)]->samples))
      loudest = static_cast<SoundType>(type);
  audio.PlaySourceLoop(SoundType::Sea);
  for (size_t i = 1; i < audio.audioSources.size(); ++i) audio.PlaySourceEffect(loudest);
  ASSERT_GE(log->entries.size(), 7u);
  game->RunSeconds(2.0f);
  audio.StopSourceLoop();
  // A clip alone, once the pile-up is over: the mixer is back to leaving it untouched.
  audio.PlaySourceEffect(loudest);
  const float alone = LastEntryTime();
  const Mixdown mix = Mix(log->entries, alone + 1.5f);
  EXPECT_GT(Peak(mix.raw), 4.0f);
  EXPECT_EQ(AtFullScale(mix.limited), 0u);
  EXPECT_LT(Peak(mix.limited), engine::Limiter::kCeiling);
  const size_t from = static_cast<size_t>(std::lround(alone * 60.0f)) * kBlock;
  for (size_t i = from; i < mix.raw.size(); ++i)
    ASSERT_EQ(mix.limited[i], mix.raw[i]) << "sample " << i - from << " of the lone clip";
}

// On its own, every clip plays exactly as recorded: the limiter only acts where clips overlap.
TEST_F(MixScenario, EveryClipAlonePlaysUnchanged) {
  BootWithVoiceLog();
  for (const auto& clip : AudioManager::Instance->allClip) {
    std::vector<VoiceLog::Entry> alone = {{{1, clip, false, 1.0f, 0.0f}, false}};
    const Mixdown mix = Mix(alone, clip->Length() + 0.1f);
    ASSERT_GE(mix.limited.size(), clip->samples.size());
    float worst = 0.0f;
    for (size_t i = 0; i < clip->samples.size(); ++i)
      worst = std::max(worst, std::abs(mix.limited[i] - clip->samples[i]));
    EXPECT_LE(worst, 1e-6f) << clip->name;
  }
}

}  // namespace
