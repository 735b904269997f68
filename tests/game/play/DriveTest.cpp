#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PlayScene.h"
#include "engine/base/Math.h"
#include "game/play/Car.h"
#include "game/play/Road.h"
#include "game/play/RoadManager.h"

namespace {

using engine::Vec3;

// One frame of a car's drive as the test saw it.
struct Sample {
  Vec3 position;
  float heading;
  bool passed;
};

// The segment of the ring nearest to a point (their centres), by index.
int NearestSegment(const Vec3& p) {
  int best = 0;
  float bestDistance = 1e9f;
  for (int i = 0; i < RoadManager::kRoadCount; ++i) {
    Vec3 c = RoadManager::Instance->roads[i]->transform().Position();
    float d = glm::distance(Vec3(p.x, 0, p.z), c);
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

// A Z car in the lot, flicked towards the top side of the ring.
class DriveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lot.MakeRoadManager();
    lot.MakeRing();
    car = &lot.MakeCar("Runner", {1, 0.5f, 2}, CarState::Z, 2);
    lot.RunFrames(1);
    car->oldPos = car->transform().Position();
    car->SetNewMove(car->transform().Position() + Vec3(0, 0, 15), 0.0f);
  }

  // Runs until the car drives, then records it for the given time.
  std::vector<Sample> Record(float seconds) {
    std::vector<Sample> samples;
    for (int frame = 0; frame < static_cast<int>(seconds / PlayScene::kFrame); ++frame) {
      lot.RunFrames(1);
      samples.push_back(
          {car->transform().Position(), car->transform().EulerAngles().y, car->isPass});
    }
    return samples;
  }

  PlayScene lot;
  Car* car = nullptr;
};

TEST_F(DriveTest, SlideStopsAtTheRoadAndTheCarIsEnrolledOnce) {
  // Without the road, 0.3 s of the slide would carry the car to z = 6.5.
  ASSERT_TRUE(lot.RunUntil([&] { return car->isInRoad; }, 0.3f));
  EXPECT_FALSE(car->canMove);
  // Where it stopped is where its path begins; nobody else drives, so it set off at once.
  ASSERT_FALSE(car->roadPosList.empty());
  EXPECT_NEAR(car->roadPosList.front().z, 5.0f - 0.95f, 0.3f) << "stopped at the top side";
  EXPECT_TRUE(car->moveInRoad);
  lot.RunFrames(5);
  EXPECT_EQ(RoadManager::Instance->cars.size(), 1u);
}

TEST_F(DriveTest, DrivesClockwiseAtTwentyFiveUnitsPerSecondTurningAtEachSegment) {
  while (!car->moveInRoad) lot.RunFrames(1);
  const float driveSeconds = car->roadProgress;
  std::vector<Sample> samples = Record(driveSeconds);

  // The segment it is over never goes back in driving order and reaches the exit.
  int last = NearestSegment(samples.front().position);
  for (const Sample& s : samples) {
    int now = NearestSegment(s.position);
    EXPECT_GE(now, last) << "at " << s.position.x << ", " << s.position.z;
    last = std::max(last, now);
  }
  EXPECT_EQ(last, 8);

  // Along the straight legs it covers 25 units a second.
  std::vector<float> steps;
  for (size_t i = 1; i < samples.size(); ++i)
    steps.push_back(glm::distance(samples[i - 1].position, samples[i].position));
  std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
  EXPECT_NEAR(steps[steps.size() / 2], 25.0f * PlayScene::kFrame, 0.01f);

  // The turns take 0.3 s; the east and west sides are long enough for the car to finish
  // its turn on them, so at their far end it has the side's heading.
  struct Side {
    int index;
    float heading;
  } sides[] = {{3, -90.0f}, {7, 90.0f}};
  for (const Side& side : sides) {
    auto lastOnSide = std::find_if(samples.rbegin(), samples.rend(), [&](const Sample& s) {
      return NearestSegment(s.position) == side.index;
    });
    ASSERT_NE(lastOnSide, samples.rend());
    EXPECT_NEAR(engine::DeltaAngle(lastOnSide->heading, side.heading), 0.0f, 0.01f)
        << "at the end of side " << side.index;
  }
}

TEST_F(DriveTest, CountedOutHalfASecondAfterReachingTheExit) {
  while (!car->moveInRoad) lot.RunFrames(1);
  const Vec3 exitCentre = RoadManager::Instance->roads[8]->transform().Position();
  // The exit's trigger begins at z = 5; the car's body, 1.9 long, reaches it at z = 4.05.
  auto reachedExit = [&] {
    Vec3 p = car->transform().Position();
    return p.x < -3.0f && p.z > exitCentre.z - 1.5f - 0.95f;
  };
  while (!reachedExit()) lot.RunFrames(1);
  lot.RunSeconds(0.4f);
  EXPECT_FALSE(car->isPass);
  lot.RunSeconds(0.2f);
  EXPECT_TRUE(car->isPass);
  lot.RunFrames(1);
  EXPECT_EQ(car->roadProgress, -10.0f);
}

}  // namespace
