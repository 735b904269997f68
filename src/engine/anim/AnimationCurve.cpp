/*
 * Turns a list of keys into a value at a given time. The constructor sorts the keys and derives a
 * tangent for each; Evaluate then finds the segment around the time by binary search and blends
 * its two keys, through Hermite for smooth curves. Tangents are computed once, from the sorted
 * keys, so tangents_ and keys_ keep the same length and share indices.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace engine {
namespace {

// Keys at equal times give a zero slope instead of a division by zero, which in turn makes the
// tangents on both sides of a jump flat.
Vec3 Slope(const Keyframe& from, const Keyframe& to) {
  const float span = to.time - from.time;
  return span > 0.0f ? (to.value - from.value) / span : Vec3(0.0f);
}

// Per component: flat where the curve turns or stalls, else the mean of the two slopes.
Vec3 AutoTangent(const Vec3& before, const Vec3& after) {
  Vec3 tangent(0.0f);
  for (int i = 0; i < 3; ++i)
    if (before[i] * after[i] > 0.0f) tangent[i] = 0.5f * (before[i] + after[i]);
  return tangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::string path, std::string property, std::vector<Keyframe> keys,
                               Interpolation interpolation)
    : path_(std::move(path)),
      property_(std::move(property)),
      keys_(std::move(keys)),
      interpolation_(interpolation) {
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  ComputeTangents();
}

void AnimationCurve::ComputeTangents() {
  tangents_.assign(keys_.size(), Vec3(0.0f));
  // The end keys keep their zero tangent. Writing i + 1 < size avoids the unsigned wrap that size
  // - 1 would have without keys.
  for (size_t i = 1; i + 1 < keys_.size(); ++i)
    tangents_[i] = AutoTangent(Slope(keys_[i - 1], keys_[i]), Slope(keys_[i], keys_[i + 1]));
}

Vec3 AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return Vec3(0.0f);
  if (time < keys_.front().time) return keys_.front().value;
  // The first key later than time closes the segment; at or past the last key, hold it.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  if (next == keys_.end()) return keys_.back().value;
  const size_t segment = static_cast<size_t>(next - keys_.begin()) - 1;
  const Keyframe& from = keys_[segment];
  const Keyframe& to = *next;
  // The search guarantees from.time <= time < to.time, so the divisor is positive even when other
  // keys share a time.
  const float s = (time - from.time) / (to.time - from.time);
  switch (interpolation_) {
    case Interpolation::Constant:
      return from.value;
    case Interpolation::Linear:
      return glm::mix(from.value, to.value, s);
    case Interpolation::Smooth:
      return Hermite(segment, s);
  }
  return from.value;
}

Vec3 AnimationCurve::Hermite(size_t segment, float s) const {
  const Keyframe& from = keys_[segment];
  const Keyframe& to = keys_[segment + 1];
  const float span = to.time - from.time;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  // Tangents are per second but s runs from 0 to 1, hence the factor span. With flat tangents,
  // values 0 and 10 give 1.5625 at s = 0.25 and 5 at s = 0.5.
  return h00 * from.value + h10 * span * tangents_[segment] + h01 * to.value +
         h11 * span * tangents_[segment + 1];
}

}  // namespace engine
