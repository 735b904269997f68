#include <gtest/gtest.h>

#include <optional>

#include "game/bot/FlickGesture.h"
#include "game/play/FlickDirection.h"

namespace {

struct AlongCase {
  const char* name;
  CarState axis;
  engine::Vec2 axisShown;  // one unit of the axis, in the flick's direction, on screen
  int sign;
};

class AlongTest : public ::testing::TestWithParam<AlongCase> {};

TEST_P(AlongTest, FollowsTheDrawnAxisAndTheGameLaunchesThatWay) {
  const AlongCase& c = GetParam();
  const engine::Vec2 press{200.0f, 300.0f};
  const float dragPixels = 40.0f;
  const std::optional<FlickGesture> gesture =
      FlickGesture::Along(press, press, press + c.axisShown, dragPixels);
  ASSERT_TRUE(gesture.has_value());
  const engine::Vec2 moved = gesture->drag - gesture->press;
  EXPECT_EQ(gesture->press, press);
  // The game is given the positive axis; the flick's direction is c.sign along it.
  const engine::Vec2 positiveAxis = c.axisShown * static_cast<float>(c.sign);
  EXPECT_EQ(FlickDirection::Of(moved, positiveAxis, c.axis), c.sign);
  EXPECT_NEAR(moved.x * c.axisShown.y - moved.y * c.axisShown.x, 0.0f, 1e-3f);
  EXPECT_NEAR(glm::length(moved), dragPixels, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AlongTest,
    ::testing::Values(AlongCase{"EastShowsLowerRight", CarState::X, {30.0f, -15.0f}, 1},
                      AlongCase{"WestShowsUpperLeft", CarState::X, {-30.0f, 15.0f}, -1},
                      AlongCase{"NorthShowsUpperRight", CarState::Z, {20.0f, 25.0f}, 1},
                      AlongCase{"SouthShowsLowerLeft", CarState::Z, {-20.0f, -25.0f}, -1},
                      // A camera that mirrors or stands the axis upright changes nothing.
                      AlongCase{"MirroredAxis", CarState::X, {-30.0f, -15.0f}, 1},
                      AlongCase{"AxisShownUpright", CarState::X, {0.5f, -30.0f}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FlickGestureTest, AnAxisShownAsAPointLeavesNoGesture) {
  const engine::Vec2 press{200.0f, 300.0f};
  EXPECT_FALSE(FlickGesture::Along(press, press, press, 40.0f).has_value());
}

struct DirectionCase {
  CarState axis;
  engine::Vec2 positiveAxis;
  engine::Vec2 drag;
  int sign;
};

class FlickDirectionTest : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(FlickDirectionTest, TheDragsShareAlongTheDrawnAxisDecides) {
  const DirectionCase& c = GetParam();
  EXPECT_EQ(FlickDirection::Of(c.drag, c.positiveAxis, c.axis), c.sign)
      << c.drag.x << ", " << c.drag.y;
}

// A z car drawn up-right: a drag to the right goes up-right along it even when its y share is
// nothing or against it, which the screen's y alone reads the other way.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlickDirectionTest,
    ::testing::Values(DirectionCase{CarState::Z, {20, 25}, {40, 0}, 1},
                      DirectionCase{CarState::Z, {20, 25}, {40, -5}, 1},
                      DirectionCase{CarState::Z, {20, 25}, {-10, 2}, -1},
                      DirectionCase{CarState::X, {30, -15}, {10, 10}, 1},
                      DirectionCase{CarState::X, {30, -15}, {-10, -10}, -1},
                      // Straight across the drawn axis counts as the negative way.
                      DirectionCase{CarState::X, {30, -15}, {15, 30}, -1},
                      // No axis on screen: the screen component of the car's axis decides.
                      DirectionCase{CarState::X, {0, 0}, {3, -20}, 1},
                      DirectionCase{CarState::Z, {0, 0}, {3, -20}, -1}));

}  // namespace
