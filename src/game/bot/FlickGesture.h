#pragma once

#include <optional>

#include "engine/base/Math.h"

// The pointer's path for one flick: down on the car, then along the car's axis as the screen
// shows it, in the direction of the flick, far enough past the drag threshold that rounding
// never decides whether it launches.
struct FlickGesture {
  // The drag's length in density-independent pixels (four times the drag threshold).
  static constexpr float kDragDp = 40.0f;

  engine::Vec2 press{0.0f};
  engine::Vec2 drag{0.0f};

  // axisFrom and axisTo: where the car's centre and a point one unit further along its axis
  // in the flick's direction show on screen. Nothing when the screen shows the axis as a
  // point, which leaves no direction to follow.
  static std::optional<FlickGesture> Along(engine::Vec2 press, engine::Vec2 axisFrom,
                                           engine::Vec2 axisTo, float dragPixels);
};
