// How the desktop window paces its frames where the swap does not wait for the display, and the
// size it opens at on a display.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "GlRequired.h"
#include "engine/scene/Scene.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/WindowFit.h"

namespace engine {
namespace {

TEST(FramePacerTest, HoldsEachFrameToItsPeriodAndNeverHurriesAfterALateOne) {
  FramePacer pacer(50.0);  // 20 ms a frame
  EXPECT_DOUBLE_EQ(pacer.WaitAfterFrame(1.000), 0.0) << "the first frame sets the beat";
  EXPECT_NEAR(pacer.WaitAfterFrame(1.005), 0.015, 1e-9) << "a quick frame waits out its period";
  EXPECT_NEAR(pacer.WaitAfterFrame(1.031), 0.009, 1e-9) << "the beat holds: 1.02, 1.04";
  // A frame that took 80 ms starts the next at once, and the beat starts again from there.
  EXPECT_DOUBLE_EQ(pacer.WaitAfterFrame(1.140), 0.0);
  EXPECT_NEAR(pacer.WaitAfterFrame(1.150), 0.010, 1e-9);
}

TEST(FramePacerTest, ARateOfNothingDoesNotPace) {
  for (double rate : {0.0, -5.0}) {
    FramePacer pacer(rate);
    EXPECT_DOUBLE_EQ(pacer.WaitAfterFrame(1.0), 0.0);
    EXPECT_DOUBLE_EQ(pacer.WaitAfterFrame(1.001), 0.0);
  }
}

TEST(WindowFitTest, TheFirstWindowShrinksToNinetyPercentOfTheUsableDisplay) {
  struct Case {
    glm::ivec2 wanted, usable, opened;
  } cases[] = {
      {{540, 960}, {1920, 1050}, {531, 945}},    // a full HD display with a panel
      {{540, 960}, {1366, 740}, {374, 666}},     // a laptop: portrait, whole, in reach
      {{540, 960}, {2560, 1400}, {540, 960}},    // fits: kept, never grown
      {{1600, 900}, {1280, 1000}, {1152, 648}},  // too wide: the width decides
      {{540, 960}, {0, 0}, {540, 960}},          // the display did not say
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.usable.x << "x" << c.usable.y);
    const glm::ivec2 opened = WindowFit::FirstWindow(c.wanted, c.usable);
    EXPECT_EQ(opened, c.opened);
    EXPECT_LE(opened.y, WindowFit::kLargestShare * c.usable.y + (c.usable.y > 0 ? 0 : 1e9));
  }
}

// The offscreen video driver's swap returns at once, as a virtual display's does.
TEST(SdlFramePacingTest, WhereTheSwapDoesNotWaitFramesComeAtTheRateAskedFor) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlOptions options;
  options.fps = 20;
  std::string error;
  std::unique_ptr<SdlPlatform> platform = SdlPlatform::Create(options, error);
  SKIP_OR_FAIL_WITHOUT_GL(platform, "no SDL window: " + error);
  Scene scene;
  platform->Attach(scene);
  const auto start = std::chrono::steady_clock::now();
  constexpr int kFrames = 6;
  for (int frame = 0; frame < kFrames; ++frame) {
    float deltaTime = 0.0f;
    platform->BeginFrame(scene, deltaTime);
    platform->EndFrame(scene);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Six frames at 20 a second span at least the five periods between them.
  EXPECT_GE(seconds, 5.0 / 20.0 - 0.01);
  platform->Detach(scene);
  platform.reset();
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace engine
