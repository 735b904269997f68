#pragma once

#include <functional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/tween/TweenTrack.h"

namespace engine {

// Moves a position along straight segments from where it stands when the tween starts
// through every point in turn, at constant speed by length. It changes nothing but the
// position.
class PathTrack : public TweenTrack {
 public:
  using Getter = std::function<Vec3()>;
  using Setter = std::function<void(const Vec3&)>;

  PathTrack(Getter getter, Setter setter, std::vector<Vec3> points);

  void Begin(bool relative) override;
  void Apply(float progress, long increments) override;

 private:
  Vec3 PointAtDistance(float distance) const;

  Getter getter_;
  Setter setter_;
  std::vector<Vec3> points_;
  std::vector<Vec3> route_;       // start position, then the points
  std::vector<float> distances_;  // distance along the route to each route point
};

}  // namespace engine
