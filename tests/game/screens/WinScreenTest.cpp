/*
 * Plays lots to the win screen and checks what a win pays, saves and shows: task progress and
 * rewards, level coins, the coin video, the theme bar and the way on to the next level. Most tests
 * pick a lot, preset the player's data, call WinAndSettle and then compare the saved data with the
 * widgets. The win screen is used again from one win to the next, so several tests win twice to
 * show that nothing is left over from the first time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Lots.h"
#include "ScreenScenario.h"
#include "engine/ui/CanvasGroup.h"
#include "game/level/LoadScene.h"
#include "game/play/Car.h"
#include "game/play/HomePage.h"
#include "game/screens/WinPage.h"

namespace {

using engine::Vec3;

class WinScreen : public ScreenScenario {
 protected:
  WinPage& Win() { return Panel<WinPage>(UIPanelType::WIN_PAGE); }

  // Plays the lot out and waits for the win screen to finish its entry: the task list shows
  // once the card has slid aside, or the theme offer when the bar has filled.
  void WinAndSettle() {
    // A failed ASSERT here returns to the test, which keeps running, so later failures may only
    // follow from this one.
    WinLot();
    ASSERT_TRUE(RunUntilOnTop(UIPanelType::WIN_PAGE, 3.0f));
    ASSERT_TRUE(
        game->RunUntil([this] { return Shown(Win().Task) || Shown(Win().getSkinBtn); }, 5.0f));
  }

  // Closes the win screen and waits until the in-level screen is alone again.
  void CloseWin() {
    Tap(Win().closeBtn);
    // One panel left on the stack means the fade has ended and the in-level screen is on its own.
    // The limit of one second leaves room for the fade, which takes between 0.3 and 0.55 seconds.
    ASSERT_TRUE(game->RunUntil([this] { return StackNames().size() == 1; }, 1.0f));
  }

  // Row numbers follow the order of the saved tasks: row 1 shows tasks[1].
  engine::GameObject* Row(int row) { return Win().Task->Child(row); }
  std::string RowText(int row) {
    return Row(row)->Find("TaskText")->GetComponent<engine::Text>()->text;
  }
  std::string AdButtonText() {
    return Win().adButton->gameObject().Child(0)->GetComponent<engine::Text>()->text;
  }
  engine::GameObject* Card(const std::string& path) { return Win().skin->Find(path); }

  // The seven cars driven out, the one below last or, with a bump, first as well.
  void PlaySevenCars(bool bump) {
    // Waits only until the win screen is on top, not until its entry is over as WinAndSettle does,
    // so callers can check texts and values but should not count on the task list being visible
    // yet.
    UseLot(lots::kSevenCars);
    Car& below = CarTowards(Vec3(0, 0, -1));
    if (bump) {
      Flick(below, kUp);
      game->RunSeconds(1.5f);
      ASSERT_FALSE(below.isInRoad) << "it should have bumped into the car above and stayed";
    }
    std::vector<Car*> order = Cars();
    // Taking the car out and adding it at the end keeps the count at seven while making it the
    // last to leave.
    std::erase(order, &below);
    order.push_back(&below);
    DriveOut(order);
    ASSERT_TRUE(RunUntilOnTop(UIPanelType::WIN_PAGE, 3.0f));
  }
};

TEST_F(WinScreen, SevenCarsWithABumpCountForTheFirstTwoTasksOnly) {
  PlaySevenCars(true);
  const PlayData saved = SavedData();
  // One level finished and seven cars out, but the bump keeps the level from counting as a smooth
  // one, so the third task stays at 0.
  EXPECT_EQ(saved.tasks[0].progress, 1);
  EXPECT_EQ(saved.tasks[1].progress, 7);
  EXPECT_EQ(saved.tasks[2].progress, 0);
  EXPECT_EQ(RowText(1), "开出汽车数量（7/50）");
  EXPECT_EQ(RowText(2), "平稳通过关卡数（0/10）");
}

TEST_F(WinScreen, SevenCarsWithoutABumpCountForAllThreeTasksAndPayTheLevelsCoins) {
  PlaySevenCars(false);
  const PlayData saved = SavedData();
  EXPECT_EQ(saved.tasks[0].progress, 1);
  EXPECT_EQ(saved.tasks[1].progress, 7);
  EXPECT_EQ(saved.tasks[2].progress, 1);
  const int coins = Win().levelCoin;
  EXPECT_EQ(saved.Coin(), coins);
  EXPECT_EQ(Win().coinText->text, std::to_string(coins));
  // The button shows the total after the video, not the extra: 20 level coins give "200", of which
  // 20 are already paid.
  EXPECT_EQ(AdButtonText(), std::to_string(coins * 10));
  EXPECT_EQ(Win().Task->Find("Coin/Text")->GetComponent<engine::Text>()->text,
            "+" + std::to_string(coins));
  EXPECT_EQ(Row(0)->Find("Coin/Text")->GetComponent<engine::Text>()->text, "+150");
  EXPECT_NEAR(Row(1)->Find("Pogress")->GetComponent<engine::Image>()->fillAmount, 7.0f / 50.0f,
              1e-6f);
}

TEST_F(WinScreen, LevelCoinsAreEveryWholeNumberFromFourteenToTwentyFive) {
  UseLot(lots::kOneCar);
  std::set<int> seen;
  // There are twelve possible values. If they are drawn evenly, 120 rounds miss one of them in
  // roughly one run out of three thousand.
  for (int i = 0; i < 120; ++i) {
    // Straight to the screen and back: only the draw is looked at here.
    Push(UIPanelType::WIN_PAGE);
    seen.insert(Win().levelCoin);
    // Pushing the panel that is already on top changes nothing, so the screen must go before the
    // next round can enter it and draw again.
    Back();
  }
  std::set<int> expected;
  for (int coins = 14; coins <= 25; ++coins) expected.insert(coins);
  // Comparing whole sets catches a value outside the range, such as 13 or 26, as well as a missing
  // one.
  EXPECT_EQ(seen, expected);
}

TEST_F(WinScreen, TaskPastItsTargetIsShownDoneAndPaidOnce) {
  UseLot(lots::kOneCar);
  Data().tasks[0].progress = 4;  // one level short of five
  WinAndSettle();
  // Kept now because the second win draws a new levelCoin.
  const int firstCoins = Win().levelCoin;
  PlayData saved = SavedData();
  EXPECT_EQ(saved.tasks[0].progress, 5);
  EXPECT_TRUE(saved.tasks[0].isGet) << "the mark is saved with the payment";
  EXPECT_EQ(saved.Coin(), firstCoins + 150);
  EXPECT_FALSE(Shown(Row(0)->Find("Coin")));
  EXPECT_TRUE(Shown(Row(0)->Find("Gou")));
  EXPECT_EQ(RowText(0), "完成关卡数量（5/5）");

  CloseWin();
  WinAndSettle();
  saved = SavedData();
  // With 20 coins from the first win and 15 from the second the sum is 185; paying the task again
  // would make it 335.
  EXPECT_EQ(saved.Coin(), firstCoins + 150 + Win().levelCoin) << "no second payment";
  EXPECT_EQ(Data().tasks[0].progress, 5) << "held at its target";
  EXPECT_EQ(RowText(0), "完成关卡数量（5/5）");
  EXPECT_TRUE(Shown(Row(0)->Find("Gou")));
}

TEST_F(WinScreen, RowDoneOnAnEarlierDayShowsItsRewardAgainOnceTheTasksRestart) {
  UseLot(lots::kOneCar);
  Data().tasks[0].progress = 4;
  WinAndSettle();
  CloseWin();
  // A new day starts the tasks over.
  Data().tasks[0].progress = 0;
  Data().tasks[0].isGet = false;
  WinAndSettle();
  // The first win left this row with its reward hidden and its done mark shown, so both have to be
  // switched back, not just left alone.
  EXPECT_TRUE(Shown(Row(0)->Find("Coin")));
  EXPECT_FALSE(Shown(Row(0)->Find("Gou")));
  EXPECT_EQ(RowText(0), "完成关卡数量（1/5）");
}

TEST_F(WinScreen, CoinVideoPaysNineTimesMoreAndGoesOnOnlyWhenCompleted) {
  UseLot(lots::kOneCar);
  WinAndSettle();
  const int coins = Win().levelCoin;
  // Read after the win, so the level's own coins are already in it and only the video's share is
  // measured.
  const int before = SavedData().Coin();
  EXPECT_TRUE(Shown(Win().adButton));

  // Neither answer may pay or close the screen, and the button must still work for the next try.
  for (const char* unfinished : {"AdCloseCallback", "AdErrorCallback"}) {
    Tap(Win().adButton);
    Answer(unfinished);
    EXPECT_EQ(SavedData().Coin(), before) << unfinished;
    EXPECT_TRUE(IsOnTop(UIPanelType::WIN_PAGE)) << unfinished;
  }
  Tap(Win().adButton);
  // Two unfinished videos and this one: each tap asks the host anew.
  EXPECT_EQ(HostCalls("showRwAd", "gold_video"), 3);
  Answer("AdCompleteCallback");
  EXPECT_EQ(SavedData().Coin(), before + 9 * coins);
  ASSERT_TRUE(game->RunUntil([this] { return StackNames().size() == 1; }, 1.0f));
  EXPECT_EQ(StackNames(), std::vector<std::string>{"HomePage"});
  // A late second answer pays nothing more.
  Answer("AdCompleteCallback");
  EXPECT_EQ(SavedData().Coin(), before + 9 * coins);
}

TEST_F(WinScreen, ClosingFadesOverTheFinishedLotThenBuildsTheNextLevelUnderTheInLevelScreen) {
  UseLot(lots::kOneCar);
  WinAndSettle();
  // Used only to compare addresses later and never dereferenced, since the next level replaces
  // this car.
  const Car* oldCar = Cars().front();
  Tap(Win().closeBtn);
  // The screen fades out over the finished lot and lets the pointer through; the new lot
  // never shows under it.
  EXPECT_TRUE(IsOnTop(UIPanelType::WIN_PAGE));
  auto* group = Win().gameObject().GetComponent<engine::CanvasGroup>();
  EXPECT_FALSE(group->blocksRaycasts);
  // A moment inside the fade, when alpha is strictly between 0 and 1. The further 0.25 seconds
  // below pass its end, so the rebuild is pinned between 0.3 and 0.55 seconds after the tap.
  game->RunSeconds(0.3f);
  EXPECT_GT(group->alpha, 0.0f);
  EXPECT_LT(group->alpha, 1.0f);
  ASSERT_EQ(Cars().size(), 1u);
  EXPECT_EQ(Cars().front(), oldCar) << "the next level was built under the fading screen";
  game->RunSeconds(0.25f);
  ASSERT_EQ(Cars().size(), 1u);
  EXPECT_NE(Cars().front(), oldCar);
  EXPECT_FALSE(Cars().front()->isPass);
  EXPECT_EQ(StackNames(), std::vector<std::string>{"HomePage"});
  EXPECT_FALSE(Win().IsShown());
  EXPECT_TRUE(group->blocksRaycasts);
  EXPECT_EQ(SavedData().Level(), 2) << "the level number was advanced by the win alone";
  EXPECT_EQ(Panel<HomePage>(UIPanelType::HOME_PAGE).titleLevelNum->text, "关卡 2")
      << "the new lot shows under the old level's number";
  // The next win starts from a screen put back as it was.
  EXPECT_FALSE(Shown(Win().closeBtn));
  EXPECT_FALSE(Shown(Win().Task));
  EXPECT_FLOAT_EQ(Win().skin->transform().LocalPosition().x, 0.0f);
}

TEST_F(WinScreen, FourWinsFillTheBarByQuartersAndTheFourthOffersTheNextTheme) {
  UseLot(lots::kOneCar);
  // Wins from level 5 reach levels 6 to 9, none of them a skin reward.
  Data().Level(5);
  const std::vector<std::string> shown = {"25%", "50%", "75%", "100%"};
  for (int win = 0; win < 4; ++win) {
    // Keys would open the treasure chests first.
    Data().Key(0);
    WinAndSettle();
    EXPECT_EQ(Win().skinProgressText->text, shown[win]) << "win " << win + 1;
    if (win < 3) {
      EXPECT_FALSE(Shown(Win().getSkinBtn));
      // Each win saves a quarter more: 0.25, 0.5, 0.75. The fourth is left out because filling the
      // bar saves 0 while the label still reads 100%.
      EXPECT_FLOAT_EQ(SavedData().SkinProgress(), 0.25f * (win + 1));
      CloseWin();
    }
  }
  // The offer: the next theme, and the saved progress back to zero at once.
  EXPECT_TRUE(Win().IsFull());
  // This number counts from 1 and matches the sprite folder Theme/2, while the owned list and
  // NowHouse count from 0, so the same theme is entry 1 there.
  EXPECT_EQ(Win().SkinIndex(), 2);
  EXPECT_TRUE(Shown(Win().giveUpBtn));
  EXPECT_TRUE(Shown(Win().getSkinBtn));
  EXPECT_FALSE(Shown(Win().closeBtn));
  EXPECT_TRUE(Shown(Card("BlackMask")));
  EXPECT_FALSE(Shown(Card("skin")));
  EXPECT_EQ(Card("BlackMask/Mask/fullSkin")->GetComponent<engine::Image>()->sprite->path,
            "Theme/2/1");
  EXPECT_FLOAT_EQ(SavedData().SkinProgress(), 0.0f);

  Tap(Win().getSkinBtn);
  EXPECT_EQ(HostCalls("showRwAd", "map_video"), 1);
  Answer("AdCompleteCallback");
  const PlayData saved = SavedData();
  EXPECT_TRUE(saved.House()[1]);
  EXPECT_EQ(saved.NowHouse(), 1);
  EXPECT_TRUE(Shown(Card("BlackMask/IsLock")));
  EXPECT_FALSE(Shown(Win().getSkinBtn));
  EXPECT_TRUE(Shown(Win().closeBtn));
}

TEST_F(WinScreen, RefusingTheThemeGrantsNothingAndKeepsTheProgressAtZero) {
  UseLot(lots::kOneCar);
  // One quarter short of full, so a single win brings up the offer.
  Data().SkinProgress(0.75f);
  WinAndSettle();
  ASSERT_TRUE(Shown(Win().giveUpBtn));
  Tap(Win().giveUpBtn);
  EXPECT_FALSE(Shown(Win().giveUpBtn));
  EXPECT_FALSE(Shown(Win().getSkinBtn));
  EXPECT_TRUE(Shown(Win().closeBtn));
  const PlayData saved = SavedData();
  EXPECT_FALSE(saved.House()[1]);
  EXPECT_EQ(saved.NowHouse(), 0);
  EXPECT_FLOAT_EQ(saved.SkinProgress(), 0.0f);
  EXPECT_EQ(HostCalls("showRwAd", "map_video"), 0);
}

TEST_F(WinScreen, WithEveryThemeOwnedAFullBarOffersNothing) {
  UseLot(lots::kOneCar);
  // With no theme left to offer, the settled state is the task list, which is the other thing
  // WinAndSettle waits for.
  Data().House(std::vector<bool>(PlayData::kThemeCount, true));
  Data().SkinProgress(0.75f);
  WinAndSettle();
  EXPECT_FALSE(Shown(Win().skinProgress));
  EXPECT_TRUE(Shown(Win().coinBox));
  EXPECT_FALSE(Shown(Card("skin")));
  EXPECT_FALSE(Win().IsFull());
  EXPECT_FALSE(Shown(Win().getSkinBtn));
  EXPECT_FALSE(Shown(Win().giveUpBtn));
  EXPECT_FALSE(Shown(Card("BlackMask")));
  EXPECT_TRUE(Shown(Win().closeBtn));
  // A video answer that could only come from elsewhere grants nothing either.
  Win().GetSkinSuccess();
  EXPECT_FALSE(Shown(Card("BlackMask/IsLock")));
}

TEST_F(WinScreen, EntryAsksForTheMessageAdAndTheInterstitialAndExitHidesTheMessageAd) {
  UseLot(lots::kOneCar);
  WinAndSettle();
  EXPECT_EQ(HostCalls("showMessageAdWithDP", "msg"), 1);
  EXPECT_EQ(HostCalls("showIntAd", "level_win"), 1);
  // Earlier steps may already have hidden the ad, so the test compares the count before and after
  // closing instead of expecting a fixed number.
  const int hidden = HostCalls("hideMessageAd");
  CloseWin();
  EXPECT_EQ(HostCalls("hideMessageAd"), hidden + 1);
}

}  // namespace
