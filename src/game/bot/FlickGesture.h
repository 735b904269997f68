#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "game/play/CarState.h"

// The pointer's path for one flick: down on the car, then along the car's axis as the screen
// shows it, in the direction of the flick. The game reads only one screen component of the
// movement (x for a car along world x, y for one along world z), so a path along the drawn
// axis launches the car the intended way only where that component agrees; Along checks it.
struct FlickGesture {
  // Far enough past the one-pixel threshold that rounding never decides the launch.
  static constexpr float kDragPixels = 24.0f;
  // The least share of the drag the game's component must carry to count as a clear sign.
  static constexpr float kLeastComponent = 2.0f;

  engine::Vec2 press{0.0f};
  engine::Vec2 drag{0.0f};

  // axisFrom and axisTo: where the car's centre and a point one unit further along its axis
  // in the flick's direction (sign +1 or -1) show on screen. Nothing when the screen shows the
  // axis so foreshortened, or so turned, that the game would not read the drag as this flick.
  static std::optional<FlickGesture> Along(engine::Vec2 press, engine::Vec2 axisFrom,
                                           engine::Vec2 axisTo, CarState axis, int sign);
  // How the game launches a car for a pointer moved by `moved` since the press: +1 or -1 along
  // the axis, 0 when it does not launch at all (one pixel or less).
  static int LaunchSign(CarState axis, engine::Vec2 moved);
};
