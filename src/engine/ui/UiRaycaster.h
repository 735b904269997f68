#pragma once

#include "engine/base/Math.h"

namespace engine {

class Canvas;
class Graphic;

// Finds what the pointer hits on a canvas. Widgets are searched in drawing order reversed:
// a child is drawn over its parent and a later sibling over an earlier one, so the last drawn
// raycast target under the point wins. Inactive objects, disabled graphics and graphics below
// a group that does not block raycasts are passed over; below a mask only points inside the
// mask's rectangle can hit.
class UiRaycaster {
 public:
  static Graphic* Raycast(Canvas& canvas, Vec2 screen);
};

}  // namespace engine
