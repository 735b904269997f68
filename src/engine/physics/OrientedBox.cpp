#include "engine/physics/OrientedBox.h"

#include <cmath>

#include "engine/physics/WorldPose.h"

namespace engine {
namespace {

// Edge pairs closer to parallel than this (squared sine of the angle) give no separating
// axis of their own: the face axes already cover them, and their cross product is noise.
constexpr float kParallelSineSq = 1e-10f;

}  // namespace

OrientedBox OrientedBox::FromPose(const WorldPose& pose, const Vec3& localCenter,
                                  const Vec3& localSize) {
  OrientedBox box;
  box.center = pose.linear * localCenter + pose.translation;
  const glm::mat3 frame = glm::mat3_cast(glm::normalize(pose.rotation));
  for (int i = 0; i < 3; ++i) {
    box.axes[i] = frame[i];
    box.halfExtents[i] = glm::length(pose.linear[i]) * std::abs(localSize[i]) * 0.5f;
  }
  return box;
}

OrientedBox OrientedBox::FromTransform(const Transform& transform, const Vec3& localCenter,
                                       const Vec3& localSize) {
  return FromPose(WorldPose::Of(transform), localCenter, localSize);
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
  const Vec3 offset = ray.origin - center;
  float start[3], step[3], half[3];
  for (int i = 0; i < 3; ++i) {
    start[i] = glm::dot(offset, axes[i]);
    step[i] = glm::dot(ray.direction, axes[i]);
    half[i] = halfExtents[i];
  }
  const float entry = EntryInFrame(start, step, half);
  if (entry == kNoEntry) return std::nullopt;
  return entry;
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
