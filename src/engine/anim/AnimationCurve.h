#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

struct Keyframe {
  float time = 0.0f;
  Vec3 value{0.0f};
};

enum class Interpolation {
  Constant,  // holds each key's value until the next key
  Linear,
  // Cubic Hermite with automatic tangents: the mean of the neighbouring slopes, flat at the
  // first and last key and at a key where the curve turns, so it never overshoots its keys.
  Smooth,
};

// The keyframed values of one property of one object, relative to the animation player's
// object: path "" is the player's own object, "Body/Wheel" a descendant.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are kept in time order (equal times keep their given order: a jump).
  AnimationCurve(std::string path, std::string property, std::vector<Keyframe> keys,
                 Interpolation interpolation = Interpolation::Smooth);

  const std::string& path() const { return path_; }
  const std::string& property() const { return property_; }
  Interpolation interpolation() const { return interpolation_; }
  const std::vector<Keyframe>& keys() const { return keys_; }

  // The value at a time; before the first key the first value, after the last the last.
  // A curve without keys is zero.
  Vec3 Evaluate(float time) const;

 private:
  void ComputeTangents();
  // s: the fraction of the segment passed, 0 to 1.
  Vec3 Hermite(size_t segment, float s) const;

  std::string path_;
  std::string property_;
  std::vector<Keyframe> keys_;
  std::vector<Vec3> tangents_;  // slope per second at each key, for Smooth
  Interpolation interpolation_ = Interpolation::Smooth;
};

}  // namespace engine
