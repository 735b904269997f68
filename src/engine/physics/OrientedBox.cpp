#include "engine/physics/OrientedBox.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Edge pairs closer to parallel than this (squared sine of the angle) give no separating
// axis of their own: the face axes already cover them, and their cross product is noise.
constexpr float kParallelSineSq = 1e-10f;
// A ray component below this runs parallel to a pair of faces.
constexpr float kParallelRay = 1e-12f;

}  // namespace

OrientedBox OrientedBox::FromTransform(const Transform& transform, const Vec3& localCenter,
                                       const Vec3& localSize) {
  // Carry the centre and the three half-edge vectors up the chain, level by level, so the
  // scale of every parent applies along the right directions.
  Vec3 center = localCenter;
  glm::mat3 halfEdges(0.0f);
  for (int i = 0; i < 3; ++i) halfEdges[i][i] = localSize[i] * 0.5f;
  Quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
  for (const Transform* level = &transform; level; level = level->Parent()) {
    const Quat q = level->LocalRotation();
    glm::mat3 placement = glm::mat3_cast(q);
    const Vec3 scale = level->LocalScale();
    for (int i = 0; i < 3; ++i) placement[i] *= scale[i];
    center = placement * center + level->LocalPosition();
    halfEdges = placement * halfEdges;
    rotation = q * rotation;
  }
  OrientedBox box;
  box.center = center;
  const glm::mat3 frame = glm::mat3_cast(glm::normalize(rotation));
  for (int i = 0; i < 3; ++i) {
    box.axes[i] = frame[i];
    box.halfExtents[i] = glm::length(halfEdges[i]);
  }
  return box;
}

Vec3 OrientedBox::BoundsHalfExtents() const {
  Vec3 extents(0.0f);
  for (int i = 0; i < 3; ++i) extents += glm::abs(axes[i]) * halfExtents[i];
  return extents;
}

bool OrientedBox::Contains(const Vec3& point) const {
  const Vec3 offset = point - center;
  for (int i = 0; i < 3; ++i)
    if (std::abs(glm::dot(offset, axes[i])) > halfExtents[i]) return false;
  return true;
}

std::optional<float> OrientedBox::RayEntry(const Ray& ray) const {
  // Slabs in the box's own frame; distances along a unit direction stay world distances.
  const Vec3 offset = ray.origin - center;
  float enter = -INFINITY;
  float exit = INFINITY;
  bool inside = true;
  for (int i = 0; i < 3; ++i) {
    const float start = glm::dot(offset, axes[i]);
    const float step = glm::dot(ray.direction, axes[i]);
    const float half = halfExtents[i];
    inside = inside && std::abs(start) <= half;
    if (std::abs(step) < kParallelRay) {
      if (std::abs(start) > half) return std::nullopt;
      continue;
    }
    float near = (-half - start) / step;
    float far = (half - start) / step;
    if (near > far) std::swap(near, far);
    enter = std::max(enter, near);
    exit = std::min(exit, far);
  }
  if (inside || enter > exit || enter < 0.0f) return std::nullopt;
  return enter;
}

float OrientedBox::Radius(const Vec3& axis) const {
  return halfExtents.x * std::abs(glm::dot(axes[0], axis)) +
         halfExtents.y * std::abs(glm::dot(axes[1], axis)) +
         halfExtents.z * std::abs(glm::dot(axes[2], axis));
}

bool OrientedBox::Overlaps(const OrientedBox& other, float slop) const {
  const Vec3 between = other.center - center;
  // Every quantity below scales with the axis length, so the slop is scaled to match
  // instead of normalising each axis.
  auto separates = [&](const Vec3& axis) {
    const float overlap = Radius(axis) + other.Radius(axis) - std::abs(glm::dot(between, axis));
    return overlap <= 0.0f || overlap * overlap <= slop * slop * glm::dot(axis, axis);
  };
  for (int i = 0; i < 3; ++i)
    if (separates(axes[i]) || separates(other.axes[i])) return false;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      const Vec3 axis = glm::cross(axes[i], other.axes[j]);
      if (glm::dot(axis, axis) > kParallelSineSq && separates(axis)) return false;
    }
  }
  return true;
}

}  // namespace engine
