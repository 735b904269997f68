/*
 * Scrolls by changing the content's anchoredPosition, while measuring and clamping happen in the
 * view's space. Drags and the normalized setters both end in PlaceContent, which limits the move,
 * converts it to the space of the content's parent, syncs and notifies. BeginDrag records where
 * the pointer and content started, and Drag works from that record; Drag and EndDrag do nothing
 * without a drag in progress.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <optional>

#include "engine/scene/FieldSet.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Content at most this much larger than the view counts as not scrollable.
constexpr float kMinHiddenLength = 1e-4f;

UiRect BoundsOf(const std::array<Vec2, 4>& points) {
  // Starting from a real point keeps the origin out of the box when all points lie away from it.
  Vec2 low = points[0], high = points[0];
  for (const Vec2& p : points) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  return UiRect{low, high - low};
}

}  // namespace

void ScrollRect::DeclareFields(FieldSet& fields) {
  fields.Reference("content", content);
  fields.Reference("viewport", viewport);
  fields.Add("horizontal", horizontal);
  fields.Add("vertical", vertical);
}

void ScrollRect::Awake() {
  RectTransform::Require(gameObject());
}

void ScrollRect::OnDisable() {
  // The drag is dropped without onEndDrag, and a later EndDrag finds nothing to end.
  dragging_ = false;
}

RectTransform& ScrollRect::View() {
  if (RectTransform* view = viewport.get()) return *view;
  return RectTransform::Require(gameObject());
}

UiRect ScrollRect::ViewRect() {
  return View().Rect();
}

UiRect ScrollRect::ContentBounds() {
  RectTransform& view = View();
  // Content is dereferenced unchecked, so callers must test it first.
  std::array<Vec2, 4> corners = content->ScreenCorners();
  for (Vec2& corner : corners) {
    const std::optional<Vec2> local = view.ScreenToLocalPoint(corner);
    // A flattened view cannot measure anything. Returning its own rectangle leaves no hidden
    // length, so the content stays put.
    if (!local) return ViewRect();
    corner = *local;
  }
  return BoundsOf(corners);
}

Vec2 ScrollRect::NormalizedPosition() {
  if (!content) return Vec2(0.0f);
  const UiRect view = ViewRect();
  const UiRect bounds = ContentBounds();
  Vec2 position(0.0f);
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = bounds.size[axis] - view.size[axis];
    // A view from -50 to 50 over content from -150 to 150 hides 200, and (-50 + 150) / 200 reads
    // 0.5.
    if (hidden > kMinHiddenLength) position[axis] = (view.min[axis] - bounds.min[axis]) / hidden;
  }
  return position;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  if (!content) return;
  const UiRect view = ViewRect();
  const UiRect bounds = ContentBounds();
  Vec2 target = bounds.min;
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = bounds.size[axis] - view.size[axis];
    const float clamped = std::clamp(position[axis], 0.0f, 1.0f);
    // The inverse of NormalizedPosition: with 200 hidden and the view starting at -50, position
    // 0.25 puts the content's edge at -100.
    if (hidden > kMinHiddenLength) target[axis] = view.min[axis] - clamped * hidden;
  }
  PlaceContent(target);
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
  // The other axis is passed its current position so that it keeps its place.
  SetNormalizedPosition(Vec2(position, NormalizedPosition().y));
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
  SetNormalizedPosition(Vec2(NormalizedPosition().x, position));
}

void ScrollRect::PlaceContent(Vec2 target) {
  const UiRect view = ViewRect();
  const UiRect bounds = ContentBounds();
  // Must be read before the content moves, for the comparison at the end.
  const Vec2 before = NormalizedPosition();
  const bool scrolls[2] = {horizontal, vertical};
  Vec2 viewDelta(0.0f);
  for (int axis = 0; axis < 2; ++axis) {
    if (!scrolls[axis]) continue;
    // Clamped movement: the content never uncovers the view.
    const float farEdge = view.max()[axis] - bounds.size[axis];
    // Content 300 long in a view from -50 to 50 may start anywhere from -250 to -50.
    const float low = std::min(view.min[axis], farEdge), high = std::max(view.min[axis], farEdge);
    viewDelta[axis] = std::clamp(target[axis], low, high) - bounds.min[axis];
  }
  if (viewDelta == Vec2(0.0f)) return;

  // The move is measured in view space; the content's anchored position lives in its parent's.
  RectTransform& viewRect = View();
  // Mapping two points and subtracting them cancels the translation, leaving just turn and scale.
  // If the parent's units are twice the view's, a move of 10 becomes 5.
  const Vec2 from = viewRect.LocalToScreenPoint(Vec2(0.0f));
  const Vec2 to = viewRect.LocalToScreenPoint(viewDelta);
  Vec2 parentDelta = viewDelta;
  if (GameObject* parent = content->gameObject().Parent()) {
    const Mat4 parentToScreen = RectTransform::ObjectToScreen(*parent);
    const auto a = RectTransform::ScreenToPlane(parentToScreen, from);
    const auto b = RectTransform::ScreenToPlane(parentToScreen, to);
    // With a flattened parent the view-space move is used as it is.
    if (a && b) parentDelta = *b - *a;
  }
  // ContentBounds has already synced the content, so a direct move of its Transform is part of
  // anchoredPosition by now and is not lost to this write.
  content->anchoredPosition += parentDelta;
  content->SyncTransform();
  const Vec2 after = NormalizedPosition();
  // Listeners run last and receive the position reached after clamping, not the one asked for.
  if (after != before) onValueChanged.Invoke(after);
}

bool ScrollRect::CanDrag() const {
  return IsActiveAndEnabled() && content && (horizontal || vertical) &&
         CanvasGroup::Resolve(gameObject()).interactable;
}

void ScrollRect::BeginDrag(const PointerEvent& event) {
  if (!CanDrag()) return;
  // Measuring from the press makes the distance covered before the drag began count: pressed at
  // 100 and now at 110, the first Drag moves the content by the full 10.
  const std::optional<Vec2> start = View().ScreenToLocalPoint(event.pressPosition);
  if (!start) return;
  dragging_ = true;
  pointerStart_ = *start;
  contentStart_ = ContentBounds().min;
  onBeginDrag.Invoke();
}

void ScrollRect::Drag(const PointerEvent& event) {
  if (!dragging_ || !content) return;
  const std::optional<Vec2> now = View().ScreenToLocalPoint(event.position);
  // The target comes from the start of the drag, not the previous step, so clamping builds up no
  // drift. A pointer that overshot the limit must come back to it before the content moves again.
  if (now) PlaceContent(contentStart_ + (*now - pointerStart_));
}

void ScrollRect::EndDrag() {
  if (!dragging_) return;
  // Cleared before the event, so listeners already see IsDragging as false.
  dragging_ = false;
  onEndDrag.Invoke();
}

}  // namespace engine
