#include "game/bot/FlickGesture.h"

namespace {

// Less than this many pixels for a whole unit of the axis leaves no direction to follow.
constexpr float kLeastAxisPixels = 1e-3f;

}  // namespace

std::optional<FlickGesture> FlickGesture::Along(engine::Vec2 press, engine::Vec2 axisFrom,
                                                engine::Vec2 axisTo, float dragPixels) {
  const engine::Vec2 shown = axisTo - axisFrom;
  const float length = glm::length(shown);
  if (!(length >= kLeastAxisPixels)) return std::nullopt;
  return FlickGesture{press, press + shown / length * dragPixels};
}
