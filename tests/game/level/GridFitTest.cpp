#include <gtest/gtest.h>

#include "LevelImages.h"
#include "game/level/LoadScene.h"
#include "game/play/Car.h"
#include "support/GameHarness.h"

namespace {

using engine::Vec3;

// The colliders of the templates agree with the grid: a car stopped by another rests
// beside it, and a car that backed off a little blocks no lane it does not stand in.
class GridFitTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.booted());
    game.RunFrames(3);
    game.BackToInLevelScreen();
    ASSERT_NE(LoadScene::Instance, nullptr);
    LoadScene::Instance->ClaenLevel();
    LoadScene::Instance->LoadLevel(LevelImages::Read("lane"));
    game.RunFrames(2);
    ASSERT_EQ(LoadScene::Instance->cars.size(), 3u);
  }

  // In scan order: B (rightmost), D, A.
  Car& CarAt(int index) { return *LoadScene::Instance->cars[index]; }

  // A flick across the car on screen, towards a world direction.
  void Flick(Car& car, const Vec3& direction) {
    const Vec3 at = car.transform().Position();
    const engine::Vec2 from = game.ScreenPointOf(at);
    const engine::Vec2 to = game.ScreenPointOf(at + direction);
    game.Flick(from, from + glm::normalize(to - from) * 40.0f);
  }

  GameHarness game;
};

TEST_F(GridFitTest, ACarStoppedByAnotherRestsBesideIt) {
  Car& a = CarAt(2);
  Car& b = CarAt(0);
  const Vec3 bAt = b.transform().Position();
  Flick(a, {1, 0, 0});
  ASSERT_TRUE(a.canMove) << "the flick did not launch";
  ASSERT_TRUE(game.RunUntil([&] { return !a.canMove; }, 3.0f));
  game.RunSeconds(0.5f);
  // Both are three long: beside B, A's centre is three units short of B's, give or take
  // the last back-off step.
  const float gap = (bAt.x - 3.0f) - a.transform().Position().x;
  EXPECT_LE(gap, 0.1f + 1e-3f);
  EXPECT_GE(gap, -0.1f - 1e-3f);
  EXPECT_FALSE(a.canMove);
  EXPECT_EQ(a.oldPos, a.transform().Position());
  EXPECT_EQ(b.transform().Position(), bAt);
  EXPECT_FALSE(LoadScene::Instance->isSteady);
}

TEST_F(GridFitTest, ABackedOffCarLeavesTheNextLaneFree) {
  Car& a = CarAt(2);
  Car& b = CarAt(0);
  Car& d = CarAt(1);
  Flick(a, {1, 0, 0});
  ASSERT_TRUE(game.RunUntil([&] { return !a.canMove; }, 3.0f));
  game.RunSeconds(0.5f);
  // B leaves by the east road; D then comes down the columns B stood in, where the front
  // of A may reach a little way, and passes it untouched down to the road.
  Flick(b, {1, 0, 0});
  ASSERT_TRUE(game.RunUntil([&] { return b.isInRoad; }, 2.0f));
  Flick(d, {0, 0, -1});
  ASSERT_TRUE(game.RunUntil([&] { return d.isInRoad; }, 3.0f));
  EXPECT_EQ(d.transform().Position().x, 2.0f);
}

}  // namespace
