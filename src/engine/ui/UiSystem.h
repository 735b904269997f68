#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/PointerTracker.h"

namespace engine {

class Canvas;
class Graphic;
class ScrollRect;
class Selectable;

// The user-interface service: the root canvases, the hit test, and the pointer's gestures on
// widgets.
//
// A press that hits a widget belongs to the UI until its release:
// - the nearest control (button, toggle) at or above the hit widget is pressed, and clicks if
//   the pointer is released over it while it is interactable;
// - the nearest scroll view at or above it starts dragging once the pointer has moved
//   the scene's drag threshold from the press, which cancels that control's click;
// - OnPointerDown, OnDrag (each move) and OnPointerUp go to every enabled component on the hit
//   widget's object and on each of its ancestors up to the root canvas, nearest first; drags
//   and the release go to the objects of the press wherever the pointer is.
//
// The system reads the pointer itself in its pointer phase, unless an input router drives it
// (the router decides between widgets and the world).
class UiSystem : public SceneSystem {
 public:
  explicit UiSystem(Scene& scene) : SceneSystem(scene) {}

  void PointerPhase() override;
  // Keeps every shown widget's Transform in line with its layout for whoever reads it next.
  void EndOfFrame() override;

  // The topmost raycast target under a screen point, or null.
  Graphic* HitTest(Vec2 screen);
  // Whether a press there would be taken by a widget.
  bool IsOverBlockingWidget(Vec2 screen) { return HitTest(screen) != nullptr; }

  // The gesture, for whoever drives the pointer. PointerDown returns whether a widget took the
  // press; moves and the release only matter after a press was taken.
  bool PointerDown(const PointerEvent& event);
  void PointerMove(const PointerEvent& event);
  void PointerUp(const PointerEvent& event);
  bool HasPress() const { return pressActive_; }

  // Called by a router that feeds the gestures itself.
  void RouteExternally() { routedExternally_ = true; }

  void RegisterCanvas(Canvas& canvas);
  void UnregisterCanvas(Canvas& canvas);
  // The enabled root canvases in drawing order (lowest sortingOrder first; equal orders in the
  // order they were enabled).
  std::vector<Canvas*> RootCanvases() const;

  // Brings every shown widget's Transform in line with its layout.
  void RefreshLayout();

 private:
  bool PressHits(const Selectable& control, Vec2 screen);
  void SendToHandlers(void (Component::*hook)(const PointerEvent&), const PointerEvent& event);
  void StartDragIfDue(const PointerEvent& event);
  void ReleaseControl(const PointerEvent& event);

  std::vector<Ref<Canvas>> canvases_;
  PointerTracker tracker_;
  bool routedExternally_ = false;

  // The press in progress.
  bool pressActive_ = false;
  Ref<Selectable> pressedControl_;
  Ref<ScrollRect> pressedScroll_;
  std::vector<Ref<GameObject>> handlerObjects_;
};

}  // namespace engine
