/*
 * Checks how a walker's next waypoints are forecast: first the single step that turns at the ends,
 * then the set reachable within a given time. Between2And3 supplies the mid-walk state that the
 * timed cases vary.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "game/bot/WalkForecast.h"

namespace {

using ::testing::UnorderedElementsAreArray;

TEST(WalkForecastTest, StepsBackAndForthTurningAtTheEnds) {
  const struct {
    int waypoints;
    std::vector<int> walk;
  } cases[] = {
      {2, {1, 0, 1, 0, 1}},
      {3, {1, 2, 1, 0, 1, 2}},
      {4, {1, 2, 3, 2, 1, 0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.waypoints);
    int at = 0;
    // NextWaypoint updates the direction through this variable, so it must live across the steps:
    // with 3 waypoints the walk goes 1, 2, then turns to 1, 0.
    bool adding = true;
    std::vector<int> walked;
    for (size_t k = 0; k < c.walk.size(); ++k) {
      at = WalkForecast::NextWaypoint(at, adding, c.waypoints);
      walked.push_back(at);
    }
    EXPECT_EQ(walked, c.walk);
  }
}

// She stands on waypoint 2 of 0..4, heading on to 3 (she left 2 for 3 and is between).
WalkForecast::Walker Between2And3(float moveTime) {
  WalkForecast::Walker walker;
  walker.waypoints = 5;
  walker.lastIndex = 2;
  walker.nowIndex = 3;
  walker.isAddIndex = true;
  walker.moveTime = moveTime;
  walker.standing = {2, 3};
  return walker;
}

TEST(WalkForecastTest, ListsTheWaypointsSheCanReachInTheTimeGiven) {
  const struct {
    const char* name;
    float moveTime;
    float seconds;
    std::vector<int> reach;
  } cases[] = {
      {"before her next step", 0.2f, 0.7f, {2, 3}},
      {"her next step begins in time", 0.2f, 0.8f, {2, 3, 4}},
      {"two steps: turns at the end", 0.5f, 1.6f, {2, 3, 4}},
      {"three steps: back past where she was", 0.5f, 2.5f, {2, 3, 4}},
      {"four steps", 0.5f, 3.5f, {1, 2, 3, 4}},
      {"a step already due", 1.2f, 0.0f, {2, 3, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Order is free, but a waypoint listed twice would fail the match.
    EXPECT_THAT(WalkForecast::Within(Between2And3(c.moveTime), c.seconds),
                UnorderedElementsAreArray(c.reach));
  }
}

TEST(WalkForecastTest, WaitingForACarSheStillCountsAsAboutToStep) {
  // Held back before waypoint 3: her component heads for the waypoint she stands on again.
  WalkForecast::Walker walker = Between2And3(0.9f);
  // isAddIndex stays true, so the step due at 0.9 + 0.2 = 1.1 leads from 2 to 3 and no further.
  walker.nowIndex = 2;
  walker.standing = {2};
  EXPECT_THAT(WalkForecast::Within(walker, 0.2f), UnorderedElementsAreArray({2, 3}));
}

TEST(WalkForecastTest, ASingleWaypointIsNoWalk) {
  WalkForecast::Walker walker;
  walker.waypoints = 1;
  walker.standing = {0};
  // However long the time, the result stays the waypoint she stands on; with no waypoints it is
  // empty.
  EXPECT_THAT(WalkForecast::Within(walker, 10.0f), UnorderedElementsAreArray({0}));
  walker.waypoints = 0;
  walker.standing.clear();
  EXPECT_TRUE(WalkForecast::Within(walker, 10.0f).empty());
}

}  // namespace
