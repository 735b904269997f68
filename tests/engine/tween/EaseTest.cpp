/*
 * Tests EaseValue as a plain function from an ease and a progress to a value. Some checks hold for
 * whole families, such as the ends, the symmetry and the range, and run over lists of eases;
 * others compare single points with values worked out by hand. Failures name the ease by its
 * number in the enum.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

// The tests of the ends and of the range loop over this table, so a new ease is covered by them
// only once it is entered here.
constexpr Ease kAllEases[] = {
    Ease::Linear,      Ease::InSine,     Ease::OutSine,      Ease::InOutSine, Ease::InQuad,
    Ease::OutQuad,     Ease::InOutQuad,  Ease::InCubic,      Ease::OutCubic,  Ease::InOutCubic,
    Ease::InQuart,     Ease::OutQuart,   Ease::InOutQuart,   Ease::InQuint,   Ease::OutQuint,
    Ease::InOutQuint,  Ease::InExpo,     Ease::OutExpo,      Ease::InOutExpo, Ease::InCirc,
    Ease::OutCirc,     Ease::InOutCirc,  Ease::InBack,       Ease::OutBack,   Ease::InOutBack,
    Ease::InElastic,   Ease::OutElastic, Ease::InOutElastic, Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(EaseTest, EveryEaseRunsFromZeroToOne) {
  for (Ease ease : kAllEases) {
    SCOPED_TRACE(static_cast<int>(ease));
    // The tolerance is wide enough for an exponential curve that stops 1/1024, about 0.00098,
    // short of its end.
    EXPECT_NEAR(EaseValue(ease, 0.0f), 0.0f, 1e-3f);
    EXPECT_NEAR(EaseValue(ease, 1.0f), 1.0f, 1e-3f);
    // Progress outside the tween's span is held at its ends.
    EXPECT_NEAR(EaseValue(ease, -0.5f), 0.0f, 1e-3f);
    EXPECT_NEAR(EaseValue(ease, 1.5f), 1.0f, 1e-3f);
  }
}

// Turning the curve half round about (0.5, 0.5) must leave it unchanged. For InOutQuad, 0.25 gives
// 0.125 and 0.75 gives 0.875, which add up to 1.
TEST(EaseTest, InOutEasesAreSymmetricAboutTheMiddle) {
  for (Ease ease : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutBack,
                    Ease::InOutElastic, Ease::InOutBounce, Ease::InOutExpo, Ease::InOutCirc}) {
    SCOPED_TRACE(static_cast<int>(ease));
    EXPECT_NEAR(EaseValue(ease, 0.5f), 0.5f, 1e-5f);
    for (float t : {0.1f, 0.3f, 0.45f})
      EXPECT_NEAR(EaseValue(ease, t) + EaseValue(ease, 1.0f - t), 1.0f, 1e-5f);
  }
}

struct EasePoint {
  Ease ease;
  float t;
  float expected;
};

TEST(EaseTest, KnownValues) {
  // The points tie the in and out forms together, as out(t) = 1 - in(1 - t): InBounce at 0.5 is 1
  // - 0.765625 = 0.234375. OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
  const EasePoint points[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::OutQuad, 0.25f, 0.4375f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
      {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
      {Ease::InOutSine, 0.25f, (1.0f - std::sqrt(0.5f)) / 2.0f},
      // Back pulls past the ends by the customary overshoot of 1.70158.
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::OutBounce, 1.0f / 2.75f, 1.0f},  // the first bounce touches the end
      {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::OutElastic, 0.1f, 1.25f},
      {Ease::OutExpo, 0.5f, 1.0f - 1.0f / 32.0f},
  };
  for (const EasePoint& p : points) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(p.ease) << " at " << p.t);
    EXPECT_NEAR(EaseValue(p.ease, p.t), p.expected, 1e-5f);
  }
}

TEST(EaseTest, OvershootingEasesLeaveTheRangeOthersDoNot) {
  for (Ease ease : kAllEases) {
    // Starting from 0 and 1 means that a curve within the range leaves both untouched.
    float low = 0.0f, high = 1.0f;
    for (int i = 0; i <= 1000; ++i) {
      const float v = EaseValue(ease, i / 1000.0f);
      low = std::min(low, v);
      high = std::max(high, v);
    }
    // An ease that overshoots has to be listed here, because the comparison below fails both for
    // an unexpected overshoot and for a missing one. The margin of 1e-4 keeps rounding from
    // counting as one.
    const bool overshoots = ease == Ease::InBack || ease == Ease::OutBack ||
                            ease == Ease::InOutBack || ease == Ease::InElastic ||
                            ease == Ease::OutElastic || ease == Ease::InOutElastic;
    SCOPED_TRACE(static_cast<int>(ease));
    EXPECT_EQ(overshoots, low < -1e-4f || high > 1.0f + 1e-4f);
  }
}

}  // namespace
}  // namespace engine
