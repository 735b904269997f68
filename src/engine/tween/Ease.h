#pragma once

namespace engine {

// The shape of a tween's progress over its duration, in the usual easing families.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// Eased progress for linear progress t in [0, 1]: 0 at 0 and 1 at 1. The Back and Elastic
// families overshoot in between, so callers must not assume the result stays in [0, 1].
float EaseValue(Ease ease, float t);

}  // namespace engine
