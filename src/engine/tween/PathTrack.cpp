/*
 * Turns progress into a distance along a polyline and writes the position found there. Begin must
 * run before Apply, as it fills route_ and distances_, which match index for index.
 */
#include "engine/tween/PathTrack.h"

#include <algorithm>
#include <utility>

namespace engine {

PathTrack::PathTrack(Getter getter, Setter setter, std::vector<Vec3> points)
    : getter_(std::move(getter)), setter_(std::move(setter)), points_(std::move(points)) {}

void PathTrack::Begin(bool relative) {
  const Vec3 start = getter_();
  route_.assign(1, start);
  distances_.assign(1, 0.0f);
  for (const Vec3& p : points_) {
    // Relative points are all offsets from the start, not from the point before.
    const Vec3 next = relative ? start + p : p;
    distances_.push_back(distances_.back() + glm::distance(route_.back(), next));
    route_.push_back(next);
  }
}

Vec3 PathTrack::PointAtDistance(float distance) const {
  // Finds the first route point beyond the distance. With distances 0, 3 and 7, a distance of 5
  // gives i = 2 and along = 0.5.
  const auto after = std::upper_bound(distances_.begin(), distances_.end(), distance);
  if (after == distances_.end()) return route_.back();
  if (after == distances_.begin()) return route_.front();
  const size_t i = static_cast<size_t>(after - distances_.begin());
  const float length = distances_[i] - distances_[i - 1];
  const float along = length > 0.0f ? (distance - distances_[i - 1]) / length : 1.0f;
  return glm::mix(route_[i - 1], route_[i], along);
}

void PathTrack::Apply(float progress, long increments) {
  // Overshooting eases stop at the ends: a path has no direction to carry on in.
  const float distance = std::clamp(progress, 0.0f, 1.0f) * distances_.back();
  // Each increment adds the whole start-to-end offset, so a repeat begins where the last one
  // ended.
  const Vec3 shift = (route_.back() - route_.front()) * static_cast<float>(increments);
  setter_(PointAtDistance(distance) + shift);
}

}  // namespace engine
