#pragma once

#include "engine/base/Math.h"

namespace engine {

class Transform;

// Where a transform chain puts its object in the world: the linear part (rotation and every
// scale along the chain), the translation, and the rotation alone.
struct WorldPose {
  glm::mat3 linear{1.0f};
  Vec3 translation{0.0f};
  Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

  // The pose of a child placed at these local values under this pose.
  WorldPose Then(const Vec3& localPosition, const Quat& localRotation,
                 const Vec3& localScale) const;
  // The pose of a transform through all its parents.
  static WorldPose Of(const Transform& transform);
};

}  // namespace engine
