#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/PointerTracker.h"

namespace engine {

class GameObject;

// Routes the one pointer between the user interface and the 3D world.
//
// A press over a widget that blocks the pointer belongs to the UI for the whole gesture and
// never reaches the world. Otherwise the main camera's ray through the press point picks the
// nearest collider (within the camera's far clip), and every enabled component on that
// collider's object gets OnPointerDown. The press becomes a drag once the pointer has travelled
// the scene's drag threshold from the press point; from then on each move sends OnDrag to the
// same object, even off its collider, and so the first OnDrag already lies beyond the
// threshold. The release sends OnPointerUp there, wherever it happens, dragged or not. A press
// that hits neither a widget nor a collider goes nowhere.
//
// Creating the router makes it the UI system's only source of pointer gestures.
class InputRouter : public SceneSystem {
 public:
  explicit InputRouter(Scene& scene);

  void PointerPhase() override;

  // Whether the pointer is now over a widget that blocks it.
  bool IsPointerOverWidget();
  // The object the press in progress was routed to in the world, or null.
  GameObject* PressedObject() const { return pressed_.get(); }
  bool IsPressOnWidget() const { return owner_ == Owner::Ui; }
  // How far the held pointer moved in this frame, in pixels.
  Vec2 PointerDelta() const { return tracker_.FrameDelta(); }

 private:
  enum class Owner { None, Ui, World };

  void Down(const PointerEvent& event);
  void Move(const PointerEvent& event);
  void Up(const PointerEvent& event);
  // Whether this move takes the press in the world past the drag threshold (and so makes it a
  // drag for the rest of the gesture).
  bool LeavesPressPoint(const PointerEvent& event);
  // The object of the nearest collider under a screen point, or null.
  GameObject* PickInWorld(Vec2 screen);
  void SendToPressed(void (Component::*hook)(const PointerEvent&), const PointerEvent& event);

  PointerTracker tracker_;
  Owner owner_ = Owner::None;
  bool dragging_ = false;
  Ref<GameObject> pressed_;
};

}  // namespace engine
