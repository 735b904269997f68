#include <gtest/gtest.h>

#include "engine/anim/AnimationCurve.h"

namespace engine {
namespace {

constexpr float kCurveTolerance = 1e-5f;

AnimationCurve Scalar(std::vector<std::pair<float, float>> keys, Interpolation interpolation) {
  std::vector<Keyframe> frames;
  for (auto [time, value] : keys) frames.push_back({time, Vec3(value)});
  return AnimationCurve("", "localPosition", frames, interpolation);
}

struct SampleCase {
  const char* what;
  Interpolation interpolation;
  float time;
  float expected;
};

class CurveSampling : public ::testing::TestWithParam<SampleCase> {};

// Keys 0:0, 1:1, 2:3. The middle key's automatic tangent is the mean of the slopes, 1.5, and
// the end keys are flat, so the Hermite value at 0.5 is 0.5 - 0.125 * 1.5 and at 1.5 is
// 2 + 0.125 * 1.5.
TEST_P(CurveSampling, GivesTheInterpolatedValue) {
  const SampleCase& c = GetParam();
  const AnimationCurve curve = Scalar({{0, 0}, {1, 1}, {2, 3}}, c.interpolation);
  const Vec3 value = curve.Evaluate(c.time);
  EXPECT_NEAR(value.x, c.expected, kCurveTolerance) << c.what;
  EXPECT_EQ(value.x, value.z) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CurveSampling,
    ::testing::Values(SampleCase{"before the first key", Interpolation::Linear, -1.0f, 0.0f},
                      SampleCase{"linear, first segment", Interpolation::Linear, 0.25f, 0.25f},
                      SampleCase{"linear, on a key", Interpolation::Linear, 1.0f, 1.0f},
                      SampleCase{"linear, second segment", Interpolation::Linear, 1.5f, 2.0f},
                      SampleCase{"after the last key", Interpolation::Linear, 5.0f, 3.0f},
                      SampleCase{"smooth, first segment", Interpolation::Smooth, 0.5f, 0.3125f},
                      SampleCase{"smooth, second segment", Interpolation::Smooth, 1.5f, 2.1875f},
                      SampleCase{"smooth, on a key", Interpolation::Smooth, 1.0f, 1.0f},
                      SampleCase{"smooth, at the end", Interpolation::Smooth, 2.0f, 3.0f},
                      SampleCase{"constant holds the earlier key", Interpolation::Constant, 1.9f,
                                 1.0f}));

TEST(AnimationCurveTest, SmoothCurveNeverOvershootsAPeak) {
  // A squash there and back: the peak key's tangent is flat, so no sample passes 1.1.
  const AnimationCurve curve = Scalar({{0, 1}, {0.25f, 1.1f}, {0.5f, 1}}, Interpolation::Smooth);
  for (int i = 0; i <= 100; ++i) {
    const float value = curve.Evaluate(0.5f * i / 100).x;
    EXPECT_LE(value, 1.1f + kCurveTolerance);
    EXPECT_GE(value, 1.0f - kCurveTolerance);
  }
  EXPECT_NEAR(curve.Evaluate(0.125f).x, 1.05f, kCurveTolerance);
}

TEST(AnimationCurveTest, ComponentsAreInterpolatedSeparately) {
  const AnimationCurve curve("", "localScale", {{0, Vec3(1, 1, 1)}, {1, Vec3(3, -1, 1)}},
                             Interpolation::Linear);
  const Vec3 value = curve.Evaluate(0.5f);
  EXPECT_NEAR(value.x, 2.0f, kCurveTolerance);
  EXPECT_NEAR(value.y, 0.0f, kCurveTolerance);
  EXPECT_NEAR(value.z, 1.0f, kCurveTolerance);
}

TEST(AnimationCurveTest, KeysGivenOutOfOrderAreSortedAndEqualTimesJump) {
  const AnimationCurve curve = Scalar({{1, 10}, {0, 0}, {1, 20}, {2, 20}}, Interpolation::Linear);
  EXPECT_NEAR(curve.Evaluate(0.5f).x, 5.0f, kCurveTolerance);
  EXPECT_NEAR(curve.Evaluate(1.0f).x, 20.0f, kCurveTolerance);  // past the jump
  EXPECT_NEAR(curve.Evaluate(0.999f).x, 9.99f, 1e-3f);
}

TEST(AnimationCurveTest, EmptyCurveIsZero) {
  const AnimationCurve curve("", "localPosition", {}, Interpolation::Smooth);
  EXPECT_EQ(curve.Evaluate(1.0f), Vec3(0.0f));
}

}  // namespace
}  // namespace engine
