#pragma once

#include "engine/base/Math.h"

namespace engine {

// An axis-aligned rectangle in some widget's local space: the lower-left corner and the size.
struct UiRect {
  Vec2 min{0.0f};
  Vec2 size{0.0f};

  Vec2 max() const { return min + size; }
  Vec2 center() const { return min + size * 0.5f; }
  float width() const { return size.x; }
  float height() const { return size.y; }
  // Lower edges inclusive, upper edges exclusive, so widgets that share an edge never both
  // claim a point on it.
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x < min.x + size.x && p.y < min.y + size.y;
  }
};

}  // namespace engine
