/*
 * Composes local transforms into world poses, level by level from the root down.
 */
#include "engine/physics/WorldPose.h"

#include <vector>

#include "engine/scene/Transform.h"

namespace engine {

WorldPose WorldPose::Then(const Vec3& localPosition, const Quat& localRotation,
                          const Vec3& localScale) const {
  glm::mat3 local = glm::mat3_cast(localRotation);
  // Scaling the columns applies the scale before the rotation.
  for (int i = 0; i < 3; ++i) local[i] *= localScale[i];
  WorldPose child;
  child.linear = linear * local;
  child.translation = linear * localPosition + translation;
  child.rotation = rotation * localRotation;
  return child;
}

WorldPose WorldPose::Of(const Transform& transform) {
  std::vector<const Transform*> chain;
  for (const Transform* level = &transform; level; level = level->Parent()) chain.push_back(level);
  WorldPose pose;
  // The chain was gathered child first, so it is walked backwards: a parent's pose must exist
  // before its child's.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    pose = pose.Then((*it)->LocalPosition(), (*it)->LocalRotation(), (*it)->LocalScale());
  return pose;
}

}  // namespace engine
