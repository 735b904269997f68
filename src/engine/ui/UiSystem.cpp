#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {
namespace {

// The nearest enabled component of a kind at or above an object, up to its root canvas.
template <class T>
T* NearestUp(GameObject& object) {
  for (GameObject* o = &object; o; o = o->Parent()) {
    for (T* candidate : o->GetComponents<T>())
      if (candidate->IsActiveAndEnabled()) return candidate;
    if (Canvas::RootOn(*o)) break;
  }
  return nullptr;
}

// Hidden panels are left alone: a widget's own queries bring it in line when it is needed,
// and the pass after it is shown again does the rest.
void SyncTree(GameObject& object, const UiRect& ownRect) {
  for (const auto& child : object.Children()) {
    if (!child->activeInHierarchy()) continue;
    UiRect childRect;
    if (RectTransform* rect = child->GetComponent<RectTransform>()) {
      rect->SyncTransformIn(ownRect);
      childRect = rect->RectIn(ownRect);
    }
    SyncTree(*child, childRect);
  }
}

}  // namespace

void UiSystem::PointerPhase() {
  if (routedExternally_) return;
  for (const PointerStep& step : tracker_.Read(scene().input())) {
    switch (step.kind) {
      case PointerStep::Kind::Down:
        PointerDown(step.event);
        break;
      case PointerStep::Kind::Move:
        PointerMove(step.event);
        break;
      case PointerStep::Kind::Up:
        PointerUp(step.event);
        break;
    }
  }
}

void UiSystem::EndOfFrame() {
  RefreshLayout();
}

void UiSystem::RefreshLayout() {
  for (Canvas* canvas : RootCanvases()) {
    canvas->SyncTransform();
    SyncTree(canvas->gameObject(), canvas->Rect());
  }
}

void UiSystem::RegisterCanvas(Canvas& canvas) {
  for (const Ref<Canvas>& known : canvases_)
    if (known.get() == &canvas) return;
  canvases_.emplace_back(&canvas);
}

void UiSystem::UnregisterCanvas(Canvas& canvas) {
  std::erase_if(canvases_, [&canvas](const Ref<Canvas>& r) { return !r || r.get() == &canvas; });
}

std::vector<Canvas*> UiSystem::RootCanvases() const {
  std::vector<Canvas*> roots;
  for (const Ref<Canvas>& ref : canvases_)
    if (Canvas* canvas = ref.get();
        canvas && canvas->IsActiveAndEnabled() && canvas->IsRootCanvas())
      roots.push_back(canvas);
  std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
  return roots;
}

Graphic* UiSystem::HitTest(Vec2 screen) {
  const std::vector<Canvas*> roots = RootCanvases();
  for (auto it = roots.rbegin(); it != roots.rend(); ++it)
    if (Graphic* hit = UiRaycaster::Raycast(**it, screen)) return hit;
  return nullptr;
}

bool UiSystem::PointerDown(const PointerEvent& event) {
  if (pressActive_) PointerUp(event);
  Graphic* hit = HitTest(event.position);
  if (!hit) return false;
  GameObject& object = hit->gameObject();
  pressActive_ = true;
  pressedControl_ = Ref<Selectable>(NearestUp<Selectable>(object));
  pressedScroll_ = Ref<ScrollRect>(NearestUp<ScrollRect>(object));
  handlerObjects_.clear();
  for (GameObject* o = &object; o; o = o->Parent()) {
    handlerObjects_.emplace_back(o);
    if (Canvas::RootOn(*o)) break;
  }
  if (Selectable* control = pressedControl_.get(); control && control->IsInteractable())
    control->BeginPress();
  SendToHandlers(&Component::OnPointerDown, event);
  return true;
}

void UiSystem::PointerMove(const PointerEvent& event) {
  if (!pressActive_) return;
  StartDragIfDue(event);
  if (ScrollRect* scroll = pressedScroll_.get(); scroll && scroll->IsDragging())
    scroll->Drag(event);
  if (Selectable* control = pressedControl_.get(); control && control->IsPressed())
    control->SetPointerInside(PressHits(*control, event.position));
  SendToHandlers(&Component::OnDrag, event);
}

void UiSystem::PointerUp(const PointerEvent& event) {
  if (!pressActive_) return;
  pressActive_ = false;
  SendToHandlers(&Component::OnPointerUp, event);
  ReleaseControl(event);
  if (ScrollRect* scroll = pressedScroll_.get(); scroll && scroll->IsDragging()) scroll->EndDrag();
  pressedControl_.reset();
  pressedScroll_.reset();
  handlerObjects_.clear();
}

void UiSystem::StartDragIfDue(const PointerEvent& event) {
  ScrollRect* scroll = pressedScroll_.get();
  if (!scroll || scroll->IsDragging() || !scroll->CanDrag()) return;
  if (glm::length(event.position - event.pressPosition) < scene().DragThresholdPixels()) return;
  // The gesture is a scroll now, not a press of the control under it.
  if (Selectable* control = pressedControl_.get()) control->EndPress();
  pressedControl_.reset();
  scroll->BeginDrag(event);
}

void UiSystem::ReleaseControl(const PointerEvent& event) {
  Selectable* control = pressedControl_.get();
  if (!control) return;
  control->EndPress();
  if (PressHits(*control, event.position)) control->Click();
}

bool UiSystem::PressHits(const Selectable& control, Vec2 screen) {
  Graphic* hit = HitTest(screen);
  return hit && NearestUp<Selectable>(hit->gameObject()) == &control;
}

void UiSystem::SendToHandlers(void (Component::*hook)(const PointerEvent&),
                              const PointerEvent& event) {
  // Handlers may change the tree; walk a snapshot and skip whatever went away.
  const std::vector<Ref<GameObject>> objects = handlerObjects_;
  for (const Ref<GameObject>& ref : objects) {
    GameObject* object = ref.get();
    if (!object) continue;
    std::vector<Ref<Component>> components;
    for (const auto& c : object->Components()) components.emplace_back(c.get());
    for (const Ref<Component>& component : components)
      if (Component* c = component.get(); c && c->IsActiveAndEnabled()) (c->*hook)(event);
  }
}

}  // namespace engine
