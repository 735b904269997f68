#pragma once

#include <glm/vec2.hpp>

namespace engine {

// The size of the first window on a display: the size asked for, shrunk (keeping its shape)
// where it would not fit in 90 % of the display's usable area, so that a portrait window taller
// than a laptop's screen opens whole with its title bar in reach.
class WindowFit {
 public:
  static constexpr float kLargestShare = 0.9f;

  // usable: the display's area without panels and docks, in screen points; a zero or negative
  // size (unknown) leaves the size as asked.
  static glm::ivec2 FirstWindow(glm::ivec2 wanted, glm::ivec2 usable);
};

}  // namespace engine
