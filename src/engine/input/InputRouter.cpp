#include "engine/input/InputRouter.h"

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"

namespace engine {

InputRouter::InputRouter(Scene& scene) : SceneSystem(scene) {
  scene.System<UiSystem>().RouteExternally();
}

void InputRouter::PointerPhase() {
  for (const PointerStep& step : tracker_.Read(scene().input())) {
    switch (step.kind) {
      case PointerStep::Kind::Down:
        Down(step.event);
        break;
      case PointerStep::Kind::Move:
        Move(step.event);
        break;
      case PointerStep::Kind::Up:
        Up(step.event);
        break;
    }
  }
}

bool InputRouter::IsPointerOverWidget() {
  return scene().System<UiSystem>().IsOverBlockingWidget(scene().input().pointerPosition);
}

void InputRouter::Down(const PointerEvent& event) {
  pressed_.reset();
  if (scene().System<UiSystem>().PointerDown(event)) {
    owner_ = Owner::Ui;
    return;
  }
  GameObject* target = PickInWorld(event.position);
  owner_ = target ? Owner::World : Owner::None;
  dragging_ = false;
  pressed_ = Ref<GameObject>(target);
  SendToPressed(&Component::OnPointerDown, event);
}

void InputRouter::Move(const PointerEvent& event) {
  if (owner_ == Owner::Ui)
    scene().System<UiSystem>().PointerMove(event);
  else if (owner_ == Owner::World && (dragging_ || LeavesPressPoint(event)))
    SendToPressed(&Component::OnDrag, event);
}

bool InputRouter::LeavesPressPoint(const PointerEvent& event) {
  if (glm::length(event.position - event.pressPosition) < scene().DragThresholdPixels())
    return false;
  dragging_ = true;
  return true;
}

void InputRouter::Up(const PointerEvent& event) {
  if (owner_ == Owner::Ui)
    scene().System<UiSystem>().PointerUp(event);
  else if (owner_ == Owner::World)
    SendToPressed(&Component::OnPointerUp, event);
  owner_ = Owner::None;
  dragging_ = false;
  pressed_.reset();
}

GameObject* InputRouter::PickInWorld(Vec2 screen) {
  const Camera* camera = scene().MainCamera();
  if (!camera) return nullptr;
  RaycastHit hit;
  const float reach = camera->farClip - camera->nearClip;
  if (!scene().System<Physics>().Raycast(camera->ScreenPointToRay(screen), hit, reach))
    return nullptr;
  Collider* collider = hit.collider.get();
  return collider ? &collider->gameObject() : nullptr;
}

void InputRouter::SendToPressed(void (Component::*hook)(const PointerEvent&),
                                const PointerEvent& event) {
  GameObject* object = pressed_.get();
  if (!object) return;
  // Handlers may add, remove or destroy components; call a snapshot and skip the departed.
  std::vector<Ref<Component>> components;
  for (const auto& c : object->Components()) components.emplace_back(c.get());
  for (const Ref<Component>& component : components)
    if (Component* c = component.get(); c && c->IsActiveAndEnabled()) (c->*hook)(event);
}

}  // namespace engine
