#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PlayScene.h"
#include "game/play/Car.h"
#include "game/play/Woman.h"

namespace {

using engine::Vec3;

// The waypoints she stood on, in order, each once per visit.
std::vector<int> Visits(PlayScene& lot, const Woman& woman, float seconds) {
  std::vector<int> visits;
  for (float t = 0.0f; t < seconds; t += PlayScene::kFrame) {
    lot.RunFrames(1);
    Vec3 p = woman.transform().Position();
    for (size_t i = 0; i < woman.posList.size(); ++i) {
      if (glm::distance(p, woman.posList[i]) > 1e-3f) continue;
      if (visits.empty() || visits.back() != static_cast<int>(i))
        visits.push_back(static_cast<int>(i));
    }
  }
  return visits;
}

TEST(WomanWalk, GoesToTheEndAndBackOneStepASecond) {
  PlayScene lot;
  Woman& woman = lot.MakeWoman({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}});
  woman.OnInit();
  // Steps begin at 0 s, then every 61 frames; each ends one second after it began.
  EXPECT_EQ(Visits(lot, woman, 6.2f), (std::vector<int>{0, 1, 2, 1, 0, 1, 2}));
}

TEST(WomanWalk, TwoWaypointsAlternate) {
  PlayScene lot;
  Woman& woman = lot.MakeWoman({{0, 0, 0}, {1, 0, 0}});
  woman.OnInit();
  EXPECT_EQ(Visits(lot, woman, 4.2f), (std::vector<int>{0, 1, 0, 1, 0}));
}

TEST(WomanWalk, SingleWaypointIsNoWalk) {
  PlayScene lot;
  Woman& woman = lot.MakeWoman({{2, 0, 3}});
  woman.OnInit();
  lot.RunSeconds(3.0f);
  EXPECT_TRUE(engine::ApproxEqual(woman.transform().Position(), {2, 0, 3}));
  EXPECT_EQ(woman.nowIndex, 0);
}

TEST(WomanWalk, TurnsToTheHeadingOfHerStep) {
  struct Case {
    Vec3 next;
    float heading;
  } cases[] = {
      {{0, 0, 1}, 0.0f},     // north
      {{0, 0, -1}, 180.0f},  // south
      {{1, 0, 0}, 90.0f},    // east
      {{-1, 0, 0}, -90.0f},  // west
      {{1, 0, 1}, 90.0f},    // a diagonal takes the heading along x, tested last
  };
  for (const Case& c : cases) {
    PlayScene lot;
    Woman& woman = lot.MakeWoman({{0, 0, 0}, c.next});
    woman.OnInit();
    lot.RunSeconds(0.4f);
    EXPECT_NEAR(engine::DeltaAngle(woman.transform().EulerAngles().y, c.heading), 0.0f, 0.01f)
        << "towards " << c.next.x << ", " << c.next.z;
  }
}

TEST(WomanWalk, WaitsWhileACarStandsOnHerNextWaypointThenGoesOn) {
  PlayScene lot;
  Woman& woman = lot.MakeWoman({{0, 0, 0}, {0, 0, 2}});
  // A car body with no rigid body: it stands in her way without touching her.
  engine::GameObject& parked = lot.MakeBox("Parked", "Car", {0, 0.5f, 2}, {1.6f, 1, 1.9f});
  woman.OnInit();
  lot.RunSeconds(3.0f);
  EXPECT_TRUE(engine::ApproxEqual(woman.transform().Position(), {0, 0, 0}));
  EXPECT_EQ(woman.nowIndex, 0);
  lot.scene().Destroy(parked);
  EXPECT_TRUE(lot.RunUntil(
      [&] {
        return engine::ApproxEqual(woman.transform().Position(), {0, 0, 2});
      },
      2.2f));
}

// A car placed over her at the start of the test, on one side of her.
struct AccidentCase {
  CarState state;
  Vec3 carPosition;
  float throwX;  // the sign of the body's throw along the car's local x
};

class WomanAccidentTest : public ::testing::TestWithParam<AccidentCase> {};

TEST_P(WomanAccidentTest, CarIsStoppedAndThrownAcrossItsWayAndSheWalksOn) {
  const AccidentCase& c = GetParam();
  PlayScene lot;
  Woman& woman = lot.MakeWoman({{0, 0, 0}, {0, 0, 4}});
  Car& car = lot.MakeCar("Runner", c.carPosition, c.state, 2);
  car.SetNewMove(c.carPosition + Vec3(0, 0, 0.001f), 0.001f);  // busy, barely moving
  lot.RunFrames(2);
  EXPECT_FALSE(car.canMove);
  EXPECT_FALSE(car.ifPlayAnimation);
  float farthest = 0.0f;
  for (float t = 0.0f; t < 3.1f; t += PlayScene::kFrame) {
    lot.RunFrames(1);
    farthest = std::max(farthest, woman.transform().Position().z);
  }
  Vec3 thrown = car.Body()->transform().LocalPosition();
  EXPECT_NEAR(thrown.x, 30.0f * c.throwX, 1e-3f);
  EXPECT_NEAR(thrown.y, 25.0f, 1e-3f);
  EXPECT_NEAR(thrown.z, 0.0f, 1e-3f);
  EXPECT_TRUE(engine::ApproxEqual(car.transform().Position(), c.carPosition))
      << "only the body flies; the car stays where it stopped";
  EXPECT_NEAR(farthest, 4.0f, 1e-3f) << "she went on walking";
}

INSTANTIATE_TEST_SUITE_P(
    Sides, WomanAccidentTest,
    ::testing::Values(AccidentCase{CarState::Z, {0, 0.5f, -1.0f}, 1.0f},  // she is to +z
                      AccidentCase{CarState::Z, {0, 0.5f, 1.0f}, -1.0f},
                      AccidentCase{CarState::X, {-1.0f, 0.5f, 0}, -1.0f},  // she is to +x
                      AccidentCase{CarState::X, {1.0f, 0.5f, 0}, 1.0f}));

}  // namespace
