#pragma once

#include <functional>

#include "engine/base/Math.h"
#include "engine/tween/TweenTrack.h"

namespace engine {

enum class RotateMode {
  // The shortest way from the start rotation to the target rotation.
  Fast,
  // Interpolate the Euler angles themselves, so a target of 900 degrees spins two and a half
  // turns.
  FastBeyond360,
};

// Turns a rotation towards target Euler angles (degrees), in one of the rotate modes.
class RotationTrack : public TweenTrack {
 public:
  using Getter = std::function<Quat()>;
  using Setter = std::function<void(const Quat&)>;

  RotationTrack(Getter getter, Setter setter, Vec3 eulerDegrees, RotateMode mode);

  void Begin(bool relative) override;
  void Apply(float progress, long increments) override;

 private:
  Getter getter_;
  Setter setter_;
  Vec3 target_;
  RotateMode mode_;
  Quat startRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 startEuler_{0.0f};
  Vec3 endEuler_{0.0f};
  // The shortest turn from start to end, as an angle (radians) about an axis in the start
  // rotation's frame.
  Vec3 turnAxis_{0.0f, 1.0f, 0.0f};
  float turnAngle_ = 0.0f;
};

}  // namespace engine
