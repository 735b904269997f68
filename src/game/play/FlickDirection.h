#pragma once

#include "engine/base/Math.h"
#include "game/play/CarState.h"

// Which way a drag launches a car along its axis. The lot is drawn at a slant, so the axis
// seldom lies along a screen axis: the drag counts by its share along the axis as the camera
// draws it, and a drag that follows the car on screen sends it that way whatever the slant.
// A drag straight across the drawn axis (no share along it) counts as the negative way.
class FlickDirection {
 public:
  // +1 or -1: the way along the axis for a drag, given where one unit of the car's positive
  // axis (+x or +z) shows on screen from the car's position. When the camera shows the axis
  // as a point, the drag's screen x (for an x car) or y (for a z car) decides.
  static int Of(engine::Vec2 drag, engine::Vec2 positiveAxisOnScreen, CarState axis);
  // The drag's share along the drawn axis, in pixels (positive the positive way).
  static float Along(engine::Vec2 drag, engine::Vec2 positiveAxisOnScreen, CarState axis);
};
