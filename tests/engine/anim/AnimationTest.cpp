#include <gtest/gtest.h>

#include "AnimFrame.h"
#include "engine/anim/Animation.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

using testing::kFrame;
using testing::kTolerance;

// A clip that slides "Body" along x from 0 to 2 over one second, linearly.
AnimationClip Slide(const char* name, WrapMode wrap) {
  AnimationClip clip;
  clip.name = name;
  clip.length = 1.0f;
  clip.wrapMode = wrap;
  clip.curves.emplace_back("Body", "localPosition",
                           std::vector<Keyframe>{{0, Vec3(0)}, {1, Vec3(2, 0, 0)}},
                           Interpolation::Linear);
  return clip;
}

class AnimationTest : public ::testing::Test {
 protected:
  AnimationTest()
      : car(scene.CreateObject("Car")),
        body(scene.CreateObject("Body", &car)),
        player(*car.AddComponent<Animation>()) {
    player.playAutomatically = false;
    player.AddClip(Slide("Slide", WrapMode::Once));
    scene.Frame(kFrame);  // lets the player start
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) scene.Frame(kFrame);
  }
  float BodyX() const { return body.transform().LocalPosition().x; }

  Scene scene;
  GameObject& car;
  GameObject& body;
  Animation& player;
};

TEST_F(AnimationTest, OnceStopsAtTheEndAndKeepsTheLastValues) {
  ASSERT_TRUE(player.Play("Slide"));
  EXPECT_NEAR(BodyX(), 0.0f, kTolerance);  // sampled as it starts
  Run(4);
  EXPECT_NEAR(BodyX(), 1.0f, kTolerance);
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_TRUE(player.IsPlaying("Slide"));
  Run(3);
  EXPECT_TRUE(player.IsPlaying());  // 7/8 of a second
  Run(1);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_FALSE(player.IsPlaying("Slide"));
  EXPECT_NEAR(BodyX(), 2.0f, kTolerance);
  body.transform().SetLocalPosition(Vec3(5, 0, 0));
  Run(2);
  EXPECT_NEAR(BodyX(), 5.0f, kTolerance);  // a stopped player writes nothing
}

struct WrapCase {
  WrapMode wrap;
  int frames;  // of 1/8 s after the start
  float expectedX;
  bool stillPlaying;
};

class WrapModes : public AnimationTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(WrapModes, MapTheRunningTimeIntoTheClip) {
  const WrapCase& c = GetParam();
  player.AddClip(Slide("Wrapped", c.wrap));
  player.Play("Wrapped");
  Run(c.frames);
  EXPECT_NEAR(BodyX(), c.expectedX, kTolerance);
  EXPECT_EQ(player.IsPlaying(), c.stillPlaying);
}

INSTANTIATE_TEST_SUITE_P(Clips, WrapModes,
                         ::testing::Values(WrapCase{WrapMode::Once, 12, 2.0f, false},
                                           WrapCase{WrapMode::Loop, 10, 0.5f, true},
                                           WrapCase{WrapMode::Loop, 40, 0.0f, true},
                                           WrapCase{WrapMode::PingPong, 10, 1.5f, true},
                                           WrapCase{WrapMode::PingPong, 18, 0.5f, true},
                                           WrapCase{WrapMode::ClampForever, 20, 2.0f, true}));

TEST_F(AnimationTest, BackwardsStartsAtTheEndAndStopsAtTheStart) {
  ASSERT_TRUE(player.PlayBackwards("Slide", 2.0f));
  EXPECT_NEAR(BodyX(), 2.0f, kTolerance);
  Run(2);
  EXPECT_NEAR(BodyX(), 1.0f, kTolerance);
  EXPECT_TRUE(player.IsPlaying());
  Run(2);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_NEAR(BodyX(), 0.0f, kTolerance);
}

TEST_F(AnimationTest, PlayingAgainGoesOnUnlessRewound) {
  player.Play("Slide");
  Run(4);
  player.Play("Slide");
  EXPECT_NEAR(player.Time(), 0.5f, kTolerance);
  player.Rewind();
  EXPECT_NEAR(BodyX(), 0.0f, kTolerance);
  player.Play("Slide");
  Run(7);
  EXPECT_TRUE(player.IsPlaying());  // a full second again from the rewind
  Run(1);
  EXPECT_FALSE(player.IsPlaying());
}

TEST_F(AnimationTest, BackwardsOverAForwardPlayStartsFromTheEnd) {
  player.Play("Slide");
  Run(2);
  player.PlayBackwards("Slide");
  EXPECT_NEAR(BodyX(), 2.0f, kTolerance);
  Run(1);
  EXPECT_NEAR(BodyX(), 1.75f, kTolerance);
  player.PlayBackwards("Slide");  // already backwards: goes on
  EXPECT_NEAR(BodyX(), 1.75f, kTolerance);
}

TEST_F(AnimationTest, AnotherClipReplacesTheCurrentOne) {
  AnimationClip lift;
  lift.name = "Lift";
  lift.length = 1.0f;
  lift.curves.emplace_back("", "localPosition",
                           std::vector<Keyframe>{{0, Vec3(0)}, {1, Vec3(0, 4, 0)}},
                           Interpolation::Linear);
  player.AddClip(lift);
  player.Play("Slide");
  Run(2);
  player.Play("Lift");
  EXPECT_FALSE(player.IsPlaying("Slide"));
  EXPECT_TRUE(player.IsPlaying("Lift"));
  Run(2);
  EXPECT_NEAR(car.transform().LocalPosition().y, 1.0f, kTolerance);
  EXPECT_NEAR(BodyX(), 0.5f, kTolerance);  // left where the first clip stopped
}

// Starts the player's clip from its Update; added before or after the player, so its Update
// runs before or after the player's in the same frame.
class Starter : public Component {
 public:
  ENGINE_COMPONENT(Starter)
  Animation* player = nullptr;
  long startFrame = 0;
  void Update() override {
    if (scene().time().frameCount == startFrame) player->Play("Slide");
  }
};

TEST(AnimationTiming, ClipLengthDoesNotDependOnComponentOrder) {
  for (bool starterFirst : {true, false}) {
    Scene scene;
    GameObject& car = scene.CreateObject("Car");
    scene.CreateObject("Body", &car);
    auto* starter = starterFirst ? car.AddComponent<Starter>() : nullptr;
    auto* player = car.AddComponent<Animation>();
    if (!starter) starter = car.AddComponent<Starter>();
    player->playAutomatically = false;
    player->AddClip(Slide("Slide", WrapMode::Once));
    starter->player = player;
    starter->startFrame = 3;
    long lastPlaying = 0;
    for (int frame = 1; frame <= 20; ++frame) {
      scene.Frame(kFrame);
      if (player->IsPlaying()) lastPlaying = scene.time().frameCount;
    }
    EXPECT_EQ(lastPlaying, 10) << (starterFirst ? "starter first" : "player first");
  }
}

TEST_F(AnimationTest, CrossFadeBlendsFromTheCurrentValues) {
  body.transform().SetLocalPosition(Vec3(10, 0, 0));
  AnimationClip hold;
  hold.name = "Hold";
  hold.length = 1.0f;
  hold.curves.emplace_back("Body", "localPosition", std::vector<Keyframe>{{0, Vec3(0)}},
                           Interpolation::Linear);
  player.AddClip(hold);
  player.CrossFade("Hold", 0.5f);
  EXPECT_NEAR(BodyX(), 10.0f, kTolerance);
  Run(2);
  EXPECT_NEAR(BodyX(), 5.0f, kTolerance);
  Run(2);
  EXPECT_NEAR(BodyX(), 0.0f, kTolerance);
}

TEST_F(AnimationTest, DeactivationStopsAndAutoPlayStartsOnEnable) {
  player.Play("Slide");
  Run(2);
  car.SetActive(false);
  EXPECT_FALSE(player.IsPlaying());
  player.playAutomatically = true;
  car.SetActive(true);
  Run(1);
  EXPECT_TRUE(player.IsPlaying("Slide"));  // the default is the first clip
  EXPECT_NEAR(BodyX(), 0.0f, kTolerance);
}

TEST_F(AnimationTest, AnInactivePlayerDoesNotStart) {
  car.SetActive(false);
  EXPECT_FALSE(player.Play("Slide"));
  EXPECT_FALSE(player.IsPlaying());
  car.SetActive(true);
  player.SetEnabled(false);
  EXPECT_FALSE(player.Play("Slide"));
}

TEST_F(AnimationTest, StopRightAfterEnableCancelsAutoPlay) {
  // A pop-in effect stops the player when it is shown and plays it later itself.
  player.playAutomatically = true;
  car.SetActive(false);
  car.SetActive(true);
  player.Stop();
  Run(3);
  EXPECT_FALSE(player.IsPlaying());
}

TEST_F(AnimationTest, ActiveCurveSwitchesAChild) {
  AnimationClip blink;
  blink.name = "Blink";
  blink.length = 0.5f;
  blink.curves.emplace_back("Body", "active", std::vector<Keyframe>{{0, Vec3(1)}, {0.25f, Vec3(0)}},
                            Interpolation::Constant);
  player.AddClip(blink);
  player.Play("Blink");
  Run(1);
  EXPECT_TRUE(body.activeSelf());
  Run(1);
  EXPECT_FALSE(body.activeSelf());
}

TEST_F(AnimationTest, MissingClipsAndPathsAreReportedOnce) {
  const bool echo = Log::EchoToStderr();
  Log::SetEchoToStderr(false);
  LogCapture log;
  EXPECT_FALSE(player.Play("Nope"));
  EXPECT_FALSE(player.Play("Nope"));
  EXPECT_EQ(log.Count("has no clip 'Nope'"), 1u);

  AnimationClip partial = Slide("Partial", WrapMode::Once);
  partial.curves.emplace_back("Wheel", "localScale",
                              std::vector<Keyframe>{{0, Vec3(1)}, {1, Vec3(2)}},
                              Interpolation::Linear);
  player.AddClip(partial);
  player.Play("Partial");
  Run(2);
  player.Stop();
  player.Play("Partial");
  Run(4);
  EXPECT_EQ(log.Count("no object at path 'Wheel'"), 1u);
  EXPECT_NEAR(BodyX(), 1.0f, kTolerance);  // the curves that do bind still play
  Log::SetEchoToStderr(echo);
}

TEST_F(AnimationTest, ADestroyedTargetIsSkipped) {
  player.Play("Slide");
  scene.Destroy(body);
  Run(10);
  EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
}  // namespace engine
