#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {

// The root of a user-interface tree, laid out in canvas units and scaled to the screen.
//
// How the reference resolution is scaled to the screen is the screen match mode:
// - MatchWidthOrHeight blends the width and height ratios of the screen to the reference on
//   a log scale: matchWidthOrHeight 0 follows the width, 1 the height, 0.5 their geometric
//   mean. A window of another aspect then crops the layout in one direction.
// - Expand takes the smaller ratio, so the canvas is at least the reference resolution in
//   both directions: every screen laid out for the reference shows whole in a window of any
//   aspect, and the extra room goes to the side that is longer than the reference's.
// - Shrink takes the larger ratio (the canvas at most the reference in both directions).
// The canvas is screen / scaleFactor canvas units large, with its origin (the pivot) at the
// screen centre.
//
// A canvas below another canvas is an ordinary widget; only root canvases map to the screen.
// The root canvas keeps its own transform at the screen centre with the scale factor as its
// scale, so that the world position of a widget is its position in screen pixels (the canvas
// object is expected at the top of the scene).
class Canvas : public Component {
 public:
  ENGINE_COMPONENT(Canvas)
  void DeclareFields(FieldSet& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  Vec2 referenceResolution{1080.0f, 1920.0f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.5f;
  // Root canvases with a higher order are drawn over, and hit before, lower ones.
  int sortingOrder = 0;

  float ScaleFactor() const;
  // The canvas size in canvas units: the (W, H) the layout works in.
  Vec2 Size() const;
  // The canvas rectangle around its pivot (the screen centre).
  UiRect Rect() const;
  // Canvas units (origin at the pivot) to screen pixels (origin at the bottom left).
  Mat4 CanvasToScreen() const;
  bool IsRootCanvas() const;
  // Places the canvas object's transform on the screen (see above).
  void SyncTransform();

  // The root canvas an object belongs to, or null when it is not under one.
  static Canvas* RootOf(const GameObject& object);
  // The root canvas on exactly this object, or null.
  static Canvas* RootOn(const GameObject& object);
};

}  // namespace engine
