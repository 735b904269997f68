#include "engine/ui/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <string_view>

#include "engine/scene/FieldSet.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EnumField.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Canvas::DeclareFields(FieldSet& fields) {
  fields.Add("referenceResolution", referenceResolution);
  AddEnumField(fields, "screenMatchMode", screenMatchMode,
               std::array<std::string_view, 3>{"MatchWidthOrHeight", "Expand", "Shrink"});
  fields.Add("matchWidthOrHeight", matchWidthOrHeight);
  fields.Add("sortingOrder", sortingOrder);
}

void Canvas::OnEnable() {
  scene().System<UiSystem>().RegisterCanvas(*this);
}

void Canvas::OnDisable() {
  // The system may already be gone while the scene is torn down.
  if (UiSystem* system = scene().FindSystem<UiSystem>()) system->UnregisterCanvas(*this);
}

float Canvas::ScaleFactor() const {
  const Vec2 screen = scene().ScreenSize();
  if (screen.x <= 0.0f || screen.y <= 0.0f || referenceResolution.x <= 0.0f ||
      referenceResolution.y <= 0.0f)
    return 1.0f;
  const float widthRatio = screen.x / referenceResolution.x;
  const float heightRatio = screen.y / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(widthRatio, heightRatio);
    case ScreenMatchMode::Shrink:
      return std::max(widthRatio, heightRatio);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  const float widthLog = std::log2(widthRatio);
  const float heightLog = std::log2(heightRatio);
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  return std::exp2(widthLog + (heightLog - widthLog) * match);
}

Vec2 Canvas::Size() const {
  return glm::max(scene().ScreenSize(), Vec2(0.0f)) / ScaleFactor();
}

UiRect Canvas::Rect() const {
  const Vec2 size = Size();
  return UiRect{-size * 0.5f, size};
}

Mat4 Canvas::CanvasToScreen() const {
  const Vec2 centre = glm::max(scene().ScreenSize(), Vec2(0.0f)) * 0.5f;
  const float scale = ScaleFactor();
  return glm::scale(glm::translate(Mat4(1.0f), Vec3(centre, 0.0f)), Vec3(scale, scale, 1.0f));
}

bool Canvas::IsRootCanvas() const {
  for (const GameObject* o = gameObject().Parent(); o; o = o->Parent())
    for (Canvas* other : o->GetComponents<Canvas>())
      if (other->enabled()) return false;
  return true;
}

void Canvas::SyncTransform() {
  const Vec2 centre = glm::max(scene().ScreenSize(), Vec2(0.0f)) * 0.5f;
  const float scale = ScaleFactor();
  transform().SetLocalPosition(Vec3(centre, 0.0f));
  transform().SetLocalRotation(Quat(1.0f, 0.0f, 0.0f, 0.0f));
  transform().SetLocalScale(Vec3(scale));
}

Canvas* Canvas::RootOn(const GameObject& object) {
  Canvas* canvas = object.GetComponent<Canvas>();
  return canvas && canvas->enabled() && canvas->IsRootCanvas() ? canvas : nullptr;
}

Canvas* Canvas::RootOf(const GameObject& object) {
  Canvas* root = nullptr;
  for (const GameObject* o = &object; o; o = o->Parent())
    if (Canvas* canvas = o->GetComponent<Canvas>(); canvas && canvas->enabled()) root = canvas;
  return root;
}

}  // namespace engine
