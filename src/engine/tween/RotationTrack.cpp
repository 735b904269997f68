/*
 * Records the start rotation in Begin and derives each Apply from it, so rounding errors do not
 * build up from frame to frame.
 */
#include "engine/tween/RotationTrack.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

RotationTrack::RotationTrack(Getter getter, Setter setter, Vec3 eulerDegrees, RotateMode mode)
    : getter_(std::move(getter)), setter_(std::move(setter)), target_(eulerDegrees), mode_(mode) {}

void RotationTrack::Begin(bool relative) {
  startRotation_ = getter_();
  startEuler_ = EulerFromQuat(startRotation_);
  endEuler_ = relative ? startEuler_ + target_ : target_;
  if (mode_ != RotateMode::Fast) return;

  // The turn is expressed in the start's own frame, hence Apply multiplies it on the right; a full
  // amount then lands on the end rotation.
  Quat turn = glm::inverse(startRotation_) * QuatFromEuler(endEuler_);
  // q and -q are the same rotation; the one with w >= 0 is the short way round.
  if (turn.w < 0.0f) turn = -turn;
  const Vec3 axis(turn.x, turn.y, turn.z);
  const float sinHalf = glm::length(axis);
  // The vector part's length and w are the sine and cosine of half the angle.
  turnAngle_ = 2.0f * std::atan2(sinHalf, std::clamp(turn.w, -1.0f, 1.0f));
  if (sinHalf > 1e-7f) {
    turnAxis_ = axis / sinHalf;
  } else {
    // Too small a turn has no usable axis, so the existing one stays with a zero angle.
    turnAngle_ = 0.0f;
  }
}

void RotationTrack::Apply(float progress, long increments) {
  const float amount = progress + static_cast<float>(increments);
  if (mode_ == RotateMode::Fast) {
    setter_(startRotation_ * glm::angleAxis(turnAngle_ * amount, turnAxis_));
  } else {
    // From 0 to 90 degrees, progress 0.5 after one increment gives 135.
    setter_(QuatFromEuler(startEuler_ + (endEuler_ - startEuler_) * amount));
  }
}

}  // namespace engine
