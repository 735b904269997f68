#include <gtest/gtest.h>

#include <algorithm>

#include "LotScenario.h"
#include "game/play/Car.h"
#include "game/play/Woman.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// A (an X car) stands west of her walk, which crosses its lane at rows 3 and 4.
const std::vector<std::string> kCrossing = {
    "#.........#",  //
    "......*....",  //
    "......*....",  //
    "AAA...*....",  //
    "AAA...*....",  //
    "......*....",  //
    "......*....",  //
    "#.........#",
};

// A slides east over the top of her walk and stops against the obstacle beyond it, covering
// her two top waypoints.
const std::vector<std::string> kParkedOnTheWalk = {
    "#.........#",  //
    "AAA..*..#..",  //
    "AAA..*.....",  //
    ".....*.....",  //
    ".....*.....",  //
    ".....*.....",  //
    ".....*.....",  //
    ".....*.....",  //
    ".....*.....",  //
    "#.........#",
};

constexpr Vec2 kEast{20.0f, -10.0f};
constexpr Vec2 kWest{-20.0f, 10.0f};

TEST_F(LotScenario, CarRunningIntoThePedestrianFailsTheLevelOnce) {
  Load(kCrossing);
  Woman* woman = Pedestrian();
  ASSERT_NE(woman, nullptr);
  Car& car = CarAt(0);
  // Wait until she stands in the car's lane, then send the car at her.
  ASSERT_TRUE(game->RunUntil(
      [&] {
        return std::abs(woman->transform().Position().z - car.transform().Position().z) < 0.6f;
      },
      6.0f));
  Flick(car, kEast);
  ASSERT_TRUE(game->RunUntil([&] { return IsOnTop(UIPanelType::LOSE_PAGE); }, 1.0f));
  EXPECT_FALSE(car.canMove);
  EXPECT_FALSE(car.ifPlayAnimation);
  EXPECT_EQ(PlayedCount("fail"), 1u);
  EXPECT_EQ(PlayedCount("woman"), 1u);
  EXPECT_EQ(EventCount("level_fail"), 1);
  EXPECT_EQ(LastEventValue("level_fail"), "1");
  // The car's body is thrown up while the car stays where it stopped.
  const Vec3 stoppedAt = car.transform().Position();
  game->RunSeconds(3.1f);
  EXPECT_NEAR(car.Body()->transform().LocalPosition().y, 25.0f, 1e-3f);
  EXPECT_TRUE(engine::ApproxEqual(car.transform().Position(), stoppedAt));
  // She walks on round the car, and the one accident is reported once.
  game->RunSeconds(4.0f);
  EXPECT_EQ(EventCount("level_fail"), 1);
  EXPECT_EQ(PlayedCount("fail"), 1u);
}

TEST_F(LotScenario, PedestrianWaitsWhileACarStandsOnHerNextWaypoint) {
  Load(kParkedOnTheWalk);
  Woman* woman = Pedestrian();
  ASSERT_NE(woman, nullptr);
  Car& car = CarAt(0);
  ASSERT_EQ(woman->posList.size(), 8u);
  const float lastFree = woman->posList[5].z;  // the row below the car
  Flick(car, kEast);
  game->RunSeconds(1.0f);
  ASSERT_FALSE(car.canMove);
  ASSERT_LT(std::abs(car.transform().Position().z - woman->posList[6].z), 1.0f);

  float highest = -1e9f;
  for (int frame = 0; frame < 9 * 60; ++frame) {
    game->RunFrames(1);
    highest = std::max(highest, woman->transform().Position().z);
  }
  EXPECT_NEAR(highest, lastFree, 1e-3f) << "she walked up to the car and no further";
  EXPECT_FALSE(IsOnTop(UIPanelType::LOSE_PAGE));

  Flick(car, kWest);
  EXPECT_TRUE(game->RunUntil(
      [&] { return woman->transform().Position().z > woman->posList[6].z - 1e-3f; }, 3.0f))
      << "once the car has gone she steps on";
}

}  // namespace
