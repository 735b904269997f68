#pragma once

#include <array>
#include <optional>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;

enum class RectAxis { Horizontal, Vertical };

// The layout of a widget inside its parent's rectangle, in canvas units.
//
// The anchors are fractions of the parent's rectangle (equal anchors pin the widget to a
// point, different ones stretch it with the parent). anchoredPosition is the offset of the
// pivot from the anchor reference point, which is the point of the anchor rectangle at the
// pivot's fractions. The size is the anchor rectangle's size plus sizeDelta.
//
// The object's Transform carries the result: its local position is the pivot relative to the
// parent's pivot, and its local rotation and scale turn and scale the widget about its pivot.
// Either side may be written: when the Transform was moved directly (a local-position tween, a
// new parent keeping the world placement) anchoredPosition follows it, otherwise the Transform
// follows anchoredPosition. Every layout query brings the two in line, and the UI system does
// it for all shown widgets at the end of each frame and for each widget as it is shown. When both
// were written since the last sync, anchoredPosition wins.
//
// A widget whose parent has no RectTransform lays out against an empty rectangle at the
// parent's origin.
class RectTransform final : public Component {
 public:
  ENGINE_COMPONENT(RectTransform)
  void DeclareFields(FieldSet& fields) override;
  // A widget that was hidden catches up with its layout as it is shown.
  void OnEnable() override { SyncTransform(); }

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0.0f};
  Vec2 sizeDelta{100.0f, 100.0f};

  // The widget's rectangle in its own space (origin at the pivot, before its own scale).
  UiRect Rect() const;
  Vec2 Size() const { return Rect().size; }
  // Sets sizeDelta so the widget has this size along the axis with the current anchors.
  void SetSizeWithCurrentAnchors(RectAxis axis, float size);

  // The widget's own space to screen pixels, through every transform up to the root canvas.
  // Not under a canvas: its world matrix.
  Mat4 LocalToScreenMatrix();
  // Bottom-left, top-left, top-right, bottom-right, in screen pixels.
  std::array<Vec2, 4> ScreenCorners();
  // The pivot in screen pixels.
  Vec2 ScreenPosition();
  Vec2 LocalToScreenPoint(Vec2 local);
  // Empty when the widget is squashed flat (a scale of 0) and no point maps back.
  std::optional<Vec2> ScreenToLocalPoint(Vec2 screen);
  bool ContainsScreenPoint(Vec2 screen);

  // Brings the Transform and anchoredPosition in line (see above).
  void SyncTransform();

  // Layout against a known parent rectangle, for passes that walk a tree from the top.
  UiRect RectIn(const UiRect& parentRect) const;
  void SyncTransformIn(const UiRect& parentRect);

  // The rectangle children of this object lay out against.
  static UiRect RectOf(const GameObject& object);
  // The RectTransform of an object, added when it has none yet.
  static RectTransform& Require(GameObject& object);
  // Any object's local space to screen pixels (see LocalToScreenMatrix).
  static Mat4 ObjectToScreen(GameObject& object);
  // Maps a screen point into a space given by its local-to-screen matrix, reading the
  // matrix as a plane (the depth axis is ignored).
  static std::optional<Vec2> ScreenToPlane(const Mat4& localToScreen, Vec2 screen);

 private:
  Vec2 AnchorReference(const UiRect& parentRect) const;

  Vec2 syncedAnchored_{0.0f};
  Vec2 syncedLocal_{0.0f};
};

}  // namespace engine
