// Every car of every length in every skin, drawn by the game's own camera on an empty lot,
// shows which end is its front: the pixels over its front end and the pixels over its back
// end, taken in pairs mirrored through the car's middle, differ clearly. A car that looked
// the same both ways would score near zero. With RENDER_SHOTS_DIR set the pictures are kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "GameShotFixture.h"
#include "OffscreenScene.h"
#include "game/core/GameManager.h"
#include "game/level/LoadScene.h"
#include "game/play/Car.h"

namespace render::testing {
namespace {

constexpr int kSkins = 12;
constexpr int kMinLength = 2;
constexpr int kMaxLength = 6;
// Mean channel distance of mirrored pixel pairs, out of 255, that tells the ends apart at a
// glance: the models scored 38 at their worst before their ends were told apart by lamps,
// housings and panes; a plain box of one colour scores a few steps.
constexpr double kClearContrast = 50.0;

// A black lot of 12 x 16 cells with one car of the length lying across (an X car; a 2 x 2
// block is always read as a Z car) near the bottom and one standing along (a Z car) near the
// top, so both headings are seen.
std::shared_ptr<engine::Texture> TwoCarLot(int length) {
  auto lot = std::make_shared<engine::Texture>();
  lot->width = 12;
  lot->height = 16;
  lot->path = "two cars of length " + std::to_string(length);
  lot->rgba.assign(lot->width * lot->height * 4, 0);
  const auto paint = [&](int x, int y, engine::Rgba8 colour) {
    std::copy(colour.begin(), colour.end(),
              &lot->rgba[((lot->height - 1 - y) * lot->width + x) * 4]);
  };
  for (int x = 2; x < 2 + length; ++x)
    for (int y = 2; y < 4; ++y) paint(x, y, {200, 60, 90, 255});
  for (int x = 7; x < 9; ++x)
    for (int y = 8; y < 8 + length; ++y) paint(x, y, {60, 120, 200, 255});
  return lot;
}

class CarAxis : public GameShotFixture {
 protected:
  // Mean distance of the colours over the front end and the back end, mirrored in pairs.
  double EndContrast(const ScreenCapture& shot, Car& car) {
    const engine::Transform& t = car.transform();
    const float half = car.carLenth / 2.0f - 0.15f;
    double total = 0.0;
    int pairs = 0;
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 7; ++j) {
        const float along = half * (0.55f + 0.15f * i);
        const float across = -0.6f + 0.2f * j;
        const auto pixel = [&](float u) {
          const engine::Vec3 world = t.Position() + t.Rotation() * engine::Vec3(u, 0.1f, across);
          const engine::Vec2 at = ScreenOf(world);
          return shot.At(static_cast<int>(at.x), static_cast<int>(at.y));
        };
        total += ChannelDistance(pixel(along), pixel(-along));
        ++pairs;
      }
    return total / pairs;
  }
};

TEST_F(CarAxis, FrontAndBackDifferForEveryLengthAndSkin) {
  double weakest = 1e9;
  std::string weakestCar;
  for (int skin = 0; skin < kSkins; ++skin) {
    GameManager::Instance->data.NowCar(skin);
    for (int length = kMinLength; length <= kMaxLength; ++length) {
      SCOPED_TRACE(::testing::Message() << "skin " << skin << ", length " << length);
      LoadLot(TwoCarLot(length));
      ASSERT_EQ(LoadScene::Instance->cars.size(), 2u);
      const ScreenCapture shot =
          Shot("car-skin" + std::to_string(skin + 1) + "-length" + std::to_string(length));
      for (const auto& ref : LoadScene::Instance->cars) {
        Car* car = ref.get();
        ASSERT_NE(car, nullptr);
        ASSERT_EQ(car->carLenth, length);
        const double contrast = EndContrast(shot, *car);
        if (contrast < weakest) {
          weakest = contrast;
          weakestCar = "skin " + std::to_string(skin) + " length " + std::to_string(length) +
                       (car->carState == CarState::X ? " across" : " along");
        }
        EXPECT_GE(contrast, kClearContrast)
            << (car->carState == CarState::X ? "across" : "along") << " the lot";
      }
    }
  }
  RecordProperty("weakest_end_contrast", std::to_string(weakest));
  std::printf("weakest front/back contrast: %.1f (%s)\n", weakest, weakestCar.c_str());
}

}  // namespace
}  // namespace render::testing
