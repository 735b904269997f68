#include <gtest/gtest.h>

#include <optional>

#include "game/bot/FlickGesture.h"

namespace {

struct LaunchCase {
  CarState axis;
  engine::Vec2 moved;
  int sign;
};

class LaunchSignTest : public ::testing::TestWithParam<LaunchCase> {};

TEST_P(LaunchSignTest, ReadsThePointerAsTheGameDoes) {
  const LaunchCase& c = GetParam();
  EXPECT_EQ(FlickGesture::LaunchSign(c.axis, c.moved), c.sign);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LaunchSignTest,
    ::testing::Values(LaunchCase{CarState::X, {1.0f, 0.0f}, 0},   // one pixel: no launch
                      LaunchCase{CarState::X, {1.01f, 0.0f}, 1},  // just past it
                      LaunchCase{CarState::X, {0.0f, 5.0f}, -1},  // across the axis
                      LaunchCase{CarState::Z, {5.0f, 0.0f}, -1},  // across the axis
                      LaunchCase{CarState::Z, {3.0f, 0.5f}, 1},   // only y counts
                      LaunchCase{CarState::X, {-3.0f, 20.0f}, -1}));

struct AlongCase {
  const char* name;
  CarState axis;
  engine::Vec2 axisShown;  // one unit of the axis, in the flick's direction, on screen
  int sign;
  bool drawn;
};

class AlongTest : public ::testing::TestWithParam<AlongCase> {};

TEST_P(AlongTest, FollowsTheAxisOnlyWhereTheGameReadsItThatWay) {
  const AlongCase& c = GetParam();
  const engine::Vec2 press{200.0f, 300.0f};
  const std::optional<FlickGesture> gesture =
      FlickGesture::Along(press, press, press + c.axisShown, c.axis, c.sign);
  ASSERT_EQ(gesture.has_value(), c.drawn);
  if (!gesture) return;
  const engine::Vec2 moved = gesture->drag - gesture->press;
  EXPECT_EQ(gesture->press, press);
  EXPECT_EQ(FlickGesture::LaunchSign(c.axis, moved), c.sign);
  // Along the drawn axis, not just along the component the game reads.
  EXPECT_NEAR(moved.x * c.axisShown.y - moved.y * c.axisShown.x, 0.0f, 1e-3f);
  EXPECT_NEAR(glm::length(moved), FlickGesture::kDragPixels, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AlongTest,
    ::testing::Values(AlongCase{"EastShowsLowerRight", CarState::X, {30.0f, -15.0f}, 1, true},
                      AlongCase{"WestShowsUpperLeft", CarState::X, {-30.0f, 15.0f}, -1, true},
                      AlongCase{"NorthShowsUpperRight", CarState::Z, {20.0f, 25.0f}, 1, true},
                      AlongCase{"SouthShowsLowerLeft", CarState::Z, {-20.0f, -25.0f}, -1, true},
                      // Read by the other screen component, the drag would launch it back.
                      AlongCase{"MirroredAxis", CarState::X, {-30.0f, -15.0f}, 1, false},
                      // Almost all of the drag would fall on the component the game ignores.
                      AlongCase{"AxisShownUpright", CarState::X, {0.5f, -30.0f}, 1, false},
                      AlongCase{"AxisShownAsAPoint", CarState::Z, {0.0f, 0.0f}, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
