#include "engine/ui/UiRaycaster.h"

#include <optional>
#include <typeinfo>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The parts of one object the search cares about, found in a single pass over its
// components: the search visits every widget, and casts dominate its cost.
struct Parts {
  RectTransform* rect = nullptr;
  bool masks = false;
  bool hasGroups = false;
  Graphic* target = nullptr;  // the first enabled raycast target
};

Parts PartsOf(GameObject& object) {
  Parts parts;
  for (const auto& owned : object.Components()) {
    Component* component = owned.get();
    if (component->IsDestroyed()) continue;
    // The layout classes are final, so an exact type check finds them without a cast.
    const std::type_info& type = typeid(*component);
    if (type == typeid(RectTransform)) {
      if (!parts.rect) parts.rect = static_cast<RectTransform*>(component);
    } else if (type == typeid(Mask)) {
      parts.masks = parts.masks || component->enabled();
    } else if (type == typeid(CanvasGroup)) {
      parts.hasGroups = true;
    } else if (!parts.target) {
      auto* graphic = dynamic_cast<Graphic*>(component);
      if (graphic && graphic->raycastTarget && graphic->enabled()) parts.target = graphic;
    }
  }
  return parts;
}

// Where one object of the tree stands: its space on screen, its rectangle, its groups.
struct Placement {
  Parts parts;
  Mat4 toScreen{1.0f};
  UiRect rect;
  GroupState group;
};

bool Inside(const Placement& placement, Vec2 screen) {
  const std::optional<Vec2> local = RectTransform::ScreenToPlane(placement.toScreen, screen);
  return local && placement.rect.Contains(*local);
}

Placement PlaceChild(GameObject& object, const Placement& parent) {
  Placement placement;
  placement.parts = PartsOf(object);
  if (RectTransform* rect = placement.parts.rect) {
    rect->SyncTransformIn(parent.rect);
    placement.rect = rect->RectIn(parent.rect);
  }
  placement.toScreen = parent.toScreen * object.transform().LocalMatrix();
  placement.group =
      placement.parts.hasGroups ? CanvasGroup::ApplyGroupsOn(object, parent.group) : parent.group;
  return placement;
}

Placement PlaceRoot(Canvas& canvas) {
  canvas.SyncTransform();
  return Placement{PartsOf(canvas.gameObject()), canvas.CanvasToScreen(), canvas.Rect(),
                   CanvasGroup::Resolve(canvas.gameObject())};
}

Graphic* OwnTarget(const Placement& placement, Vec2 screen) {
  if (!placement.parts.target || !placement.group.blocksRaycasts) return nullptr;
  return Inside(placement, screen) ? placement.parts.target : nullptr;
}

Graphic* Visit(GameObject& object, const Placement& placement, Vec2 screen) {
  // Nothing below a mask shows outside it, so nothing there can be hit either.
  if (placement.parts.masks && !Inside(placement, screen)) return nullptr;
  const auto& children = object.Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    GameObject& child = **it;
    if (!child.activeInHierarchy() || child.IsDestroyed()) continue;
    if (Graphic* hit = Visit(child, PlaceChild(child, placement), screen)) return hit;
  }
  return OwnTarget(placement, screen);
}

}  // namespace

Graphic* UiRaycaster::Raycast(Canvas& canvas, Vec2 screen) {
  GameObject& root = canvas.gameObject();
  if (!root.activeInHierarchy() || root.IsDestroyed()) return nullptr;
  return Visit(root, PlaceRoot(canvas), screen);
}

}  // namespace engine
