#include "engine/ui/UiRaycaster.h"

#include <optional>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Where one object of the tree stands: its space on screen, its rectangle, its groups.
struct Placement {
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
  if (RectTransform* rect = object.GetComponent<RectTransform>()) {
    rect->SyncTransformIn(parent.rect);
    placement.rect = rect->RectIn(parent.rect);
  }
  placement.toScreen = parent.toScreen * object.transform().LocalMatrix();
  placement.group = CanvasGroup::ApplyGroupsOn(object, parent.group);
  return placement;
}

Placement PlaceRoot(Canvas& canvas) {
  canvas.SyncTransform();
  return Placement{canvas.CanvasToScreen(), canvas.Rect(),
                   CanvasGroup::Resolve(canvas.gameObject())};
}

Graphic* OwnTarget(GameObject& object, const Placement& placement, Vec2 screen) {
  if (!placement.group.blocksRaycasts) return nullptr;
  for (Graphic* graphic : object.GetComponents<Graphic>())
    if (graphic->raycastTarget && graphic->enabled())
      return Inside(placement, screen) ? graphic : nullptr;
  return nullptr;
}

bool MaskedOut(GameObject& object, const Placement& placement, Vec2 screen) {
  const Mask* mask = object.GetComponent<Mask>();
  return mask && mask->enabled() && !Inside(placement, screen);
}

Graphic* Visit(GameObject& object, const Placement& placement, Vec2 screen) {
  // Nothing below a mask shows outside it, so nothing there can be hit either.
  if (MaskedOut(object, placement, screen)) return nullptr;
  const auto& children = object.Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    GameObject& child = **it;
    if (!child.activeInHierarchy() || child.IsDestroyed()) continue;
    if (Graphic* hit = Visit(child, PlaceChild(child, placement), screen)) return hit;
  }
  return OwnTarget(object, placement, screen);
}

}  // namespace

Graphic* UiRaycaster::Raycast(Canvas& canvas, Vec2 screen) {
  GameObject& root = canvas.gameObject();
  if (!root.activeInHierarchy() || root.IsDestroyed()) return nullptr;
  return Visit(root, PlaceRoot(canvas), screen);
}

}  // namespace engine
