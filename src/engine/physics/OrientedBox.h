#pragma once

#include <array>
#include <optional>

#include "engine/base/Math.h"

namespace engine {

class Transform;

// A box in world space: a centre, three orthonormal axes and the half extent along each.
// Colliders hand their volume to the physics in this form.
class OrientedBox {
 public:
  Vec3 center{0.0f};
  std::array<Vec3, 3> axes{Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)};
  Vec3 halfExtents{0.5f};

  // The box of local centre and size placed by a transform and all its parents, scale
  // included. A chain that shears the box (non-uniform scale above a rotation) keeps the
  // box's world rotation and takes the stretched edge lengths.
  static OrientedBox FromTransform(const Transform& transform, const Vec3& localCenter,
                                   const Vec3& localSize);

  // Half extents of the axis-aligned box that encloses this one.
  Vec3 BoundsHalfExtents() const;
  // Inside or on the surface.
  bool Contains(const Vec3& point) const;
  // Distance along the ray to where it enters the box; none when it misses, when the box
  // lies behind the origin, or when the origin is inside the box. The ray's direction must
  // be unit length.
  std::optional<float> RayEntry(const Ray& ray) const;
  // True when the boxes interpenetrate by more than slop along every separating axis, so
  // boxes whose faces merely touch do not overlap.
  bool Overlaps(const OrientedBox& other, float slop) const;

 private:
  // Half the length of this box's shadow on an axis (any length).
  float Radius(const Vec3& axis) const;
};

}  // namespace engine
