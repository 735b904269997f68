// The desktop platform on SDL's offscreen video driver (no display needed): how mouse, touch
// and keys reach the engine, quitting, and the clock while minimised.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "GlRequired.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "platform/sdl/SdlPlatform.h"

namespace engine {
namespace {

// Each test pushes hand-made events into SDL's queue, lets BeginFrame drain them, and reads the
// outcome from scene_: its input, application state and screen size. SetUp opens a platform with
// default options, and the screenshot tests call Open again to replace it with one built from
// their own. Whichever platform is current stays attached to scene_ until just before it is
// destroyed.
class SdlPlatformTest : public ::testing::Test {
 protected:
  void SetUp() override { Open(SdlOptions{}); }
  void Open(SdlOptions options) {
    if (platform_) platform_->Detach(scene_);
    platform_.reset();
    // SDL reads the driver names when its subsystems start, so both must be set before Create.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Overwrites the caller's size, because the tests' expected positions are worked out for 540 x
    // 960.
    options.width = 540;
    options.height = 960;
    std::string error;
    platform_ = SdlPlatform::Create(options, error);
    SKIP_OR_FAIL_WITHOUT_GL(platform_, "no SDL window: " + error);
    platform_->Attach(scene_);
  }
  void TearDown() override {
    // Null when Create failed: gtest runs TearDown even after a SetUp that failed or skipped.
    if (platform_) platform_->Detach(scene_);
    platform_.reset();
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_AUDIODRIVER");
  }

  float Frame() {
    // Starts negative so that a BeginFrame that leaves it unwritten cannot pass for a frame of
    // zero length.
    float deltaTime = -1.0f;
    platform_->BeginFrame(scene_, deltaTime);
    return deltaTime;
  }
  // SDL copies the event into its queue, so the address of a parameter is enough.
  static void Push(SDL_Event event) { SDL_PushEvent(&event); }
  static SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    // SDL_Event is a union, so only the member that matches the type may be filled in.
    if (type == SDL_MOUSEMOTION) {
      event.motion.x = x;
      event.motion.y = y;
    } else {
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = x;
      event.button.y = y;
    }
    return event;
  }
  static SDL_Event Key(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    return event;
  }

  // Declared before platform_, so it is destroyed after it.
  Scene scene_;
  std::unique_ptr<SdlPlatform> platform_;
};

TEST_F(SdlPlatformTest, TheScreenIsTheWindowsDrawableSize) {
  Frame();
  EXPECT_EQ(scene_.ScreenSize(), Vec2(540.0f, 960.0f));
  EXPECT_EQ(scene_.application().platform, "Desktop");
}

TEST_F(SdlPlatformTest, TheMouseIsThePointerCountedFromTheBottomLeft) {
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
  Frame();
  EXPECT_TRUE(scene_.input().pointerPressed);
  // SDL counts y down from the top and the engine up from the bottom: 960 - 200 = 760.
  EXPECT_EQ(scene_.input().pointerPosition, Vec2(100.0f, 760.0f));
  Push(Mouse(SDL_MOUSEMOTION, 130, 150));
  Frame();
  EXPECT_TRUE(scene_.input().pointerHeld);
  EXPECT_FALSE(scene_.input().pointerPressed);
  EXPECT_EQ(scene_.input().pointerPosition, Vec2(130.0f, 810.0f));
  Push(Mouse(SDL_MOUSEBUTTONUP, 130, 150));
  Frame();
  EXPECT_TRUE(scene_.input().pointerReleased);
  EXPECT_FALSE(scene_.input().pointerHeld);
}

TEST_F(SdlPlatformTest, TheFirstFingerDrivesThePointerAndItsMouseEchoIsIgnored) {
  SDL_Event down{};
  down.type = SDL_FINGERDOWN;
  down.tfinger.fingerId = 7;
  down.tfinger.x = 0.5f;
  down.tfinger.y = 0.25f;
  Push(down);
  SDL_Event echo = Mouse(SDL_MOUSEBUTTONDOWN, 1, 1);
  // SDL marks the mouse events it makes up from touches with this id. Were the echo taken for a
  // real click, the pointer would jump to the corner at (1, 959).
  echo.button.which = SDL_TOUCH_MOUSEID;
  Push(echo);
  SDL_Event second = down;
  second.tfinger.fingerId = 8;
  second.tfinger.x = 0.9f;
  Push(second);
  Frame();
  EXPECT_TRUE(scene_.input().pointerHeld);
  // Finger positions are fractions of the window: 0.5 * 540 = 270 across, and (1 - 0.25) * 960 =
  // 720 up. The second finger would have given x = 486.
  EXPECT_EQ(scene_.input().pointerPosition, Vec2(270.0f, 720.0f));
  // Copied from the first press to keep finger id 7, the one that drives the pointer.
  SDL_Event up = down;
  up.type = SDL_FINGERUP;
  Push(up);
  Frame();
  EXPECT_TRUE(scene_.input().pointerReleased);
}

TEST_F(SdlPlatformTest, KeysAndClosingTheWindow) {
  Push(Key(SDLK_ESCAPE));
  Push(Key(SDLK_t));
  Frame();
  EXPECT_TRUE(scene_.input().KeyPressed(engine::Key::Back));
  EXPECT_TRUE(scene_.input().KeyPressed(engine::Key::T));
  // With no new event, a press must last one frame only.
  Frame();
  EXPECT_FALSE(scene_.input().KeyPressed(engine::Key::Back));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  float deltaTime = 0.0f;
  // Called directly because Frame drops the return value, which is false once quitting is asked
  // for.
  EXPECT_FALSE(platform_->BeginFrame(scene_, deltaTime));
  EXPECT_TRUE(scene_.application().quitRequested);
}

TEST_F(SdlPlatformTest, TheClockStandsStillWhileMinimised) {
  SDL_Event minimised{};
  minimised.type = SDL_WINDOWEVENT;
  minimised.window.event = SDL_WINDOWEVENT_MINIMIZED;
  Push(minimised);
  Frame();
  // A running clock would report about 0.03 s in the next frame.
  SDL_Delay(30);
  EXPECT_EQ(Frame(), 0.0f);
  SDL_Event restored = minimised;
  restored.window.event = SDL_WINDOWEVENT_RESTORED;
  Push(restored);
  SDL_Delay(30);
  const float resumed = Frame();
  EXPECT_GT(resumed, 0.0f);
  EXPECT_LE(resumed, 0.1f);  // a long pause never becomes one long frame
}

TEST_F(SdlPlatformTest, AScreenshotRunWritesItsFrameAndEnds) {
  const std::string path = ::testing::TempDir() + "/unpark-sdl-shot.png";
  // A picture left by an earlier run would let the check below pass with nothing written.
  std::remove(path.c_str());
  SdlOptions options;
  options.screenshot = path;
  options.screenshotFrame = 2;
  Open(options);
  EXPECT_FLOAT_EQ(Frame(), 1.0f / 60.0f);  // screenshot runs step evenly
  platform_->EndFrame(scene_);
  // The picture is due at the end of frame 2, so the first EndFrame must leave the run going.
  EXPECT_FALSE(scene_.application().quitRequested);
  Frame();
  platform_->EndFrame(scene_);
  EXPECT_TRUE(scene_.application().quitRequested);
  EXPECT_EQ(scene_.application().exitCode, 0);
  FILE* file = std::fopen(path.c_str(), "rb");
  ASSERT_NE(file, nullptr);
  unsigned char header[24] = {};
  EXPECT_EQ(std::fread(header, 1, sizeof(header), file), sizeof(header));
  std::fclose(file);
  EXPECT_EQ(header[1], 'P');
  // The PNG header's width and height: the window's 540 x 960.
  EXPECT_EQ((header[18] << 8) | header[19], 540);
  // Both sizes are stored high byte first, and their low two bytes suffice: 3 * 256 + 192 = 960.
  EXPECT_EQ((header[22] << 8) | header[23], 960);
}

TEST_F(SdlPlatformTest, AScreenshotThatCannotBeWrittenEndsTheRunAsAFailure) {
  SdlOptions options;
  options.screenshot = "/nonexistent-folder/shot.png";
  Open(options);
  LogCapture log;
  Frame();
  platform_->EndFrame(scene_);
  EXPECT_TRUE(scene_.application().quitRequested);
  // The exit code tells a failed run from a good one, which ends with 0.
  EXPECT_EQ(scene_.application().exitCode, 1);
  EXPECT_TRUE(log.Contains("/nonexistent-folder/shot.png"));
}

// F11 covers the display with the window and draws at the window's size, and F11 again
// brings the window back as it was; the screen the game lays out follows both times.
TEST_F(SdlPlatformTest, FullScreenDrawsAtTheWindowsSizeAndTogglesBack) {
  SDL_Rect display;
  ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0) << SDL_GetError();
  // The second round shows that coming back leaves a state that can be toggled again.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Push(Key(SDLK_F11));
    Frame();
    EXPECT_TRUE(platform_->FullScreen());
    EXPECT_EQ(platform_->WindowSize(), glm::ivec2(display.w, display.h));
    EXPECT_EQ(platform_->DrawableSize(), platform_->WindowSize());
    // Going in, the scene's size is read one frame after the switch; coming back, it must be right
    // in the same frame.
    Frame();
    EXPECT_EQ(scene_.ScreenSize(), Vec2(platform_->DrawableSize()));

    Push(Key(SDLK_F11));
    Frame();
    EXPECT_FALSE(platform_->FullScreen());
    EXPECT_EQ(platform_->WindowSize(), glm::ivec2(540, 960));
    EXPECT_EQ(platform_->DrawableSize(), glm::ivec2(540, 960));
    EXPECT_EQ(scene_.ScreenSize(), Vec2(540.0f, 960.0f));
  }
}

}  // namespace
}  // namespace engine
