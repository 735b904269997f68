/*
 * One scale serves both sides, so the window keeps its shape, and it only ever shrinks.
 */
#include "platform/sdl/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace engine {

glm::ivec2 WindowFit::FirstWindow(glm::ivec2 wanted, glm::ivec2 usable) {
  if (usable.x <= 0 || usable.y <= 0 || wanted.x <= 0 || wanted.y <= 0) return wanted;
  // For 540 × 960 on a usable 1440 × 800, the height decides: 720 / 960 = 0.75, giving 405 × 720.
  const float scale =
      std::min({1.0f, kLargestShare * static_cast<float>(usable.x) / static_cast<float>(wanted.x),
                kLargestShare * static_cast<float>(usable.y) / static_cast<float>(wanted.y)});
  if (scale >= 1.0f) return wanted;
  return {std::max(1, static_cast<int>(std::floor(static_cast<float>(wanted.x) * scale))),
          std::max(1, static_cast<int>(std::floor(static_cast<float>(wanted.y) * scale)))};
}

}  // namespace engine
