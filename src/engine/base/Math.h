#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
// Red, green, blue, alpha, each 0 to 1.
using Color = glm::vec4;

// Positions compare equal within this distance.
inline constexpr float kVectorEpsilon = 1e-5f;

bool ApproxEqual(const Vec3& a, const Vec3& b);

// Rotations use Euler angles in degrees applied z, then x, then y (yaw last), so a yaw of
// 90 turns the forward axis +z towards +x.
Quat QuatFromEuler(const Vec3& degrees);
// Euler angles in degrees, each in [0, 360).
Vec3 EulerFromQuat(const Quat& q);

float Repeat(float value, float length);
// Shortest signed difference from one angle to another in degrees, in (-180, 180].
float DeltaAngle(float from, float to);

}  // namespace engine

namespace engine {

// A half-line from origin along direction (unit length).
struct Ray {
  Vec3 origin{0.0f};
  Vec3 direction{0.0f, 0.0f, 1.0f};
  Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
