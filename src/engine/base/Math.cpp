#include "engine/base/Math.h"

#include <cmath>

namespace engine {

bool ApproxEqual(const Vec3& a, const Vec3& b) {
  const Vec3 d = a - b;
  return glm::dot(d, d) < kVectorEpsilon * kVectorEpsilon;
}

Quat QuatFromEuler(const Vec3& degrees) {
  const Vec3 r = glm::radians(degrees);
  const Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
  const Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
  const Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
  return qy * qx * qz;
}

float Repeat(float value, float length) {
  float r = value - std::floor(value / length) * length;
  if (r >= length) r -= length;
  return r < 0 ? r + length : r;
}

Vec3 EulerFromQuat(const Quat& qIn) {
  const Quat q = glm::normalize(qIn);
  // Rotation matrix R = Ry * Rx * Rz; m[col][row] in glm.
  const glm::mat3 m = glm::mat3_cast(q);
  // With R = Ry * Rx * Rz, R(1,2) = -sin(x); glm indexes m[column][row].
  float sx = -m[2][1];
  sx = std::fmax(-1.0f, std::fmin(1.0f, sx));
  float x = std::asin(sx);
  float y, z;
  if (std::fabs(sx) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: put the whole turn about the vertical axis.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  Vec3 deg = glm::degrees(Vec3(x, y, z));
  for (int i = 0; i < 3; ++i) {
    deg[i] = Repeat(deg[i], 360.0f);
    if (std::fabs(deg[i] - 360.0f) < 1e-3f || std::fabs(deg[i]) < 1e-4f) deg[i] = 0.0f;
  }
  return deg;
}

float DeltaAngle(float from, float to) {
  float d = Repeat(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}

}  // namespace engine
