#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RectTransform;

// A view onto content larger than itself, scrolled by dragging. The content follows the
// pointer from where it was pressed and stays clamped so that it always covers the view
// (no elastic overshoot, no inertia: the content stops where the pointer lets go).
//
// The normalized position is 0 with the content's left (bottom) edge at the view's and 1
// with its right (top) edge at the view's; content no larger than the view reads 0 and does
// not move. The UI system starts a drag once a press inside the view has moved past its drag
// threshold, which also cancels the click of a button pressed inside the view. A scroll view
// under a group that is not interactable does not scroll.
class ScrollRect : public Component {
 public:
  ENGINE_COMPONENT(ScrollRect)
  void DeclareFields(FieldSet& fields) override;
  void Awake() override;
  void OnDisable() override;

  Ref<RectTransform> content;
  // Null: the scroll view's own rectangle.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = false;

  UiEvent<> onBeginDrag;
  UiEvent<> onEndDrag;
  UiEvent<Vec2> onValueChanged;

  Vec2 NormalizedPosition();
  // Each coordinate is clamped to [0, 1]; listeners hear of a change.
  void SetNormalizedPosition(Vec2 position);
  float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float position);
  float VerticalNormalizedPosition() { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float position);

  bool IsDragging() const { return dragging_; }
  bool CanDrag() const;

  // The drag, driven by the UI system.
  void BeginDrag(const PointerEvent& event);
  void Drag(const PointerEvent& event);
  void EndDrag();

 private:
  RectTransform& View();
  // The content's rectangle in the view's space (its bounding box if turned).
  UiRect ContentBounds();
  // Moves the content so its lower-left corner (in view space) lands at target on the axes
  // that scroll, clamped, and tells the listeners when the normalized position changed.
  void PlaceContent(Vec2 target);
  UiRect ViewRect();

  bool dragging_ = false;
  Vec2 pointerStart_{0.0f};
  Vec2 contentStart_{0.0f};
};

}  // namespace engine
