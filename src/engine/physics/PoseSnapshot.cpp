/*
 * Copies local values from a transform up to its root, then compares a later chain against them in
 * the same order.
 */
#include "engine/physics/PoseSnapshot.h"

#include "engine/scene/Transform.h"

namespace engine {

bool PoseSnapshot::Matches(const Transform& transform) const {
  size_t depth = 0;
  for (const Transform* level = &transform; level; level = level->Parent(), ++depth) {
    if (depth == levels_.size()) return false;
    const Level& seen = levels_[depth];
    if (level->LocalPosition() != seen.position || level->LocalRotation() != seen.rotation ||
        level->LocalScale() != seen.scale)
      return false;
  }
  // A chain cut from three levels to two can match throughout the loop, so depth 2 against 3 fails
  // here.
  return depth == levels_.size();
}

void PoseSnapshot::Capture(const Transform& transform) {
  levels_.clear();
  for (const Transform* level = &transform; level; level = level->Parent())
    levels_.push_back({level->LocalPosition(), level->LocalRotation(), level->LocalScale()});
}

}  // namespace engine
