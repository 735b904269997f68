#pragma once

#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/base/Math.h"

namespace engine {

class Transform;
struct WorldPose;

// A box in world space: a centre, three orthonormal axes and the half extent along each.
class OrientedBox {
 public:
  static constexpr float kNoEntry = std::numeric_limits<float>::infinity();

  Vec3 center{0.0f};
  std::array<Vec3, 3> axes{Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)};
  Vec3 halfExtents{0.5f};

  // The box of local centre and size placed by a pose, scale included. A pose that shears
  // the box (non-uniform scale above a rotation) keeps the box's world rotation and takes
  // the stretched edge lengths.
  static OrientedBox FromPose(const WorldPose& pose, const Vec3& localCenter,
                              const Vec3& localSize);
  static OrientedBox FromTransform(const Transform& transform, const Vec3& localCenter,
                                   const Vec3& localSize);

  // Half extents of the axis-aligned box that encloses this one.
  Vec3 BoundsHalfExtents() const;
  // Inside or on the surface.
  bool Contains(const Vec3& point) const;
  // Distance along the ray (unit direction) to where it enters the box. None when it misses,
  // when the box lies behind, when the ray only runs along the surface, or when the origin
  // is inside the box (on the surface counts as inside).
  std::optional<float> RayEntry(const Ray& ray) const;
  // True when the boxes interpenetrate by more than slop along every separating axis, so
  // boxes whose faces merely touch do not overlap.
  bool Overlaps(const OrientedBox& other, float slop) const;

  // The entry rule of RayEntry for a ray already expressed in a box's frame: for each axis,
  // the origin's offset from the centre, the direction's component and the half extent.
  // kNoEntry when there is no entry. Branch-free, so that loops over many boxes vectorise.
  static float EntryInFrame(const float start[3], const float step[3], const float half[3]) {
    float enter = 0.0f;  // the origin is outside, so any entry ahead lies beyond zero
    float exit = kNoEntry;
    float excess = -kNoEntry;  // how far the origin lies outside the box, at most
    ClipToSlab(start[0], step[0], half[0], enter, exit, excess);
    ClipToSlab(start[1], step[1], half[1], enter, exit, excess);
    ClipToSlab(start[2], step[2], half[2], enter, exit, excess);
    return ((excess > 0.0f) & (enter < exit)) ? enter : kNoEntry;
  }

 private:
  static constexpr float kParallelRay = 1e-12f;

  // Minimum, maximum and one select, with no early exit, so that loops over many boxes
  // vectorise. A step of zero divides to infinities, which give the right slab bounds as
  // they stand, except on a face plane itself (0 x infinity): a ray parallel to a pair of
  // faces is kept only while strictly between them.
  static void ClipToSlab(float start, float step, float half, float& enter, float& exit,
                         float& excess) {
    const float gap = std::abs(start) - half;
    excess = gap > excess ? gap : excess;
    const float inverse = 1.0f / step;
    const float toLow = (-half - start) * inverse;
    const float toHigh = (half - start) * inverse;
    const float near = toLow < toHigh ? toLow : toHigh;
    const float far = toLow < toHigh ? toHigh : toLow;
    const bool blocked = (std::abs(step) < kParallelRay) & (gap >= 0.0f);
    enter = near > enter ? near : enter;
    exit = far < exit ? far : exit;
    exit = blocked ? -kNoEntry : exit;
  }

  // Half the length of this box's shadow on an axis (any length).
  float Radius(const Vec3& axis) const;
};

}  // namespace engine
