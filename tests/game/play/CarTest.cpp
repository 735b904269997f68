#include <gtest/gtest.h>

#include <algorithm>

#include "PlayScene.h"
#include "engine/physics/BoxCollider.h"
#include "game/play/Car.h"
#include "game/play/TipManager.h"

namespace {

using engine::Vec3;

TEST(CarSlide, LaunchRunsFifteenUnitsUniformlyOverOneSecondAndRestsThere) {
  PlayScene lot;
  Car& car = lot.MakeCar("Car", {0, 0.5f, 0}, CarState::X, 2);
  car.SetNewMove({15, 0.5f, 0}, 0.0f);
  EXPECT_FLOAT_EQ(car.speed, 1.0f);
  lot.RunFrames(30);
  EXPECT_NEAR(car.transform().Position().x, 7.5f, 1e-3f);
  EXPECT_TRUE(car.canMove);
  lot.RunFrames(31);  // sixty frame times add up to a hair under one second
  EXPECT_FALSE(car.canMove);
  EXPECT_TRUE(engine::ApproxEqual(car.transform().Position(), {15, 0.5f, 0}));
  EXPECT_TRUE(engine::ApproxEqual(car.oldPos, {15, 0.5f, 0}));
}

TEST(CarSlide, AfterAnAccidentAFinishedSlideKeepsTheOldRestPlaceForTheRevival) {
  PlayScene lot;
  Car& car = lot.MakeCar("Car", {0, 0.5f, 0}, CarState::Z, 3);
  car.ifPlayAnimation = false;
  car.SetNewMove({0, 0.5f, -15}, 0.0f);
  lot.RunSeconds(1.1f);
  EXPECT_TRUE(engine::ApproxEqual(car.oldPos, {0, 0.5f, 0}));
  car.Body()->transform().SetLocalPosition({30, 25, 0});
  car.Body()->transform().SetLocalEulerAngles({0, 0, 45});
  car.ReSetCar();
  EXPECT_TRUE(car.ifPlayAnimation);
  EXPECT_TRUE(engine::ApproxEqual(car.transform().Position(), {0, 0.5f, 0}));
  EXPECT_TRUE(engine::ApproxEqual(car.Body()->transform().LocalPosition(), Vec3(0.0f)));
  EXPECT_TRUE(engine::ApproxEqual(car.Body()->transform().LocalEulerAngles(), Vec3(0.0f)));
}

TEST(CarSlide, RevivalLeavesACarOnTheRoadWhereItIs) {
  PlayScene lot;
  Car& car = lot.MakeCar("Car", {0, 0.5f, 0}, CarState::X, 2);
  car.oldPos = {-3, 0.5f, 0};
  car.isInRoad = true;
  car.ReSetCar();
  EXPECT_TRUE(engine::ApproxEqual(car.transform().Position(), {0, 0.5f, 0}));
}

// A car of length 3 along x at the origin, with things put on its two lanes.
class CarMeasureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tips = &lot.MakeTipManager();
    car = &lot.MakeCar("Measured", {0, 0.5f, 0}, CarState::X, 3);
  }
  void Road(const std::string& name, float x) {
    lot.MakeBox(name, "Road", {x, 0.5f, 0}, {3, 1, 3});
  }

  PlayScene lot;
  TipManager* tips = nullptr;
  Car* car = nullptr;
};

TEST_F(CarMeasureTest, NearestObstacleLessHalfTheLengthIsTheFreeDistance) {
  // The prop's near face is 5.5 from the ray origins; beyond it the road.
  lot.MakeBox("Cone", "Prop", {6.5f, 0.5f, 0}, {2, 1, 2});
  Road("East", 10.0f);
  Road("West", -10.0f);
  car->moveDistanceDownOrLeft = 99.0f;
  car->GetDistance();
  EXPECT_FLOAT_EQ(car->moveDistanceUpOrRight, 4.5f);
  EXPECT_EQ(car->moveDistanceDownOrLeft, 99.0f) << "a free way keeps its old distance";
  EXPECT_EQ(tips->tipCar.get(), car);
  EXPECT_FALSE(tips->isRightOrUp);
  EXPECT_EQ(car->One, (std::vector<std::string>{"Cone", "East"}));
  EXPECT_EQ(car->Two, (std::vector<std::string>{"Cone", "East"}));
  EXPECT_EQ(car->Three, (std::vector<std::string>{"West"}));
}

TEST_F(CarMeasureTest, ObstacleOnOneLaneOnlyStillBlocks) {
  // Only the lane at z = +0.7 crosses this prop, 3 units off.
  lot.MakeBox("Cone", "Prop", {3.5f, 0.5f, 1.0f}, {1, 1, 1});
  Road("East", 10.0f);
  car->GetDistance();
  EXPECT_FLOAT_EQ(car->moveDistanceUpOrRight, 2.0f);
  EXPECT_EQ(car->hitsOne.size(), 2u);
  EXPECT_EQ(car->hitsTwo.size(), 1u);
}

TEST_F(CarMeasureTest, FreeBothWaysHintsTheNegativeDirection) {
  Road("East", 10.0f);
  Road("West", -10.0f);
  car->GetDistance();
  EXPECT_EQ(tips->tipCar.get(), car);
  EXPECT_FALSE(tips->isRightOrUp);
}

TEST_F(CarMeasureTest, TwoRoadSegmentsAheadBlockWithoutChangingTheDistance) {
  Road("East", 10.0f);
  Road("Beyond", 14.0f);
  lot.MakeBox("Wall", "Prop", {-4.0f, 0.5f, 0}, {1, 1, 4});
  Road("West", -10.0f);
  car->moveDistanceUpOrRight = 7.0f;
  car->GetDistance();
  EXPECT_EQ(car->moveDistanceUpOrRight, 7.0f);
  EXPECT_FLOAT_EQ(car->moveDistanceDownOrLeft, 3.5f - 1.0f);
  EXPECT_EQ(tips->tipCar.get(), nullptr) << "neither way is free";
}

TEST_F(CarMeasureTest, FirstCarReportedDecidesWhatTheRayFinds) {
  // Enabling order is the report order: the Z car first, then the X car behind it.
  Car& across = lot.MakeCar("Across", {5, 0.5f, 0}, CarState::Z, 2);
  lot.MakeCar("Along", {9, 0.5f, 0}, CarState::X, 2);
  car->GetDistance();
  EXPECT_EQ(car->GetCarFromArray(car->hitsOne), &across);
  across.isInRoad = true;
  EXPECT_EQ(car->GetCarFromArray(car->hitsOne), nullptr) << "the first car is on the road";
  across.isInRoad = false;
  across.carState = CarState::X;
  EXPECT_EQ(car->GetCarFromArray(car->hitsOne), nullptr) << "the first car is parallel";
}

// Car A slides along x into car B, which stands across its way.
class CarContactTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mover = &lot.MakeCar("Mover", {0, 0.5f, 0}, CarState::X, 2);
    // B covers x from 3.2 to 4.8.
    standing = &lot.MakeCar("Standing", {4, 0.5f, 0}, CarState::Z, 2);
    lot.RunFrames(1);
  }
  PlayScene lot;
  Car* mover = nullptr;
  Car* standing = nullptr;
};

TEST_F(CarContactTest, MoverBacksOffInStepsAndRestsBesideTheOtherCar) {
  mover->oldPos = mover->transform().Position();
  mover->SetNewMove({15, 0.5f, 0}, 0.0f);
  std::vector<float> xs;
  for (int frame = 0; frame < 120; ++frame) {
    lot.RunFrames(1);
    xs.push_back(mover->transform().Position().x);
  }
  const float front = mover->transform().Position().x + 0.95f;
  EXPECT_LE(front, 3.2f + 1e-4f) << "rests outside the other car";
  EXPECT_GT(front, 3.2f - 0.15f) << "and right beside it";
  EXPECT_FALSE(mover->canMove);
  EXPECT_TRUE(engine::ApproxEqual(mover->oldPos, mover->transform().Position()));
  EXPECT_TRUE(engine::ApproxEqual(standing->transform().Position(), {4, 0.5f, 0}));
  EXPECT_FALSE(standing->canMove);
  // Once it went deepest it only went back, never by more than a step per frame.
  auto deepest = std::max_element(xs.begin(), xs.end());
  for (auto it = deepest + 1; it != xs.end(); ++it) {
    EXPECT_LE(*it, *(it - 1) + 1e-6f);
    EXPECT_LE(*(it - 1) - *it, 0.1f);
  }
  EXPECT_GT(*deepest - xs.back(), 0.1f) << "more than one back-off step was needed";
}

TEST_F(CarContactTest, TouchedCarAtRestIsBrieflyBusyButDoesNotMove) {
  mover->oldPos = mover->transform().Position();
  mover->SetNewMove({15, 0.5f, 0}, 0.0f);
  bool standingWasBusy = false;
  for (int frame = 0; frame < 90; ++frame) {
    lot.RunFrames(1);
    standingWasBusy = standingWasBusy || standing->canMove;
  }
  EXPECT_TRUE(standingWasBusy) << "a press on it is ignored meanwhile";
  EXPECT_TRUE(engine::ApproxEqual(standing->transform().Position(), {4, 0.5f, 0}));
  EXPECT_TRUE(engine::ApproxEqual(standing->oldPos, {4, 0.5f, 0}));
}

}  // namespace
