// The flick as a player's finger makes it, on real levels: a drag that roughly follows a car
// on screen sends it that way, and the wobble of a press does not launch it at all.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "LotScenario.h"
#include "engine/scene/Scene.h"
#include "game/bot/FlickDriver.h"
#include "game/level/LoadScene.h"
#include "game/play/Car.h"

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kDragPixels = 40.0f;

Vec3 AxisOf(const Car& car) {
  return car.carState == CarState::X ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
}

Vec2 Rotated(Vec2 v, float degrees) {
  const float r = degrees * 3.14159265f / 180.0f;
  return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

class FlickTable : public LotScenario {
 protected:
  // A fresh lot of the level with the in-level screen alone on top, whatever the last try
  // ran into (a pedestrian, the exit).
  void Reload(int level) {
    LoadLevelImage(level);
    game->BackToInLevelScreen();
  }
  // Where a press on the car lands, and one unit of its positive axis as the screen shows it.
  struct Aim {
    Vec2 press;
    Vec2 axis;
  };
  Aim AimAt(const Car& car) {
    const std::optional<Vec2> press = FlickDriver::PressPoint(game->scene(), car);
    if (!press)
      ADD_FAILURE() << car.gameObject().name() << " at " << car.transform().Position().x << ", "
                    << car.transform().Position().z << " takes no press on screen";
    const Vec3 at = car.transform().Position();
    const Vec2 axis = game->ScreenPointOf(at + AxisOf(car)) - game->ScreenPointOf(at);
    return {press.value_or(Vec2(0.0f)), axis / glm::length(axis)};
  }
  // Presses the car, drags by `drag` over two frames and releases; returns the way the car
  // was launched along its axis, 0 when it was not.
  int Drag(Car& car, Vec2 press, Vec2 drag) {
    int launched = 0;
    // A launch is a slide of the whole flick length; a back-off is much shorter.
    auto look = [&] {
      const Vec3 slide = car.endPos - car.startPos;
      if (car.canMove && glm::length(slide) > car.secondMove * 0.9f)
        launched = glm::dot(slide, AxisOf(car)) > 0.0f ? 1 : -1;
    };
    game->Press(press);
    game->RunFrames(1);
    for (Vec2 at : {press + drag * 0.5f, press + drag}) {
      game->MoveTo(at);
      game->RunFrames(1);
      look();
    }
    game->Release(press + drag);
    game->RunFrames(1);
    return launched;
  }
};

TEST_F(FlickTable, DragsWithinSixtyDegreesOfTheDrawnAxisLaunchEveryCarThatWay) {
  for (int level : {1, 6, 40, 103}) {
    LoadLevelImage(level);
    const size_t cars = LoadScene::Instance->cars.size();
    ASSERT_GT(cars, 0u) << "level " << level;
    for (size_t index = 0; index < cars; ++index) {
      for (int sign : {1, -1}) {
        for (float degrees : {-60.0f, -30.0f, 0.0f, 30.0f, 60.0f}) {
          Reload(level);
          Car& car = CarAt(index);
          const Aim aim = AimAt(car);
          const Vec2 drag = Rotated(aim.axis * (kDragPixels * static_cast<float>(sign)), degrees);
          EXPECT_EQ(Drag(car, aim.press, drag), sign)
              << "level " << level << ", car " << index << " (" << car.gameObject().name()
              << "), drag " << drag.x << ", " << drag.y << " at " << degrees
              << " degrees off its axis " << aim.axis.x << ", " << aim.axis.y;
        }
      }
    }
  }
}

TEST_F(FlickTable, AWobbleInsideTheDragThresholdNeverLaunches) {
  Reload(1);
  Car& car = CarAt(0);
  const Vec3 rest = car.transform().Position();
  const Aim aim = AimAt(car);
  const float threshold = game->scene().DragThresholdPixels();
  ASSERT_GT(threshold, 2.0f);
  // A finger rolling about its touch point, every way, up to just inside the threshold.
  for (float degrees = 0.0f; degrees < 360.0f; degrees += 45.0f) {
    game->Press(aim.press);
    game->RunFrames(1);
    for (float reach : {2.0f, threshold * 0.5f, threshold * 0.99f, 1.0f}) {
      game->MoveTo(aim.press + Rotated(aim.axis * reach, degrees));
      game->RunFrames(1);
    }
    game->Release(aim.press + Rotated(aim.axis, degrees));
    game->RunFrames(3);
    EXPECT_FALSE(car.canMove) << degrees;
    EXPECT_TRUE(engine::ApproxEqual(car.transform().Position(), rest)) << degrees;
  }
  // Just past it, the same press is a flick.
  EXPECT_EQ(Drag(car, aim.press, aim.axis * (threshold * 1.05f)), 1);
}

}  // namespace
