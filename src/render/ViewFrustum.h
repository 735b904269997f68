#pragma once

#include <array>

#include "engine/base/Math.h"

namespace render {

// The six planes of a camera's view, for skipping shapes that lie wholly outside it.
class ViewFrustum {
 public:
  explicit ViewFrustum(const engine::Mat4& viewProjection);
  // Whether a ball may show: false only when it lies entirely beyond one of the planes.
  bool MayShow(const engine::Vec3& centre, float radius) const;

 private:
  std::array<engine::Vec4, 6> planes_;  // normal towards the inside, and offset
};

}  // namespace render
