#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/Platform.h"
#include "engine/base/Math.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/RunStats.h"
#include "platform/sdl/SdlAudioOutput.h"
#include "render/Renderer.h"

namespace engine {

struct SdlOptions {
  int width = 540;  // window size in screen points; portrait by default
  int height = 960;
  // Whether the size may shrink to fit the display it opens on (a size asked for by name is
  // kept as it is).
  bool fitToDisplay = false;
  // Frames a second where the swap does not wait for the display; 0: the display's refresh
  // rate, 60 where it reports none.
  int fps = 0;
  // Writes the frame numbered screenshotFrame (from 1) to this PNG and ends the run.
  std::string screenshot;
  long screenshotFrame = 1;
  // Prints the run's cost (RunStats) when it ends; such a run does not wait for vsync.
  bool reportStats = false;
};

// The desktop: a resizable window with an OpenGL ES 3.0 context and vsync, the mouse and
// touch as the one pointer (screen pixels from the bottom left, in the drawable's pixels so
// high-density screens map one to one), Escape as the back key, T and F11 passed on (F11 also
// toggles full screen), sound through SDL, and the renderer drawing each frame.
//
// The clock follows the wall clock, at most a tenth of a second per frame, and stands still
// while the window is minimised. A screenshot run steps exactly 1/60 s per frame so that the
// same command always takes the same picture.
//
// Frames wait for the display's vertical sync; where the swap returns at once all the same,
// the platform holds each frame to the display's refresh rate (or SdlOptions::fps), so an idle
// game does not keep the processor busy. Screenshot and measured runs go as fast as they can.
class SdlPlatform : public Platform {
 public:
  // Opens the window and its context; null with the reason when there is no display or GL.
  static std::unique_ptr<SdlPlatform> Create(const SdlOptions& options, std::string& error);
  ~SdlPlatform() override;

  std::string Name() const override { return "Desktop"; }
  void Attach(Scene& scene) override;
  bool BeginFrame(Scene& scene, float& deltaTime) override;
  void EndFrame(Scene& scene) override;
  void Detach(Scene& scene) override;

  // F11: a borderless window over the whole display, and back to the window as it was.
  void ToggleFullScreen();
  bool FullScreen() const;
  // The window's size in screen points, and what is drawn into it, in pixels.
  glm::ivec2 WindowSize() const;
  glm::ivec2 DrawableSize() const;

 private:
  explicit SdlPlatform(SdlOptions options) : options_(std::move(options)) {}
  bool OpenWindow(std::string& error);
  bool CreateWindowAndContext(int samples);
  // The size the window opens at (see SdlOptions::fitToDisplay).
  glm::ivec2 FirstWindowSize() const;
  void DestroyWindowAndContext();
  void HandleEvent(Scene& scene, const SDL_Event& event);
  void HandleKey(Scene& scene, SDL_Keycode key);
  // A window position (points, from the top left) in screen pixels from the bottom left.
  Vec2 ScreenPoint(float windowX, float windowY) const;
  Vec2 FingerPoint(float normalizedX, float normalizedY) const;
  float NextDeltaTime();
  void TakeScreenshot(Scene& scene);
  // The rate frames are held to: the one asked for, or the display's.
  double PacedRate() const;
  void PaceFrame();

  SdlOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  std::unique_ptr<render::Renderer> renderer_;
  SdlAudioOutput audio_;
  RunStats stats_;
  FramePacer pacer_;
  bool minimised_ = false;
  std::optional<SDL_FingerID> finger_;  // the touch that drives the pointer
  std::optional<SDL_Rect> windowed_;    // where the window was, while it fills the screen
  uint64_t lastTick_ = 0;
  long frame_ = 0;
};

}  // namespace engine
