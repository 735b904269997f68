#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

namespace engine {

class Collider;

// Where a ray entered a collider. The handle empties if the collider is destroyed, so hits
// may be kept across frames.
struct RaycastHit {
  Vec3 point{0.0f};
  float distance = 0.0f;
  Ref<Collider> collider;
};

}  // namespace engine
