#include "render/ViewFrustum.h"

namespace render {

ViewFrustum::ViewFrustum(const engine::Mat4& m) {
  // Rows of the matrix combined: left, right, bottom, top, near, far (glm is column-major).
  const engine::Vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
  const engine::Vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
  const engine::Vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
  const engine::Vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
  planes_ = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
  for (engine::Vec4& plane : planes_) {
    const float length = glm::length(engine::Vec3(plane));
    if (length > 0.0f) plane /= length;
  }
}

bool ViewFrustum::MayShow(const engine::Vec3& centre, float radius) const {
  for (const engine::Vec4& plane : planes_)
    if (glm::dot(engine::Vec3(plane), centre) + plane.w < -radius) return false;
  return true;
}

}  // namespace render
