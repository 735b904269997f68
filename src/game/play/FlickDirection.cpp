#include "game/play/FlickDirection.h"

namespace {

// Less than this many pixels for a whole unit of the axis leaves no direction to follow.
constexpr float kLeastAxisPixels = 1e-3f;

}  // namespace

float FlickDirection::Along(engine::Vec2 drag, engine::Vec2 positiveAxisOnScreen, CarState axis) {
  const float length = glm::length(positiveAxisOnScreen);
  if (!(length >= kLeastAxisPixels)) return axis == CarState::X ? drag.x : drag.y;
  return glm::dot(drag, positiveAxisOnScreen / length);
}

int FlickDirection::Of(engine::Vec2 drag, engine::Vec2 positiveAxisOnScreen, CarState axis) {
  return Along(drag, positiveAxisOnScreen, axis) > 0.0f ? 1 : -1;
}
