// A new player's first level: once the sign-in page is closed the hint hand shows over a car
// that can leave, with no video and no change to the bought hint's state, until the first flick.
#include <gtest/gtest.h>

#include "HomeScenario.h"
#include "engine/ui/RectTransform.h"
#include "game/level/LoadScene.h"
#include "game/play/Car.h"
#include "game/play/TipManager.h"
#include "game/play/UITip.h"
#include "game/ui/UIManager.h"

namespace {

class FirstLaunchHintTest : public HomeScenario {
 protected:
  engine::Vec2 HandOnScreen() const {
    return engine::RectTransform::Require(Hand().gameObject()).ScreenPosition();
  }
};

TEST_F(FirstLaunchHintTest, ShowsOverTheFreeCarAfterTheSignInPageUntilTheFirstFlick) {
  Launch();  // no save yet: the first day opens the sign-in page over level 1
  game->RunFrames(10);
  ASSERT_TRUE(IsOnTop(UIPanelType::SIGN_PAGE));
  EXPECT_FALSE(HandShown()) << "the hand waits for the sign-in page to close";

  ASSERT_TRUE(UIManager::Instance->BackToLastPanel());
  game->RunFrames(3);
  ASSERT_TRUE(IsOnTop(UIPanelType::HOME_PAGE));
  ASSERT_TRUE(HandShown());
  EXPECT_FALSE(TipManager::Instance->isTip()) << "no hint was bought";
  EXPECT_EQ(HostCalls("ShowRwAd"), 0) << "no video";

  // Over a car that has a way out.
  Car* hinted = nullptr;
  float nearest = 1e9f;
  for (const auto& car : LoadScene::Instance->cars) {
    const float d = glm::distance(HandOnScreen(), game->ScreenPointOf(car->transform().Position()));
    if (d < nearest) nearest = d, hinted = car.get();
  }
  ASSERT_NE(hinted, nullptr);
  EXPECT_LT(nearest, 40.0f);
  hinted->GetDistance();
  EXPECT_EQ(TipManager::Instance->tipCar.get(), hinted) << "the hinted car is not free";

  // Another screen over the lot hides it; back on the lot it shows again.
  UIManager::Instance->PushPanel(UIPanelType::SHOP_PAGE);
  game->RunFrames(3);
  EXPECT_FALSE(HandShown());
  ASSERT_TRUE(UIManager::Instance->BackToLastPanel());
  game->RunFrames(3);
  EXPECT_TRUE(HandShown());

  Flick(*hinted, kUp);
  game->RunFrames(3);
  EXPECT_FALSE(HandShown()) << "the first flick puts the hand away";
  game->RunSeconds(3.0f);
  EXPECT_FALSE(HandShown());
  EXPECT_FALSE(TipManager::Instance->isTip());
}

// A tap does not launch a car, so a hand that only taps teaches nothing: it swipes from the
// car a long way along the car's free way, as the camera draws the car's axis.
TEST_F(FirstLaunchHintTest, TheHandSwipesAlongTheFreeWayOfTheCar) {
  Launch();
  game->RunFrames(10);
  ASSERT_TRUE(UIManager::Instance->BackToLastPanel());
  game->RunFrames(1);
  ASSERT_TRUE(HandShown());
  const engine::Vec2 start = HandOnScreen();
  Car* hinted = nullptr;
  for (const auto& car : LoadScene::Instance->cars)
    if (glm::distance(start, game->ScreenPointOf(car->transform().Position())) < 40.0f)
      hinted = car.get();
  ASSERT_NE(hinted, nullptr) << "the hand does not start on a car";
  TipManager::Instance->tipCar.reset();
  hinted->GetDistance();
  ASSERT_EQ(TipManager::Instance->tipCar.get(), hinted);
  const engine::Vec3 at = hinted->transform().Position();
  const engine::Vec3 axis =
      hinted->carState == CarState::X ? engine::Vec3(1, 0, 0) : engine::Vec3(0, 0, 1);
  const float sign = TipManager::Instance->isRightOrUp ? 1.0f : -1.0f;
  const engine::Vec2 way =
      glm::normalize(game->ScreenPointOf(at + axis * sign) - game->ScreenPointOf(at));

  engine::Vec2 farthest = start;
  for (int step = 0; step < 12; ++step) {
    game->RunSeconds(0.1f);
    if (glm::distance(HandOnScreen(), start) > glm::distance(farthest, start))
      farthest = HandOnScreen();
  }
  const engine::Vec2 stroke = farthest - start;
  EXPECT_GT(glm::length(stroke), 100.0f) << "a stroke that short reads as a tap";
  EXPECT_GT(glm::dot(glm::normalize(stroke), way), 0.97f)
      << "the stroke leaves the car's way: (" << stroke.x << ", " << stroke.y << ") against ("
      << way.x << ", " << way.y << ")";
}

TEST_F(FirstLaunchHintTest, LaterLevelsStartWithoutIt) {
  Start([](PlayData& data) { data.Level(2); });
  game->RunFrames(10);
  ASSERT_TRUE(IsOnTop(UIPanelType::HOME_PAGE));
  EXPECT_FALSE(HandShown());
}

}  // namespace
