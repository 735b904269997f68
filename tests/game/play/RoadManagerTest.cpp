#include <gtest/gtest.h>

#include <cmath>

#include "PlayScene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/Car.h"
#include "game/play/CarTrigger.h"
#include "game/play/Road.h"
#include "game/play/RoadManager.h"

namespace {

using engine::Vec3;

class RoadManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager = &lot.MakeRoadManager();
    lot.MakeRing();
  }

  // A car put straight on the road manager's list, as a segment does on entry.
  Car& Enrol(const std::string& name, Vec3 position, CarState state, int roadNum) {
    Car& car = lot.MakeCar(name, position, state, 2);
    car.isInRoad = true;
    manager->AddCar(car, roadNum);
    return car;
  }

  PlayScene lot;
  RoadManager* manager = nullptr;
};

float PathLength(const std::vector<Vec3>& path) {
  float total = 0.0f;
  for (size_t i = 1; i < path.size(); ++i) total += glm::distance(path[i - 1], path[i]);
  return total;
}

TEST_F(RoadManagerTest, MeasuresTheRingWithTheStretchIntoTheExitFourTimes) {
  // 3 + 3 + 6.5 + 6.5 + 4.5 + 4.5 + 6.5, then 6.5 from the west side into the exit four times.
  EXPECT_FLOAT_EQ(manager->length, 34.5f + 4 * 6.5f);
  EXPECT_FLOAT_EQ(manager->speed, manager->length / 25.0f);
}

TEST_F(RoadManagerTest, PathFromTheTopSideKeepsTheCarsXAndCutsTheCorners) {
  Car& car = Enrol("Top", {1, 0.5f, 3.2f}, CarState::Z, 1);
  const std::vector<Vec3> expected = {
      {1, 0.5f, 3.2f},         {1, 0, 6.5f},     {4.275f, 0.5f, 6.175f},   {4.5f, 0.5f, 0},
      {4.275f, 0.5f, -6.175f}, {0, 0.5f, -6.5f}, {-4.275f, 0.5f, -6.175f}, {-4.5f, 0.5f, 0},
      {-4.275f, 0.5f, 6.175f}};
  ASSERT_EQ(car.roadPosList.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(car.roadPosList[i].x, expected[i].x, 1e-4f) << "point " << i;
    EXPECT_NEAR(car.roadPosList[i].y, expected[i].y, 1e-4f) << "point " << i;
    EXPECT_NEAR(car.roadPosList[i].z, expected[i].z, 1e-4f) << "point " << i;
  }
  // The drive time is the path at 25 units per second.
  EXPECT_NEAR(car.roadProgress, PathLength(expected) / 25.0f, 1e-4f);
}

TEST_F(RoadManagerTest, JoiningPointOfEachKindOfSegment) {
  struct Case {
    int roadNum;
    Vec3 carPos;
    Vec3 joining;
  } cases[] = {
      {3, {2, 0.5f, -1}, {4.5f, 0, -1}},        // east side: the segment's x, the car's z
      {7, {-2, 0.5f, 1.5f}, {-4.5f, 0, 1.5f}},  // west side likewise
      {5, {-1, 0.5f, -4}, {-1, 0, -6.5f}},      // bottom side: the car's x, the segment's z
      {0, {-2, 0.5f, 4}, {-2, 0, 6.5f}},        // a corner too
  };
  for (const Case& c : cases) {
    Car& car = lot.MakeCar("Car", c.carPos, CarState::X, 2);
    Vec3 joining = manager->GetRoadPos(car, c.roadNum);
    EXPECT_TRUE(engine::ApproxEqual(joining, c.joining)) << "segment " << c.roadNum;
  }
}

TEST_F(RoadManagerTest, PathRunsFromTheEnteredSegmentToTheExitOnly) {
  Car& bottom = Enrol("Bottom", {-1, 0.5f, -4}, CarState::Z, 5);
  // Start, joining point, then segments 6, 7 and the exit.
  ASSERT_EQ(bottom.roadPosList.size(), 5u);
  EXPECT_TRUE(engine::ApproxEqual(bottom.roadPosList.back(), {-4.275f, 0.5f, 6.175f}));
  Car& corner = Enrol("Corner", {-2, 0.5f, 4}, CarState::Z, 0);
  EXPECT_EQ(corner.roadPosList.size(), 2u + 8u);
}

TEST(RoadManagerSpacing, WaitingCarKeepsAnEighthOfTheFullTimeFromEveryDrivingCar) {
  // With speed 8 the spacing is one second, exactly representable.
  struct Case {
    float driving;
    float waiting;
    bool starts;
  } cases[] = {
      {3.0f, 3.5f, false},  // would reach the exit half a second after the driving car
      {3.0f, 2.5f, false},  // or half a second before it
      {3.0f, 4.0f, true},   // exactly the spacing: it goes
      {3.0f, 2.0f, true},  {-10.0f, 0.5f, true},  // a passed car is far from any real drive time
  };
  for (const Case& c : cases) {
    PlayScene scene;
    RoadManager& rm = scene.MakeRoadManager();
    rm.speed = 8.0f;
    Car& driving = scene.MakeCar("Driving", {0, 0.5f, 0}, CarState::X, 2);
    driving.moveInRoad = true;
    driving.roadProgress = c.driving;
    Car& waiting = scene.MakeCar("Waiting", {0, 0.5f, 2}, CarState::X, 2);
    waiting.roadProgress = c.waiting;
    rm.cars = {&driving, &waiting};
    rm.Update();
    EXPECT_EQ(waiting.moveInRoad, c.starts) << c.driving << " vs " << c.waiting;
  }
}

TEST_F(RoadManagerTest, AtMostOneCarStartsPerFrameAndTheEarlierArrivalFirst) {
  Car& first = Enrol("First", {1, 0.5f, 3.2f}, CarState::Z, 1);
  Car& second = Enrol("Second", {-1, 0.5f, -4}, CarState::Z, 5);
  manager->Update();
  EXPECT_TRUE(first.moveInRoad);
  EXPECT_FALSE(second.moveInRoad);
  // Their drive times are far apart, so the second goes on the next frame.
  manager->Update();
  EXPECT_TRUE(second.moveInRoad);
}

TEST_F(RoadManagerTest, StartingTheDriveHandsTheContactsToTheBody) {
  Car& car = Enrol("Top", {1, 0.5f, 3.2f}, CarState::Z, 1);
  manager->Update();
  ASSERT_TRUE(car.moveInRoad);
  engine::GameObject& object = car.gameObject();
  auto* own = object.GetComponent<engine::BoxCollider>();
  EXPECT_TRUE(own == nullptr || !own->enabled());
  EXPECT_TRUE(object.GetComponent<engine::Rigidbody>()->isKinematic);
  EXPECT_TRUE(object.GetComponentInChildren<CarTrigger>(true)->enabled());
  EXPECT_TRUE(car.Body()->GetComponent<engine::BoxCollider>()->enabled());
  lot.RunFrames(1);
  EXPECT_EQ(object.GetComponent<engine::BoxCollider>(), nullptr) << "destroyed at frame end";
}

TEST_F(RoadManagerTest, DriveEndsAtTheExitPointThenRunsThirtyUnitsOn) {
  Car& car = Enrol("Top", {1, 0.5f, 3.2f}, CarState::Z, 1);
  const Vec3 exitPoint = car.roadPosList.back();
  const float driveSeconds = car.roadProgress;
  lot.RunSeconds(driveSeconds + 0.05f);
  Vec3 p = car.transform().Position();
  EXPECT_NEAR(p.x, exitPoint.x, 1e-3f);
  EXPECT_GT(p.z, exitPoint.z);
  EXPECT_LT(p.z, exitPoint.z + 2.0f) << "the run-out goes at the drive's rate";
  lot.RunSeconds(30.0f / 25.0f + 0.1f);
  EXPECT_TRUE(engine::ApproxEqual(car.transform().Position(), exitPoint + Vec3(0, 0, 30)));
}

TEST_F(RoadManagerTest, DrivingCarCountsItsTimeDownUntilItHasPassed) {
  Car& car = Enrol("Top", {1, 0.5f, 3.2f}, CarState::Z, 1);
  const float waiting = car.roadProgress;
  lot.RunFrames(1);
  ASSERT_TRUE(car.moveInRoad);
  const float start = car.roadProgress;
  EXPECT_LE(start, waiting);
  lot.RunFrames(30);
  EXPECT_NEAR(car.roadProgress, start - 30 * PlayScene::kFrame, 1e-4f);
  car.isPass = true;
  lot.RunFrames(1);
  EXPECT_EQ(car.roadProgress, -10.0f);
}

}  // namespace
