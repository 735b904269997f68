#pragma once

#include <emscripten/html5.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/Platform.h"
#include "engine/base/Math.h"
#include "engine/input/InputQueue.h"
#include "platform/web/WebAudioOutput.h"
#include "platform/web/WebDataFolder.h"
#include "platform/web/WebResourceArrivals.h"
#include "render/Renderer.h"

namespace engine {

struct WebOptions {
  // The canvas the page draws on (a CSS selector).
  std::string canvas = "#canvas";
  // Every frame advances the clock by exactly 1/60 s, whatever the wall clock did.
  bool fixedStep = false;
  // Smooth edges; a software WebGL shades every pixel four times over and loses its frame
  // rate, so the page turns this off there.
  bool antialias = true;
};

// The browser: a WebGL 2 context on the page's canvas, drawn at its CSS size times the
// device pixel ratio; touch and mouse as the one pointer (the first finger down drives it),
// Escape and the page's back gesture as the back key, sound through WebAudio, and the save
// folder written back to IndexedDB after every change.
//
// The clock follows the wall clock, at most a tenth of a second per frame, and stands still
// while the page is hidden (sound pauses then too); in fixed-step mode each frame is 1/60 s.
class WebPlatform : public Platform {
 public:
  // Null with the reason when the browser gives no WebGL 2 context.
  static std::unique_ptr<WebPlatform> Create(const WebOptions& options, std::string& error);
  ~WebPlatform() override;

  std::string Name() const override { return "Web"; }
  void Attach(Scene& scene) override;
  bool BeginFrame(Scene& scene, float& deltaTime) override;
  void EndFrame(Scene& scene) override;

  // The page's back gesture (a popped history entry) or its own back button.
  void PressBack() { queue_.PressKey(Key::Back); }
  long Frame() const { return frame_; }
  // Milliseconds spent drawing, over the whole run.
  double DrawingMs() const { return drawingMs_; }
  // Milliseconds spent filling in resources that came behind the first frame.
  double ArrivalsMs() const { return arrivals_ ? arrivals_->FillingMs() : 0.0; }
  // Whether the frames to come are drawn (a run faster than the screen draws only some).
  void SetDrawing(bool drawing) { drawing_ = drawing; }
  // A point of the page (CSS pixels from the canvas's top left) in screen pixels, and back.
  Vec2 ScreenPoint(double cssX, double cssY) const;
  Vec2 PagePoint(Vec2 screen) const;
  WebDataFolder& dataFolder() { return dataFolder_; }

 private:
  explicit WebPlatform(WebOptions options) : options_(std::move(options)) {}
  bool CreateContext(std::string& error);
  void RegisterCallbacks();
  void FitCanvas();
  // The canvas size and density, as the scene reads them.
  void ShowCanvasSize(Scene& scene) const;
  float NextDeltaTime();
  void SetHidden(bool hidden);

  static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* self);
  static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* self);
  static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* self);
  static EM_BOOL OnVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* self);

  WebOptions options_;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
  std::unique_ptr<render::Renderer> renderer_;
  WebAudioOutput audio_;
  WebDataFolder dataFolder_;
  std::shared_ptr<WebResourceArrivals> arrivals_;
  InputQueue queue_;
  std::optional<long> finger_;  // the touch that drives the pointer
  bool mouseDown_ = false;
  // Where the canvas's corner was on the page when the button went down: moves and the
  // release are heard on the window, whose event coordinates are the page's.
  double mouseCanvasLeft_ = 0.0;
  double mouseCanvasTop_ = 0.0;
  bool hidden_ = false;
  bool drawing_ = true;
  bool fitDue_ = true;  // the first step after a drawn one measures the canvas
  double drawingMs_ = 0.0;
  glm::ivec2 size_{1, 1};     // the canvas's drawing buffer
  Vec2 cssSize_{1.0f, 1.0f};  // the canvas on the page
  double lastTick_ = 0.0;
  long frame_ = 0;
};

}  // namespace engine
