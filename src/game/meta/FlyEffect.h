#pragma once

#include "engine/base/Math.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

// A small picture that flies across the page and vanishes where it lands: the coins of a
// collection on their way to the coin count, the stars of a build on theirs to the experience
// bar. Positions are anchored positions under the parent.
class FlyEffect {
 public:
  static constexpr int kCount = 20;
  static constexpr float kSeconds = 1.0f;

  // Clones picture under parent at from, shown, and moves it to to; the clone is destroyed
  // when it arrives. Returns the clone, or null when the template cannot be built.
  static engine::GameObject* Launch(const engine::Template& picture, engine::GameObject& parent,
                                    engine::Vec2 from, engine::Vec2 to);
};
