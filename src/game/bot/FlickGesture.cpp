#include "game/bot/FlickGesture.h"

#include <cmath>

namespace {

constexpr float kMinFlickPixels = 1.0f;
// Less than this many pixels for a whole unit of the axis leaves no direction to follow.
constexpr float kLeastAxisPixels = 1e-3f;

float ReadComponent(CarState axis, engine::Vec2 moved) {
  return axis == CarState::X ? moved.x : moved.y;
}

}  // namespace

int FlickGesture::LaunchSign(CarState axis, engine::Vec2 moved) {
  if (glm::length(moved) <= kMinFlickPixels) return 0;
  return ReadComponent(axis, moved) > 0.0f ? 1 : -1;
}

std::optional<FlickGesture> FlickGesture::Along(engine::Vec2 press, engine::Vec2 axisFrom,
                                                engine::Vec2 axisTo, CarState axis, int sign) {
  const engine::Vec2 shown = axisTo - axisFrom;
  const float length = glm::length(shown);
  if (length < kLeastAxisPixels) return std::nullopt;
  const engine::Vec2 moved = shown / length * kDragPixels;
  if (LaunchSign(axis, moved) != sign) return std::nullopt;
  if (std::abs(ReadComponent(axis, moved)) < kLeastComponent) return std::nullopt;
  return FlickGesture{press, press + moved};
}
