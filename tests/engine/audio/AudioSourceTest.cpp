#include <gtest/gtest.h>

#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr float kFrame = 0.125f;

std::shared_ptr<AudioClip> Clip(const char* name, float seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->sampleRate = 1000;
  clip->samples.assign(static_cast<size_t>(seconds * 1000), 0.25f);
  return clip;
}

using Kind = AudioEvent::Kind;

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() : device(std::make_shared<RecordingAudioDevice>()) {
    scene.System<AudioSystem>().SetDevice(device);
    player = scene.CreateObject("Audio").AddComponent<AudioSource>();
    player->playOnAwake = false;
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) scene.Frame(kFrame);
  }

  Scene scene;
  std::shared_ptr<RecordingAudioDevice> device;
  AudioSource* player = nullptr;
  std::shared_ptr<AudioClip> hit = Clip("CarHit", 0.5f);
  std::shared_ptr<AudioClip> sea = Clip("Sea", 0.25f);
};

TEST_F(AudioSourceTest, BusyForTheClipsLengthThenFree) {
  Run(1);
  player->clip = hit;
  player->Play();
  EXPECT_TRUE(player->isPlaying());
  Run(3);
  EXPECT_TRUE(player->isPlaying());
  Run(1);
  EXPECT_FALSE(player->isPlaying());
  const auto events = device->Events();
  ASSERT_EQ(events.size(), 1u);
  const AudioEvent& play = events[0];
  EXPECT_EQ(play.kind, Kind::Play);
  EXPECT_EQ(play.clip, "CarHit");
  EXPECT_FLOAT_EQ(play.time, kFrame);
  EXPECT_FALSE(play.loop);
  player->Stop();  // over already: nothing to tell the device
  EXPECT_EQ(device->Events().size(), 1u);
}

TEST_F(AudioSourceTest, LoopStaysBusyUntilStopped) {
  player->clip = sea;
  player->loop = true;
  player->Play();
  Run(40);
  EXPECT_TRUE(player->isPlaying());
  player->Stop();
  EXPECT_FALSE(player->isPlaying());
  const auto events = device->Events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_TRUE(events[0].loop);
  EXPECT_EQ(events[1].kind, Kind::Stop);
  EXPECT_EQ(events[1].clip, "Sea");
  EXPECT_EQ(events[1].voice, events[0].voice);
  EXPECT_FLOAT_EQ(events[1].time, 40 * kFrame);
}

TEST_F(AudioSourceTest, PlayingAgainCutsOffTheClipBefore) {
  player->clip = hit;
  player->Play();
  Run(1);
  player->clip = sea;
  player->Play();
  const auto events = device->Events();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[1].kind, Kind::Stop);
  EXPECT_EQ(events[1].clip, "CarHit");
  EXPECT_EQ(events[2].clip, "Sea");
  Run(2);
  EXPECT_FALSE(player->isPlaying());  // busy for the new clip's length only
}

TEST_F(AudioSourceTest, OneShotsOverlapAndStopWithThePlayer) {
  player->clip = sea;
  player->Play();
  player->PlayOneShot(hit);
  player->PlayOneShot(hit, 0.5f);
  EXPECT_EQ(device->PlayedClips(), (std::vector<std::string>{"Sea", "CarHit", "CarHit"}));
  EXPECT_FLOAT_EQ(device->Events()[2].volume, 0.5f);
  Run(2);
  EXPECT_TRUE(player->isPlaying());  // the clip is over, the one-shots are not
  player->Stop();
  EXPECT_FALSE(player->isPlaying());
  size_t stops = 0;
  for (const AudioEvent& e : device->Events()) stops += e.kind == Kind::Stop;
  EXPECT_EQ(stops, 2u);  // only the voices still sounding
  EXPECT_EQ(player->clip, sea);
}

TEST_F(AudioSourceTest, PlayOnAwakeAndDisableFollowTheObject) {
  GameObject& holder = player->gameObject();
  holder.SetActive(false);
  player->clip = sea;
  player->loop = true;
  player->playOnAwake = true;
  holder.SetActive(true);
  EXPECT_TRUE(player->isPlaying());
  holder.SetActive(false);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(device->PlayCount("Sea"), 1u);
  EXPECT_EQ(device->Events().back().kind, Kind::Stop);
  player->Play();
  player->PlayOneShot(hit);
  EXPECT_FALSE(player->isPlaying());  // an inactive player stays silent
  EXPECT_EQ(device->PlayedClips().size(), 1u);
}

TEST_F(AudioSourceTest, WithoutAClipNothingHappens) {
  player->Play();
  player->PlayOneShot(nullptr);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_TRUE(device->Events().empty());
}

TEST_F(AudioSourceTest, PlayersAreIndependent) {
  std::vector<AudioSource*> players{player};
  for (int i = 1; i < 7; ++i) players.push_back(player->gameObject().AddComponent<AudioSource>());
  players[0]->clip = sea;
  players[0]->loop = true;
  players[0]->Play();
  players[6]->PlayOneShot(hit);
  Run(8);
  EXPECT_TRUE(players[0]->isPlaying());
  for (int i = 1; i < 7; ++i) EXPECT_FALSE(players[i]->isPlaying()) << i;
}

TEST(AudioWithoutDevice, BusyStateIsTheSame) {
  Scene scene;
  auto* player = scene.CreateObject("Audio").AddComponent<AudioSource>();
  player->clip = Clip("Win", 0.25f);
  player->Play();
  scene.Frame(kFrame);
  EXPECT_TRUE(player->isPlaying());
  scene.Frame(kFrame);
  EXPECT_FALSE(player->isPlaying());
}

TEST(AudioComponents, AreRegisteredByName) {
  ComponentRegistry registry;
  RegisterAudioComponents(registry);
  auto component = registry.Create("AudioSource");
  ASSERT_TRUE(component);
  EXPECT_EQ(component->TypeName(), "AudioSource");
}

}  // namespace
}  // namespace engine
