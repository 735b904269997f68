#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "LotScenario.h"
#include "game/core/GameManager.h"
#include "game/level/LoadScene.h"
#include "game/play/Car.h"
#include "game/play/Road.h"
#include "game/play/RoadManager.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// Two Z cars side by side under the top side of the road. B (car 0) is the eastern one.
const std::vector<std::string> kTwoAbreast = {
    "#........#",  //
    "..........",  //
    ".AA.BB....",  //
    ".AA.BB....",  //
    "..........",  //
    "..........",  //
    "..........",  //
    "#........#",
};

// One Z car that only has to be flicked up.
const std::vector<std::string> kOneCar = {
    "#......#",  //
    "........",  //
    "...AA...",  //
    "...AA...",  //
    "........",  //
    "#......#",
};

constexpr Vec2 kUp{10.0f, 20.0f};  // +z on screen

struct Sample {
  Vec3 position;
  float heading;
};

int NearestSegment(const Vec3& p) {
  int best = 0;
  float bestDistance = 1e9f;
  for (int i = 0; i < RoadManager::kRoadCount; ++i) {
    Vec3 c = RoadManager::Instance->roads[i]->transform().Position();
    float d = glm::distance(Vec2(p.x, p.z), Vec2(c.x, c.z));
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

class RoadScenario : public LotScenario {
 protected:
  // Runs until the car has passed, sampling it every frame while it drives.
  std::vector<Sample> DriveOf(Car& car, float maxSeconds) {
    std::vector<Sample> samples;
    for (float t = 0.0f; t < maxSeconds && !car.isPass; t += 1.0f / 60.0f) {
      game->RunFrames(1);
      if (car.moveInRoad && !car.isPass)
        samples.push_back({car.transform().Position(), car.transform().EulerAngles().y});
    }
    return samples;
  }
};

TEST_F(RoadScenario, SecondCarWaitsForTheSpacingThenBothDriveClockwiseAndAreCountedOut) {
  Load(kTwoAbreast);
  Car& east = CarAt(0);
  Car& west = CarAt(1);
  Flick(west, kUp);
  Flick(east, kUp);
  ASSERT_TRUE(game->RunUntil([&] { return west.isInRoad && east.isInRoad; }, 1.0f));
  EXPECT_TRUE(west.moveInRoad) << "the first to arrive drives at once";
  EXPECT_FALSE(east.moveInRoad) << "its drive time is too close to the first car's";
  const float spacing = RoadManager::Instance->speed * 0.125f;
  EXPECT_LT(std::abs(east.roadProgress - west.roadProgress), spacing);

  // It honks once shortly after, then waits until the gap has grown to the spacing.
  game->RunSeconds(0.1f);
  EXPECT_EQ(PlayedCount("carHorn"), 1u);
  float gapWhenStarted = 0.0f;
  ASSERT_TRUE(game->RunUntil(
      [&] {
        gapWhenStarted = std::abs(east.roadProgress - west.roadProgress);
        return east.moveInRoad;
      },
      3.0f));
  EXPECT_GE(gapWhenStarted, spacing - 1.0f / 60.0f);
  EXPECT_LT(gapWhenStarted, spacing + 1.0f / 30.0f);

  std::vector<Sample> samples = DriveOf(east, 10.0f);
  ASSERT_TRUE(east.isPass);
  ASSERT_GT(samples.size(), 30u);
  // Clockwise: the segment it is over only ever goes on in driving order, up to the exit.
  int last = NearestSegment(samples.front().position);
  for (const Sample& s : samples) {
    int now = NearestSegment(s.position);
    EXPECT_GE(now, last);
    last = std::max(last, now);
  }
  EXPECT_EQ(last, 8);
  // 25 units a second on the straight stretches.
  std::vector<float> steps;
  for (size_t i = 1; i < samples.size(); ++i)
    steps.push_back(glm::distance(samples[i - 1].position, samples[i].position));
  std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
  EXPECT_NEAR(steps[steps.size() / 2] * 60.0f, 25.0f, 0.25f);
  // It turned to the heading of the east, bottom and west sides. (Its stretch of the top
  // side is shorter than the 0.3 s a turn takes.)
  for (float heading : {-90.0f, 0.0f, 90.0f}) {
    bool reached = std::any_of(samples.begin(), samples.end(), [&](const Sample& s) {
      return std::abs(engine::DeltaAngle(s.heading, heading)) < 0.5f;
    });
    EXPECT_TRUE(reached) << "heading " << heading;
  }
  EXPECT_TRUE(west.isPass);
}

TEST_F(RoadScenario, LastCarOutAdvancesLevelAndKeyAndOpensTheWinScreenAfterThePause) {
  Load(kOneCar);
  Car& car = CarAt(0);
  const PlayData before = SavedData();
  Flick(car, kUp);
  ASSERT_TRUE(game->RunUntil([&] { return car.isPass; }, 10.0f));
  // Counted out: the progress is saved at once.
  PlayData after = SavedData();
  EXPECT_EQ(after.Level(), before.Level() + 1);
  EXPECT_EQ(after.Key(), before.Key() + 1);
  EXPECT_EQ(LastEventValue("Level_out"), std::to_string(before.Level()));
  EXPECT_EQ(PlayedCount("confetti"), 1u);
  game->RunSeconds(1.9f);
  EXPECT_TRUE(IsOnTop(UIPanelType::HOME_PAGE));
  EXPECT_EQ(PlayedCount("win"), 0u);
  game->RunSeconds(0.2f);
  EXPECT_TRUE(IsOnTop(UIPanelType::WIN_PAGE));
  EXPECT_EQ(PlayedCount("win"), 1u);
}

TEST_F(RoadScenario, ThirdKeyOpensTheTreasureScreenInstead) {
  GameManager::Instance->data.Key(2);
  Load(kOneCar);
  Car& car = CarAt(0);
  Flick(car, kUp);
  ASSERT_TRUE(game->RunUntil([&] { return car.isPass; }, 10.0f));
  EXPECT_EQ(SavedData().Key(), 3);
  game->RunSeconds(2.1f);
  EXPECT_TRUE(IsOnTop(UIPanelType::TREASURE_PAGE));
}

TEST_F(RoadScenario, EveryFifthLevelOpensTheSkinScreenAtOnce) {
  GameManager::Instance->data.Level(4);
  Load(kOneCar);
  Car& car = CarAt(0);
  Flick(car, kUp);
  ASSERT_TRUE(game->RunUntil([&] { return car.isPass; }, 10.0f));
  EXPECT_EQ(SavedData().Level(), 5);
  EXPECT_TRUE(IsOnTop(UIPanelType::SKIN_PAGE));
  game->RunSeconds(2.5f);
  EXPECT_EQ(PlayedCount("win"), 0u) << "no win sound and no win screen";
  EXPECT_TRUE(IsOnTop(UIPanelType::SKIN_PAGE));
}

TEST_F(RoadScenario, CountedOutHalfASecondAfterTheExitAndWinsOnlyWhenEveryCarIsOut) {
  Load(kTwoAbreast);
  Car& east = CarAt(0);
  Car& west = CarAt(1);
  const int level = GameManager::Instance->data.Level();
  Flick(west, kUp);
  ASSERT_TRUE(game->RunUntil([&] { return west.isPass; }, 10.0f));
  EXPECT_EQ(SavedData().Level(), level) << "one car is still in the lot";
  EXPECT_EQ(EventCount("Level_out"), 0);
  Flick(east, kUp);
  ASSERT_TRUE(game->RunUntil([&] { return east.isPass; }, 10.0f));
  EXPECT_EQ(SavedData().Level(), level + 1);
  EXPECT_EQ(EventCount("Level_out"), 1);
}

TEST_F(RoadScenario, CarMeetingTwoSegmentsAtOnceJoinsTheRoadOnce) {
  // Columns 2 and 3 lie under the seam of the corner piece and the top side.
  Load({
      "#........#",  //
      "..........",  //
      "..AA......",  //
      "..AA......",  //
      "..........",  //
      "#........#",
  });
  Car& car = CarAt(0);
  Flick(car, kUp);
  ASSERT_TRUE(game->RunUntil([&] { return car.isInRoad; }, 1.0f));
  game->RunFrames(3);
  EXPECT_EQ(RoadManager::Instance->cars.size(), 1u);
  ASSERT_TRUE(game->RunUntil([&] { return car.isPass; }, 10.0f));
  EXPECT_EQ(EventCount("Level_out"), 1);
}

TEST_F(RoadScenario, CarTurningBesideTheExitIsCountedOutOnlyAtTheEndOfItsDrive) {
  // The westmost lane joins the road on the corner piece next to the exit; the car's box
  // sweeps close to the exit as it turns there.
  Load({
      ".........#",  //
      "..........",  //
      "AA........",  //
      "AA........",  //
      "..........",  //
      ".........#",
  });
  Car& car = CarAt(0);
  const int level = GameManager::Instance->data.Level();
  Flick(car, kUp);
  ASSERT_TRUE(game->RunUntil([&] { return car.moveInRoad; }, 1.0f));
  const float driveSeconds = car.roadProgress;
  game->RunSeconds(driveSeconds - 0.2f);
  EXPECT_FALSE(car.isPass) << "counted out before it drove round";
  ASSERT_TRUE(game->RunUntil([&] { return car.isPass; }, 2.0f));
  game->RunSeconds(3.0f);
  EXPECT_EQ(SavedData().Level(), level + 1);
  EXPECT_EQ(EventCount("Level_out"), 1);
}

}  // namespace
