/*
 * Drives two road pieces in a bare PlayScene: a Barrier arm that answers to the cars on the road
 * manager's list, and a FollowPath that walks an object along the manager's segments. The tests
 * make the manager first, set public fields by hand, then step whole frames and read the result
 * back.
 */
#include <gtest/gtest.h>

#include "PlayScene.h"
#include "engine/base/Log.h"
#include "game/play/Barrier.h"
#include "game/play/Car.h"
#include "game/play/FollowPath.h"
#include "game/play/Road.h"
#include "game/play/RoadManager.h"

namespace {

using engine::Vec3;

float ArmAngle(const Barrier& barrier) {
  // DeltaAngle wraps the difference, so an Euler z of 270 reads as -90 and can be compared with
  // barrier.y.
  return engine::DeltaAngle(0.0f, barrier.transform().EulerAngles().z);
}

TEST(BarrierArm, OpensWhileARoadCarIsNearAndClosesAfterWithoutOvershoot) {
  PlayScene lot;
  RoadManager& manager = lot.MakeRoadManager();
  Barrier& barrier = *lot.scene().CreateObject("Arm").AddComponent<Barrier>();
  Car& car = lot.MakeCar("Near", {6, 0.5f, 0}, CarState::X, 2);
  // Listed as driving, so the manager leaves it where the test puts it.
  car.isInRoad = true;
  car.moveInRoad = true;
  manager.cars = {&car};

  // Checking each frame against the last catches a swing back, and the bound at 0 an overshoot;
  // the end value alone would show neither.
  float previous = barrier.y;
  for (int frame = 0; frame < 90; ++frame) {
    lot.RunFrames(1);
    EXPECT_GE(barrier.y, previous) << "frame " << frame;
    EXPECT_LE(barrier.y, 0.0f);
    previous = barrier.y;
  }
  EXPECT_NEAR(barrier.y, 0.0f, 0.05f);
  EXPECT_NEAR(ArmAngle(barrier), 0.0f, 0.05f);

  // Only the distance changes: the car stays listed with both flags set.
  car.transform().SetPosition({12, 0.5f, 0});
  for (int frame = 0; frame < 90; ++frame) {
    lot.RunFrames(1);
    EXPECT_LE(barrier.y, previous);
    EXPECT_GE(barrier.y, -90.0f);
    previous = barrier.y;
  }
  EXPECT_NEAR(barrier.y, -90.0f, 0.05f);
}

TEST(BarrierArm, CarsNotOnTheRoadDoNotOpenIt) {
  PlayScene lot;
  RoadManager& manager = lot.MakeRoadManager();
  Barrier& barrier = *lot.scene().CreateObject("Arm").AddComponent<Barrier>();
  // Nearer than the 6 units that open the arm above, but isInRoad is not set here.
  Car& car = lot.MakeCar("Near", {3, 0.5f, 0}, CarState::X, 2);
  car.moveInRoad = true;
  manager.cars = {&car};
  lot.RunSeconds(1.0f);
  EXPECT_EQ(barrier.y, -90.0f);
  EXPECT_NEAR(ArmAngle(barrier), -90.0f, 1e-3f);
}

TEST(FollowPathWalk, VisitsEverySegmentInOrderThenReportsTheEndOnce) {
  PlayScene lot;
  RoadManager& manager = lot.MakeRoadManager();
  lot.MakeRing();
  engine::GameObject& walker = lot.scene().CreateObject("Walker");
  FollowPath& follower = *walker.AddComponent<FollowPath>();
  follower.path = &manager;
  follower.index = 0;
  follower.moveSpeed = 4.0f;  // a quarter second per segment
  int ends = 0;
  follower.OnMoveEnd = [&](engine::GameObject& object) {
    EXPECT_EQ(&object, &walker);
    ++ends;
  };
  follower.Init();
  EXPECT_TRUE(
      engine::ApproxEqual(walker.transform().Position(), manager.roads[0]->transform().Position()));

  engine::LogCapture log;
  int lastIndex = 0;
  // Eight steps of 0.25 s take about 2 s; the rest of these 4 s would expose a second end report.
  for (int frame = 0; frame < 240; ++frame) {
    lot.RunFrames(1);
    EXPECT_GE(follower.index, lastIndex);
    lastIndex = follower.index;
  }
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(log.Count("完了"), 1u);
  EXPECT_TRUE(
      engine::ApproxEqual(walker.transform().Position(), manager.roads[8]->transform().Position()));
}

}  // namespace
