#include "platform/web/WebPlatform.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Caps the step after a stall: a gap of 250 ms moves the game on by 0.1 s, not 0.25 s.
constexpr float kLongestFrame = 0.1f;
constexpr float kFixedFrame = 1.0f / 60.0f;

}  // namespace

std::unique_ptr<WebPlatform> WebPlatform::Create(const WebOptions& options, std::string& error) {
  std::unique_ptr<WebPlatform> platform(new WebPlatform(options));
  // On failure the half-built platform is destroyed here; its destructor copes with a missing
  // renderer or context.
  if (!platform->CreateContext(error)) return nullptr;
  platform->RegisterCallbacks();
  return platform;
}

WebPlatform::~WebPlatform() {
  // The renderer goes while its context still exists; left to member destruction, it would outlive
  // the context.
  renderer_.reset();
  if (context_) emscripten_webgl_destroy_context(context_);
}

bool WebPlatform::CreateContext(std::string& error) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  // An opaque canvas, so the page behind it does not show through whatever alpha the renderer
  // writes.
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;
  attributes.antialias = options_.antialias ? EM_TRUE : EM_FALSE;
  attributes.premultipliedAlpha = EM_FALSE;
  context_ = emscripten_webgl_create_context(options_.canvas.c_str(), &attributes);
  // Failure can come back as a negative code. Storing 0 instead keeps the destructor from
  // destroying a context that was never made.
  if (context_ <= 0) {
    context_ = 0;
    error = "this browser gives no WebGL 2 context";
    return false;
  }
  // The renderer compiles its shaders while being constructed, so the context must be current
  // first.
  emscripten_webgl_make_context_current(context_);
  FitCanvas();
  renderer_ = std::make_unique<render::Renderer>(std::string());
  if (!renderer_->Valid()) {
    error = "the browser's WebGL refused the renderer's shaders (see the console)";
    return false;
  }
  return true;
}

void WebPlatform::RegisterCallbacks() {
  const char* canvas = options_.canvas.c_str();
  emscripten_set_touchstart_callback(canvas, this, EM_TRUE, &WebPlatform::OnTouch);
  emscripten_set_touchmove_callback(canvas, this, EM_TRUE, &WebPlatform::OnTouch);
  emscripten_set_touchend_callback(canvas, this, EM_TRUE, &WebPlatform::OnTouch);
  emscripten_set_touchcancel_callback(canvas, this, EM_TRUE, &WebPlatform::OnTouch);
  emscripten_set_mousedown_callback(canvas, this, EM_TRUE, &WebPlatform::OnMouse);
  // Moves and the release are followed outside the canvas too, so a drag that leaves it ends.
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE,
                                    &WebPlatform::OnMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE,
                                  &WebPlatform::OnMouse);
  // Keys are heard on the window, so the canvas does not need the focus.
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE,
                                  &WebPlatform::OnKey);
  emscripten_set_visibilitychange_callback(this, EM_TRUE, &WebPlatform::OnVisibility);
}

void WebPlatform::FitCanvas() {
  double cssWidth = 0.0, cssHeight = 0.0;
  emscripten_get_element_css_size(options_.canvas.c_str(), &cssWidth, &cssHeight);
  // At least 1 on both axes, because ScreenPoint divides by these sizes even when the canvas is
  // collapsed or not laid out.
  cssSize_ = {std::max(static_cast<float>(cssWidth), 1.0f),
              std::max(static_cast<float>(cssHeight), 1.0f)};
  const double ratio = emscripten_get_device_pixel_ratio();
  // For example, 411 CSS pixels at a ratio of 2.625 give 1078.875, rounded to 1079 buffer pixels.
  const glm::ivec2 wanted(std::max(1, static_cast<int>(std::lround(cssWidth * ratio))),
                          std::max(1, static_cast<int>(std::lround(cssHeight * ratio))));
  // Setting a canvas's size clears it and reallocates its buffer, even when the size is the same,
  // so this happens on a real change alone.
  if (wanted == size_) return;
  size_ = wanted;
  emscripten_set_canvas_element_size(options_.canvas.c_str(), size_.x, size_.y);
}

// Scales to buffer pixels and flips y. With a 400 × 800 canvas and an 800 × 1600 buffer, (100,
// 200) becomes (200, 1600 - 400) = (200, 1200).
Vec2 WebPlatform::ScreenPoint(double cssX, double cssY) const {
  const float scaleX = static_cast<float>(size_.x) / cssSize_.x;
  const float scaleY = static_cast<float>(size_.y) / cssSize_.y;
  return {static_cast<float>(cssX) * scaleX,
          static_cast<float>(size_.y) - static_cast<float>(cssY) * scaleY};
}

// The inverse of ScreenPoint: in the same example (200, 1200) returns to (100, 200).
Vec2 WebPlatform::PagePoint(Vec2 screen) const {
  const float scaleX = cssSize_.x / static_cast<float>(size_.x);
  const float scaleY = cssSize_.y / static_cast<float>(size_.y);
  return {screen.x * scaleX, (static_cast<float>(size_.y) - screen.y) * scaleY};
}

EM_BOOL WebPlatform::OnTouch(int type, const EmscriptenTouchEvent* event, void* self) {
  auto& platform = *static_cast<WebPlatform*>(self);
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& touch = event->touches[i];
    // The event also lists fingers that did not change; they have nothing to report.
    if (!touch.isChanged) continue;
    const Vec2 point = platform.ScreenPoint(touch.targetX, touch.targetY);
    // The first finger claims the pointer. Others are ignored until it lifts, and one still down
    // by then stays ignored, since its identifier was never stored.
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART && !platform.finger_) {
      platform.finger_ = touch.identifier;
      platform.queue_.Press(point);
    } else if (platform.finger_ == touch.identifier) {
      if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
        platform.queue_.MoveTo(point);
      } else if (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
        // A cancelled touch releases too; otherwise finger_ would stay set and block every later
        // touch.
        platform.queue_.Release(point);
        platform.finger_.reset();
      }
    }
  }
  // Taken: no scrolling, zooming or mouse events made up from the touch.
  return EM_TRUE;
}

EM_BOOL WebPlatform::OnMouse(int type, const EmscriptenMouseEvent* event, void* self) {
  auto& platform = *static_cast<WebPlatform*>(self);
  if (event->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {  // heard on the canvas: target points are its own
    platform.mouseCanvasLeft_ = static_cast<double>(event->clientX - event->targetX);
    platform.mouseCanvasTop_ = static_cast<double>(event->clientY - event->targetY);
  }
  const Vec2 point =
      platform.ScreenPoint(static_cast<double>(event->clientX) - platform.mouseCanvasLeft_,
                           static_cast<double>(event->clientY) - platform.mouseCanvasTop_);
  switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
      platform.mouseDown_ = true;
      platform.queue_.Press(point);
      return EM_TRUE;  // no text selection by dragging over the canvas
    case EMSCRIPTEN_EVENT_MOUSEMOVE:
      if (platform.mouseDown_) platform.queue_.MoveTo(point);
      return EM_FALSE;
    case EMSCRIPTEN_EVENT_MOUSEUP:
      if (!platform.mouseDown_) return EM_FALSE;
      platform.mouseDown_ = false;
      platform.queue_.Release(point);
      return EM_FALSE;
    default:
      return EM_FALSE;
  }
}

EM_BOOL WebPlatform::OnKey(int /*type*/, const EmscriptenKeyboardEvent* event, void* self) {
  auto& platform = *static_cast<WebPlatform*>(self);
  // A held key counts as one press.
  if (event->repeat) return EM_FALSE;
  const std::string key = event->key;
  if (key == "Escape") {
    platform.queue_.PressKey(Key::Back);
  } else if (key == "t" || key == "T") {
    platform.queue_.PressKey(Key::T);
  } else if (key == " ") {
    platform.queue_.PressKey(Key::Space);
  } else if (key == "Enter") {
    platform.queue_.PressKey(Key::Enter);
  } else {
    return EM_FALSE;  // the browser's own keys keep working
  }
  return EM_TRUE;
}

EM_BOOL WebPlatform::OnVisibility(int /*type*/, const EmscriptenVisibilityChangeEvent* event,
                                  void* self) {
  static_cast<WebPlatform*>(self)->SetHidden(event->hidden);
  return EM_FALSE;
}

void WebPlatform::SetHidden(bool hidden) {
  if (hidden == hidden_) return;
  hidden_ = hidden;
  audio_.SetPaused(hidden);
  // A phone may close a hidden page without warning: what is saved must be stored now.
  if (hidden) dataFolder_.StorePending();
  // The time away is not game time.
  lastTick_ = emscripten_get_now();
}

// A CSS pixel of a phone's browser is the density-independent pixel of its touch screen, so
// gestures take the same finger travel at any device pixel ratio.
void WebPlatform::ShowCanvasSize(Scene& scene) const {
  scene.SetScreenSize(Vec2(size_));
  scene.SetPixelsPerDp(static_cast<float>(size_.y) / cssSize_.y);
}

void WebPlatform::Attach(Scene& scene) {
  ShowCanvasSize(scene);
  scene.application().platform = Name();
  scene.application().dataFolderWritten = [this] { dataFolder_.MarkWritten(); };
  scene.System<AudioSystem>().SetDevice(audio_.mixer());
  audio_.Open();
  // The page brings most resources in behind the first frame.
  if (WebResourceArrivals::PageLoads()) {
    arrivals_ = std::make_shared<WebResourceArrivals>();
    scene.System<Resources>().SetArrivals(arrivals_);
  }
  lastTick_ = emscripten_get_now();
}

float WebPlatform::NextDeltaTime() {
  const double now = emscripten_get_now();
  const double elapsed = (now - lastTick_) / 1000.0;
  // Updated before the early returns, so time spent hidden or in fixed steps does not pile up.
  lastTick_ = now;
  if (options_.fixedStep) return kFixedFrame;
  if (hidden_) return 0.0f;
  return std::clamp(static_cast<float>(elapsed), 0.0f, kLongestFrame);
}

bool WebPlatform::BeginFrame(Scene& scene, float& deltaTime) {
  scene.input().BeginFrame();
  // The page lays the canvas out between animation frames only, so the steps a fast run plays
  // within one frame share the size measured at its first: asking the page at every step costs
  // a layout query and two calls out of the wasm each.
  if (fitDue_) FitCanvas();
  fitDue_ = drawing_;
  ShowCanvasSize(scene);
  queue_.ApplyTo(scene.input());
  if (arrivals_) arrivals_->Look(scene.System<Resources>());
  deltaTime = NextDeltaTime();
  return !scene.application().quitRequested;
}

void WebPlatform::EndFrame(Scene& scene) {
  ++frame_;
  // A run faster than the screen stores its saves once per drawn frame.
  if (drawing_) dataFolder_.WriteBackIfWritten();
  if (hidden_ || !drawing_) return;
  if (renderer_->FontPath().empty())
    if (auto* resources = scene.FindSystem<Resources>())
      renderer_->SetFontPath(render::Renderer::FontPathUnder(resources->Root()));
  const double start = emscripten_get_now();
  renderer_->Render(scene, size_);
  drawingMs_ += emscripten_get_now() - start;
}

}  // namespace engine
