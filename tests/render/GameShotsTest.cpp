// The real game booted headless and drawn offscreen at 540 x 960, driven through the pointer as
// a player would: the same lot in three themes, a car in the middle of its slide, a driver's
// face after a bump, the hint hand and the confetti of a won level. Each test checks that what it
// shows is on screen; with RENDER_SHOTS_DIR set it also leaves its pictures there as PNG files.
#include <gtest/gtest.h>

#include "GameShotFixture.h"
#include "OffscreenScene.h"
#include "SourcePaths.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/level/LoadScene.h"
#include "game/play/Car.h"
#include "game/play/HomePage.h"
#include "game/play/PlayServices.h"
#include "game/ui/UIManager.h"
#include "support/LevelPicture.h"

namespace render::testing {
namespace {

constexpr glm::ivec2 kScreen{540, 960};

using GameShots = GameShotFixture;

TEST_F(GameShots, ThemesDressTheSameLotDifferently) {
  std::vector<ScreenCapture> shots;
  for (int theme : {0, 3, 6}) {
    GameManager::Instance->data.NowHouse(theme);
    LoadLot("lot20");
    shots.push_back(Shot("theme-" + std::to_string(theme + 1)));
  }
  const int everything = kScreen.x * kScreen.y;
  EXPECT_GT(ChangedPixels(shots[0], shots[1], {0, 0}, kScreen), everything / 20);
  EXPECT_GT(ChangedPixels(shots[1], shots[2], {0, 0}, kScreen), everything / 20);
  EXPECT_GT(ChangedPixels(shots[0], shots[2], {0, 0}, kScreen), everything / 20);
}

TEST_F(GameShots, AFlickedCarIsDrawnOnItsWay) {
  LoadLot("lane");
  ASSERT_FALSE(LoadScene::Instance->cars.empty());
  Car* moving = nullptr;
  engine::Vec3 rest{0.0f};
  // The first car that gets a way to go.
  for (const auto& ref : LoadScene::Instance->cars) {
    for (float direction : {1.0f, -1.0f}) {
      Car* car = ref.get();
      if (!car) continue;
      rest = car->transform().Position();
      const ScreenCapture before = Shot();
      Flick(*car, direction);
      game_->RunFrames(8);
      if (glm::distance(car->transform().Position(), rest) > 1.5f) {
        moving = car;
        const ScreenCapture during = Shot("car-mid-slide");
        const glm::ivec2 now = glm::ivec2(ScreenOf(car->transform().Position()));
        EXPECT_GT(ChangedPixels(before, during, now - 6, now + 6), 40);
        break;
      }
      game_->RunFrames(90);
    }
    if (moving) break;
  }
  ASSERT_NE(moving, nullptr) << "no car of the lane lot could slide";
}

TEST_F(GameShots, APressedCarShowsItsTwoWaysUntilReleased) {
  LoadLot("lane");
  ASSERT_FALSE(LoadScene::Instance->cars.empty());
  Car& car = *LoadScene::Instance->cars.front().get();
  const engine::Vec3 at = car.transform().Position();
  const engine::Vec3 axis =
      car.carState == CarState::X ? engine::Vec3(1, 0, 0) : engine::Vec3(0, 0, 1);
  const float reach = car.carLenth / 2.0f + 1.5f;
  const ScreenCapture before = Shot();
  const engine::Vec2 press = ScreenOf(at);
  game_->Press(press);
  game_->RunFrames(15);
  const ScreenCapture held = Shot("car-pressed");
  // Marks on the ground beyond both ends of the car, along its axis.
  for (float side : {1.0f, -1.0f}) {
    const glm::ivec2 end =
        glm::ivec2(ScreenOf(at + axis * (side * reach) - engine::Vec3(0, 0.5f, 0)));
    EXPECT_GT(ChangedPixels(before, held, end - 8, end + 8), 60) << "side " << side;
  }
  game_->Release(press);
  game_->RunFrames(20);
  const ScreenCapture released = Shot();
  EXPECT_LT(ChangedPixels(before, released, {0, 0}, kScreen), 50) << "the marks stayed";
}

// Pixels near a screen point that are clearly red, as the stop bar is and nothing else of a
// lot is.
int RedPixelsAround(const ScreenCapture& shot, glm::ivec2 at, int reach) {
  int red = 0;
  for (int y = at.y - reach; y <= at.y + reach; ++y)
    for (int x = at.x - reach; x <= at.x + reach; ++x) {
      const glm::ivec4 c(shot.At(x, y));
      if (c.r > 150 && c.r > c.g + 70 && c.r > c.b + 70) ++red;
    }
  return red;
}

TEST_F(GameShots, APressedCarShowsAStopBarAtTheEndThatStandsAgainstAnotherCar) {
  // A (x, length 3) with its +x end against B; its -x end is free.
  LoadLot(LevelPicture({
      "#........#",  //
      "..........",  //
      ".....BB...",  //
      "..AAABB...",  //
      "..AAABB...",  //
      "..........",  //
      "#........#",
  }));
  Car* a = nullptr;
  for (const auto& ref : LoadScene::Instance->cars)
    if (ref && ref->carState == CarState::X) a = ref.get();
  ASSERT_NE(a, nullptr);
  const engine::Vec3 at = a->transform().Position();
  const float end = a->carLenth / 2.0f - 0.2f;
  const engine::Vec3 ground(0, -0.9f, 0);
  game_->Press(ScreenOf(at));
  game_->RunFrames(15);
  const ScreenCapture held = Shot("car-pressed-against-a-car");
  const glm::ivec2 blocked = glm::ivec2(ScreenOf(at + engine::Vec3(end, 0, 0) - ground));
  const glm::ivec2 free = glm::ivec2(ScreenOf(at - engine::Vec3(end, 0, 0) - ground));
  EXPECT_GT(RedPixelsAround(held, blocked, 6), 20) << "no stop bar at the blocked end";
  EXPECT_EQ(RedPixelsAround(held, free, 6), 0) << "a stop bar at the free end";
  game_->Release(ScreenOf(at));
}

// The face is called up the way the play code does on a bump, so the shot shows it over the
// lot whatever the state of the puzzle.
HomePage* InLevelScreen() {
  return dynamic_cast<HomePage*>(UIManager::Instance->GetPanel(UIPanelType::HOME_PAGE));
}

TEST_F(GameShots, AFaceShowsOverTheCarThatWasHit) {
  LoadLot("lot20");
  ASSERT_FALSE(LoadScene::Instance->cars.empty());
  Car* car = LoadScene::Instance->cars.front().get();
  ASSERT_NE(car, nullptr);
  ASSERT_NE(InLevelScreen(), nullptr);
  InLevelScreen()->ShowExpressionImg(false, car, engine::Vec3(1, 0, 0));
  game_->RunFrames(6);
  const auto isFace = [](engine::GameObject& o) { return o.name().rfind("Face", 0) == 0; };
  engine::GameObject* face = ShownWidget(isFace);
  ASSERT_NE(face, nullptr) << "no face came up";
  Shot("reaction-face");
  EXPECT_GT(PixelsOf(*face), 200);
}

TEST_F(GameShots, TheHintHandShowsAfterTheHintButton) {
  LoadLot("lot20");
  engine::GameObject* button = game_->scene().FindObject("AdTipBtn");
  ASSERT_NE(button, nullptr);
  Click(*button);
  const auto isHand = [](engine::GameObject& o) { return o.name() == "tip"; };
  engine::GameObject* hand = nullptr;
  for (int i = 0; i < 120 && !hand; ++i) {
    game_->RunFrames(1);
    hand = ShownWidget(isHand);
  }
  ASSERT_NE(hand, nullptr) << "the hint hand never showed";
  game_->RunFrames(20);
  Shot("hint-hand");
  EXPECT_GT(PixelsOf(*hand), 300);
}

TEST_F(GameShots, ConfettiFromTheCameraFillsTheScreen) {
  LoadLot("lane");
  const ScreenCapture before = Shot();
  engine::Camera* camera = game_->scene().MainCamera();
  ASSERT_NE(camera, nullptr);
  const auto effects = camera->gameObject().GetComponentsInChildren<engine::ParticleSystem>();
  ASSERT_FALSE(effects.empty()) << "the main camera carries no confetti";
  for (engine::ParticleSystem* effect : effects) effect->Play();
  game_->RunFrames(40);
  const ScreenCapture during = Shot("confetti");
  // Flakes all over the screen, its upper and lower halves alike.
  EXPECT_GT(ChangedPixels(before, during, {0, kScreen.y / 2}, kScreen), 2000);
  EXPECT_GT(ChangedPixels(before, during, {0, 0}, {kScreen.x, kScreen.y / 2}), 2000);
}

TEST_F(GameShots, TheHousePageShowsTheHouseSceneThroughItsOwnCamera) {
  LoadLot("lane");
  const ScreenCapture lot = Shot();
  ASSERT_NE(InLevelScreen(), nullptr);
  InLevelScreen()->SwitchToHousePage();
  game_->RunFrames(30);
  const ScreenCapture house = Shot("house-page");
  EXPECT_GT(ChangedPixels(lot, house, {0, 0}, kScreen), kScreen.x * kScreen.y / 3);
}

}  // namespace
}  // namespace render::testing
