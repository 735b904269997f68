/*
 * Maps linear progress to eased progress with closed-form curves, picked by one switch. EaseValue
 * clamps its input first, so the helpers work on 0 to 1. In-out forms are built from the in form
 * by InOut, except sine and elastic, which have formulas of their own.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
// With this value InBack dips to about -0.2, which InOut halves to -0.1, the same depth InBack
// reaches with kBackOvershoot.
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
// Multiplies a term in 10 * t, so one full wave takes 3 of those units, or 0.3 of the duration.
constexpr float kElasticPeriod = 2.0f * kPi / 3.0f;
constexpr float kElasticInOutPeriod = 2.0f * kPi / 4.5f;

// Four arcs of equal curvature that meet at height 1. Since n is d squared, the first reaches 1
// exactly at t = 1 / d.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    // Re-centres t on the low point of this arc, whose height is the constant added below; the
    // later arcs do the same with 0.9375 and 0.984375.
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// The in-out form of a family from its in form: the first half eases in, the second half is
// the mirror image.
template <class In>
float InOut(float t, In in) {
  // For a squared in form, t = 0.75 gives 1 - 0.25 / 2 = 0.875.
  return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
}

float InPower(float t, int power) {
  return std::pow(t, static_cast<float>(power));
}
float OutPower(float t, int power) {
  return 1.0f - std::pow(1.0f - t, static_cast<float>(power));
}

float InExpo(float t) {
  // The power alone would give about 0.001 at t = 0, so the start is pinned to 0; OutExpo pins its
  // end likewise.
  return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
}
float OutExpo(float t) {
  return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
}
float InCirc(float t) {
  // The max keeps the root's argument from going negative, which would yield NaN.
  return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
}
float OutCirc(float t) {
  return std::sqrt(std::max(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f)));
}
float InBack(float t, float s) {
  // Negative while t is below s / (s + 1), about 0.63 for kBackOvershoot, which makes the pull
  // back before the move.
  return t * t * ((s + 1.0f) * t - s);
}
float OutBack(float t) {
  return 1.0f - InBack(1.0f - t, kBackOvershoot);
}

float InElastic(float t) {
  // The ends are returned exactly, because the fading wave does not reach zero by itself.
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElasticPeriod);
}
float OutElastic(float t) {
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * kElasticPeriod) + 1.0f;
}
float InOutElastic(float t) {
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  const float wave = std::sin((20.0f * t - 11.125f) * kElasticInOutPeriod);
  // At t = 0.5 the wave is -1, so both halves give 0.5 and join without a jump.
  if (t < 0.5f) return -std::pow(2.0f, 20.0f * t - 10.0f) * wave / 2.0f;
  return std::pow(2.0f, -20.0f * t + 10.0f) * wave / 2.0f + 1.0f;
}

}  // namespace

float EaseValue(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // The out form flipped in both time and value.
  const auto inBounce = [](float x) { return 1.0f - OutBounce(1.0f - x); };
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine:
      return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine:
      return (1.0f - std::cos(t * kPi)) / 2.0f;
    case Ease::InQuad:
      return InPower(t, 2);
    case Ease::OutQuad:
      return OutPower(t, 2);
    case Ease::InOutQuad:
      return InOut(t, [](float x) { return InPower(x, 2); });
    case Ease::InCubic:
      return InPower(t, 3);
    case Ease::OutCubic:
      return OutPower(t, 3);
    case Ease::InOutCubic:
      return InOut(t, [](float x) { return InPower(x, 3); });
    case Ease::InQuart:
      return InPower(t, 4);
    case Ease::OutQuart:
      return OutPower(t, 4);
    case Ease::InOutQuart:
      return InOut(t, [](float x) { return InPower(x, 4); });
    case Ease::InQuint:
      return InPower(t, 5);
    case Ease::OutQuint:
      return OutPower(t, 5);
    case Ease::InOutQuint:
      return InOut(t, [](float x) { return InPower(x, 5); });
    case Ease::InExpo:
      return InExpo(t);
    case Ease::OutExpo:
      return OutExpo(t);
    case Ease::InOutExpo:
      return InOut(t, InExpo);
    case Ease::InCirc:
      return InCirc(t);
    case Ease::OutCirc:
      return OutCirc(t);
    case Ease::InOutCirc:
      return InOut(t, InCirc);
    case Ease::InBack:
      return InBack(t, kBackOvershoot);
    case Ease::OutBack:
      return OutBack(t);
    case Ease::InOutBack:
      return InOut(t, [](float x) { return InBack(x, kBackInOutOvershoot); });
    case Ease::InElastic:
      return InElastic(t);
    case Ease::OutElastic:
      return OutElastic(t);
    case Ease::InOutElastic:
      return InOutElastic(t);
    case Ease::InBounce:
      return inBounce(t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOut(t, inBounce);
  }
  // Reached only by a value outside the enumerators, which then acts as linear.
  return t;
}

}  // namespace engine
