#include "platform/sdl/SdlPlatform.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "platform/sdl/WindowFit.h"
#include "render/Gl.h"
#include "render/ScreenCapture.h"

namespace engine {
namespace {

constexpr float kLongestFrame = 0.1f;
constexpr float kScreenshotFrame = 1.0f / 60.0f;

void RequestContext(int samples) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

bool IsSoftwareRenderer() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const std::string renderer = name ? name : "";
  return renderer.find("llvmpipe") != std::string::npos ||
         renderer.find("softpipe") != std::string::npos ||
         renderer.find("SwiftShader") != std::string::npos;
}

}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const SdlOptions& options, std::string& error) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("cannot open a window (") + SDL_GetError() +
            "); is there a display? run with --headless to play without one";
    return nullptr;
  }
  // Without a display SDL falls back to drivers that show nothing; a player would see a game
  // that seems to hang. Those run only when asked for by name (SDL_VIDEODRIVER).
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!std::getenv("SDL_VIDEODRIVER") &&
      (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
    SDL_Quit();
    error =
        "no display found (neither DISPLAY nor WAYLAND_DISPLAY leads to one); run with "
        "--headless to play without a window, or under xvfb-run";
    return nullptr;
  }
  std::unique_ptr<SdlPlatform> platform(new SdlPlatform(options));
  if (!platform->OpenWindow(error)) return nullptr;
  return platform;
}

bool SdlPlatform::CreateWindowAndContext(int samples) {
  RequestContext(samples);
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  const glm::ivec2 size = FirstWindowSize();
  window_ = SDL_CreateWindow("Unpark", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                             size.y, flags);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (context_) return true;
  DestroyWindowAndContext();
  return false;
}

glm::ivec2 SdlPlatform::FirstWindowSize() const {
  const glm::ivec2 wanted(options_.width, options_.height);
  SDL_Rect usable{0, 0, 0, 0};
  // The window opens centred on the first display.
  if (!options_.fitToDisplay || SDL_GetDisplayUsableBounds(0, &usable) != 0) return wanted;
  return WindowFit::FirstWindow(wanted, {usable.w, usable.h});
}

void SdlPlatform::DestroyWindowAndContext() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  context_ = nullptr;
  window_ = nullptr;
}

bool SdlPlatform::OpenWindow(std::string& error) {
  // Smooth edges on a graphics card. A software rasteriser would shade every pixel four times
  // over and lose its frame rate, so it draws plain pixels, as it does where the card offers
  // no multisampling.
  if (CreateWindowAndContext(4) && IsSoftwareRenderer()) DestroyWindowAndContext();
  if (!context_ && !CreateWindowAndContext(0)) {
    error = std::string("cannot create an OpenGL ES 3.0 context: ") + SDL_GetError();
    return false;
  }
  // A measured run asks what the machine can draw, so it does not wait for the display.
  SDL_GL_SetSwapInterval(options_.reportStats ? 0 : 1);
  const bool runsFlatOut = options_.reportStats || !options_.screenshot.empty();
  pacer_ = FramePacer(runsFlatOut ? 0.0 : PacedRate());
  renderer_ = std::make_unique<render::Renderer>(std::string());
  if (!renderer_->Valid()) {
    error = "the graphics driver refused the renderer's shaders (see the log)";
    return false;
  }
  return true;
}

SdlPlatform::~SdlPlatform() {
  audio_.Close();
  renderer_.reset();
  DestroyWindowAndContext();
  SDL_Quit();
}

void SdlPlatform::Attach(Scene& scene) {
  scene.SetScreenSize(Vec2(DrawableSize()));
  scene.application().platform = Name();
  std::string whyNot;
  if (audio_.Open(whyNot))
    scene.System<AudioSystem>().SetDevice(audio_.mixer());
  else
    Log::Warning("no sound: " + whyNot);
  lastTick_ = SDL_GetPerformanceCounter();
}

glm::ivec2 SdlPlatform::DrawableSize() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  return {std::max(width, 1), std::max(height, 1)};
}

Vec2 SdlPlatform::ScreenPoint(float windowX, float windowY) const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  const glm::ivec2 drawable = DrawableSize();
  const float scaleX = width > 0 ? static_cast<float>(drawable.x) / width : 1.0f;
  const float scaleY = height > 0 ? static_cast<float>(drawable.y) / height : 1.0f;
  return {windowX * scaleX, static_cast<float>(drawable.y) - windowY * scaleY};
}

Vec2 SdlPlatform::FingerPoint(float normalizedX, float normalizedY) const {
  const glm::ivec2 drawable = DrawableSize();
  return {normalizedX * drawable.x, (1.0f - normalizedY) * drawable.y};
}

void SdlPlatform::HandleKey(Scene& scene, SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      scene.input().PressKey(Key::Back);
      break;
    case SDLK_t:
      scene.input().PressKey(Key::T);
      break;
    case SDLK_SPACE:
      scene.input().PressKey(Key::Space);
      break;
    case SDLK_RETURN:
      scene.input().PressKey(Key::Enter);
      break;
    case SDLK_F11:
      scene.input().PressKey(Key::F11);
      ToggleFullScreen();
      break;
    default:
      break;
  }
}

// Full screen is a borderless window over the whole display rather than SDL's desktop full
// screen: that one asks the window manager to resize the window, and where there is none the
// window keeps its size while SDL believes it covers the screen, so frames are drawn at the
// screen's size into the small window and going back never restores it. Moving and sizing the
// window ourselves works the same with or without a window manager (which treat an undecorated
// window covering a display as full screen), and the drawable always follows the real window.
void SdlPlatform::ToggleFullScreen() {
  if (windowed_) {
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, windowed_->w, windowed_->h);
    SDL_SetWindowPosition(window_, windowed_->x, windowed_->y);
    windowed_.reset();
    return;
  }
  SDL_Rect bounds;
  if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &bounds) != 0) {
    Log::Warning(std::string("cannot go full screen: ") + SDL_GetError());
    return;
  }
  SDL_Rect windowed;
  SDL_GetWindowPosition(window_, &windowed.x, &windowed.y);
  SDL_GetWindowSize(window_, &windowed.w, &windowed.h);
  windowed_ = windowed;
  SDL_SetWindowBordered(window_, SDL_FALSE);
  SDL_SetWindowPosition(window_, bounds.x, bounds.y);
  SDL_SetWindowSize(window_, bounds.w, bounds.h);
  SDL_RaiseWindow(window_);
}

bool SdlPlatform::FullScreen() const {
  return windowed_.has_value();
}

glm::ivec2 SdlPlatform::WindowSize() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return {width, height};
}

void SdlPlatform::HandleEvent(Scene& scene, const SDL_Event& event) {
  InputState& input = scene.input();
  switch (event.type) {
    case SDL_QUIT:
      scene.application().Quit();
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) minimised_ = true;
      if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
          event.window.event == SDL_WINDOWEVENT_SHOWN)
        minimised_ = false;
      break;
    case SDL_KEYDOWN:
      if (!event.key.repeat) HandleKey(scene, event.key.keysym.sym);
      break;
    // Touches arrive as fingers and again as a synthetic mouse; only the fingers count.
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
        input.Press(ScreenPoint(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID)
        input.MoveTo(ScreenPoint(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
        input.Release(ScreenPoint(event.button.x, event.button.y));
      break;
    case SDL_FINGERDOWN:
      if (!finger_) {
        finger_ = event.tfinger.fingerId;
        input.Press(FingerPoint(event.tfinger.x, event.tfinger.y));
      }
      break;
    case SDL_FINGERMOTION:
      if (finger_ == event.tfinger.fingerId)
        input.MoveTo(FingerPoint(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (finger_ == event.tfinger.fingerId) {
        input.Release(FingerPoint(event.tfinger.x, event.tfinger.y));
        finger_.reset();
      }
      break;
    default:
      break;
  }
}

float SdlPlatform::NextDeltaTime() {
  const uint64_t now = SDL_GetPerformanceCounter();
  const double elapsed = static_cast<double>(now - lastTick_) / SDL_GetPerformanceFrequency();
  lastTick_ = now;
  if (!options_.screenshot.empty()) return kScreenshotFrame;
  if (minimised_) return 0.0f;
  return std::min(static_cast<float>(elapsed), kLongestFrame);
}

bool SdlPlatform::BeginFrame(Scene& scene, float& deltaTime) {
  scene.input().BeginFrame();
  SDL_Event event;
  // A minimised window waits for events instead of spinning.
  if (minimised_ && SDL_WaitEventTimeout(&event, 100)) HandleEvent(scene, event);
  while (SDL_PollEvent(&event)) HandleEvent(scene, event);
  scene.SetScreenSize(Vec2(DrawableSize()));
  deltaTime = NextDeltaTime();
  return !scene.application().quitRequested;
}

void SdlPlatform::EndFrame(Scene& scene) {
  ++frame_;
  if (minimised_) return;
  if (renderer_->FontPath().empty())
    if (auto* resources = scene.FindSystem<Resources>())
      renderer_->SetFontPath(render::Renderer::FontPathUnder(resources->Root()));
  const render::FrameStats drawn = renderer_->Render(scene, DrawableSize());
  if (options_.reportStats) stats_.FrameDrawn(drawn);
  if (!options_.screenshot.empty() && frame_ == options_.screenshotFrame) TakeScreenshot(scene);
  SDL_GL_SwapWindow(window_);
  PaceFrame();
}

double SdlPlatform::PacedRate() const {
  constexpr int kUnknownRefreshRate = 60;
  if (options_.fps > 0) return options_.fps;
  SDL_DisplayMode mode;
  const int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
  if (SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
    return mode.refresh_rate;
  return kUnknownRefreshRate;
}

void SdlPlatform::PaceFrame() {
  const double now =
      static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency();
  const double wait = pacer_.WaitAfterFrame(now);
  if (wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

void SdlPlatform::TakeScreenshot(Scene& scene) {
  const render::ScreenCapture capture = render::ScreenCapture::Read(DrawableSize());
  std::string error;
  if (!capture.WritePng(options_.screenshot, error)) {
    Log::Error(error);
    scene.application().Quit(1);
    return;
  }
  scene.application().Quit(0);
}

void SdlPlatform::Detach(Scene& /*scene*/) {
  if (options_.reportStats) std::fprintf(stderr, "%s\n", stats_.Summary().c_str());
}

}  // namespace engine
