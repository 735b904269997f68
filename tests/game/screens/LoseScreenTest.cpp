#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Lots.h"
#include "ScreenScenario.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/level/LoadScene.h"
#include "game/play/Car.h"
#include "game/play/Woman.h"
#include "game/screens/LosePage.h"

namespace {

using engine::Vec3;

class LoseScreen : public ScreenScenario {
 protected:
  void SetUp() override {
    ScreenScenario::SetUp();
    UseLot(lots::kCrossing);
  }

  LosePage& Lose() { return Panel<LosePage>(UIPanelType::LOSE_PAGE); }
  engine::CanvasGroup& Group() { return *Lose().gameObject().GetComponent<engine::CanvasGroup>(); }
  Car& Walker() { return CarTowards(Vec3(-1, 0, 0)); }  // the X car west of her walk
  Car& Leaver() { return CarTowards(Vec3(1, 0, 0)); }   // the Z car free to go up

  Woman* Pedestrian() {
    for (const auto& child : LoadScene::Instance->gameObject().Children())
      if (Woman* woman = child->GetComponentInChildren<Woman>()) return woman;
    return nullptr;
  }

  // Waits until she stands in the X car's lane, then sends the car at her.
  void RunIntoHer() {
    Woman* woman = Pedestrian();
    ASSERT_NE(woman, nullptr);
    Car& car = Walker();
    ASSERT_TRUE(game->RunUntil(
        [&] {
          return std::abs(woman->transform().Position().z - car.transform().Position().z) < 0.6f;
        },
        8.0f));
    Flick(car, kEast);
    ASSERT_TRUE(RunUntilOnTop(UIPanelType::LOSE_PAGE, 1.0f));
  }

  // Lets the screen fade in and become usable.
  void Settle() {
    ASSERT_TRUE(
        game->RunUntil([this] { return Group().interactable && Group().alpha >= 1.0f; }, 3.5f));
  }

  void Retry() {
    Tap(Lose().againBtn);
    ASSERT_TRUE(RunUntilOnTop(UIPanelType::HOME_PAGE, 1.0f));
  }
};

TEST_F(LoseScreen, ShowsNothingForTwoSecondsAndIgnoresTapsMeanwhile) {
  const Vec3 stoodAt = Walker().transform().Position();
  RunIntoHer();
  EXPECT_FLOAT_EQ(Group().alpha, 0.0f);
  EXPECT_FALSE(Group().interactable);
  game->RunSeconds(1.0f);
  const Car* crashed = &Walker();
  Tap(Lose().againBtn);
  Tap(Lose().resurrectionBtn);
  game->RunSeconds(0.8f);
  EXPECT_TRUE(IsOnTop(UIPanelType::LOSE_PAGE));
  EXPECT_EQ(&Walker(), crashed) << "the lot was not rebuilt";
  EXPECT_EQ(HostCalls("showRwAd", "fh_video"), 0);
  EXPECT_FLOAT_EQ(Group().alpha, 0.0f) << "still hidden at 1.9 s";
  EXPECT_EQ(HostCalls("showIntAd", "level_fail"), 0) << "asked for as the fade starts";

  game->RunSeconds(0.25f);
  EXPECT_EQ(HostCalls("showIntAd", "level_fail"), 1);
  EXPECT_GT(Group().alpha, 0.0f);
  Settle();
  EXPECT_EQ(HostCalls("showMessageAdWithDP", "msg"), 1);
  EXPECT_FALSE(engine::ApproxEqual(Walker().transform().Position(), stoodAt));
}

// The screen waits for the crash, but what happened is said the moment it happens.
TEST_F(LoseScreen, TheHitIsCaptionedTheMomentItHappens) {
  RunIntoHer();
  engine::GameObject* banner = Lose().gameObject().Find("HitBanner");
  ASSERT_NE(banner, nullptr);
  ASSERT_TRUE(banner->activeInHierarchy()) << "nothing says she was hit";
  auto* caption = banner->GetComponentInChildren<engine::Text>();
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->text, "撞到行人了！");
  const engine::GroupState shown = engine::CanvasGroup::Resolve(caption->gameObject());
  EXPECT_GT(shown.alpha, 0.99f) << "the caption is faded with the hidden screen";
  EXPECT_FALSE(shown.blocksRaycasts) << "the caption must not catch the pointer";
  EXPECT_FLOAT_EQ(Group().alpha, 0.0f) << "the screen itself still waits for the crash";

  Settle();
  EXPECT_FALSE(banner->activeInHierarchy()) << "the card's own title takes over";
  // The next loss says it again.
  Retry();
  RunIntoHer();
  EXPECT_TRUE(banner->activeInHierarchy());
  EXPECT_GT(engine::CanvasGroup::Resolve(caption->gameObject()).alpha, 0.99f);
}

TEST_F(LoseScreen, TheInterstitialIsAskedForOncePerLevelNumber) {
  for (int loss = 0; loss < 2; ++loss) {
    RunIntoHer();
    Settle();
    Retry();
  }
  EXPECT_EQ(HostCalls("showIntAd", "level_fail"), 1) << "two losses on level 1";
  Data().Level(2);
  RebuildLevel();
  RunIntoHer();
  Settle();
  EXPECT_EQ(HostCalls("showIntAd", "level_fail"), 2) << "the first loss on level 2";
  EXPECT_EQ(Lose().ADlevel(), 2);
}

TEST_F(LoseScreen, RetryRebuildsTheLevelFromItsStartBehindAFade) {
  Car& car = Walker();
  const Vec3 start = car.transform().Position();
  RunIntoHer();
  Settle();
  const int hidden = HostCalls("hideMessageAd");
  Tap(Lose().againBtn);
  // Rebuilt at once, behind the screen, which fades out and lets the pointer through.
  EXPECT_NE(&Walker(), &car);
  EXPECT_TRUE(engine::ApproxEqual(Walker().transform().Position(), start));
  EXPECT_TRUE(IsOnTop(UIPanelType::LOSE_PAGE));
  EXPECT_FALSE(Group().blocksRaycasts);
  ASSERT_TRUE(RunUntilOnTop(UIPanelType::HOME_PAGE, 0.6f));
  EXPECT_EQ(StackNames(), std::vector<std::string>{"HomePage"});
  EXPECT_TRUE(Group().blocksRaycasts);
  EXPECT_EQ(HostCalls("hideMessageAd"), hidden + 1);
  EXPECT_EQ(SavedData().Level(), 1) << "a loss changes no saved data";
}

TEST_F(LoseScreen, ReviveSendsTheCarBackButLeavesACarOnTheRoadDriving) {
  Car& leaver = Leaver();
  const Vec3 leaverStart = leaver.transform().Position();
  Flick(leaver, kUp);
  ASSERT_TRUE(game->RunUntil([&] { return leaver.isInRoad; }, 2.0f));
  Car& walker = Walker();
  const Vec3 walkerStart = walker.transform().Position();
  RunIntoHer();
  Settle();

  Tap(Lose().resurrectionBtn);
  EXPECT_EQ(HostCalls("showRwAd", "fh_video"), 1);
  Answer("AdCloseCallback");
  EXPECT_TRUE(IsOnTop(UIPanelType::LOSE_PAGE)) << "a closed video changes nothing";
  Tap(Lose().resurrectionBtn);
  Answer("AdCompleteCallback");

  EXPECT_TRUE(IsOnTop(UIPanelType::HOME_PAGE));
  const std::vector<Car*> cars = Cars();
  EXPECT_NE(std::find(cars.begin(), cars.end(), &walker), cars.end())
      << "the level goes on, it is not rebuilt";
  EXPECT_TRUE(engine::ApproxEqual(walker.transform().Position(), walkerStart));
  EXPECT_TRUE(walker.ifPlayAnimation);
  EXPECT_TRUE(engine::ApproxEqual(walker.Body()->transform().LocalPosition(), Vec3(0.0f)));
  EXPECT_FALSE(engine::ApproxEqual(leaver.transform().Position(), leaverStart))
      << "a car on the road is not brought back";
  EXPECT_TRUE(leaver.isInRoad);
}

TEST_F(LoseScreen, RetryAfterAReviveRebuildsTheLevelFromItsStart) {
  RunIntoHer();
  Settle();
  Tap(Lose().resurrectionBtn);
  Answer("AdCompleteCallback");
  ASSERT_TRUE(IsOnTop(UIPanelType::HOME_PAGE));
  const Car* revived = &Walker();
  const Vec3 start = Walker().transform().Position();
  RunIntoHer();
  Settle();
  Retry();
  EXPECT_NE(&Walker(), revived);
  EXPECT_TRUE(engine::ApproxEqual(Walker().transform().Position(), start));
}

}  // namespace
