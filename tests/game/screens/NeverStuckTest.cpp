// Timed screen changes, the back key and early taps: each scenario is one a player can reach
// by pressing Escape or tapping while a screen fades, slides or waits. Whatever the order,
// the top screen must end up usable and every reward must be paid exactly once.
#include <gtest/gtest.h>

#include "Lots.h"
#include "ScreenScenario.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/level/LoadScene.h"
#include "game/meta/SignPage.h"
#include "game/play/Car.h"
#include "game/play/HomePage.h"
#include "game/screens/ChestItem.h"
#include "game/screens/LosePage.h"
#include "game/screens/QuitPage.h"
#include "game/screens/SkinPage.h"
#include "game/screens/TreasurePage.h"
#include "game/screens/WinPage.h"
#include "game/ui/UIManager.h"

namespace {

using Names = std::vector<std::string>;

class NeverStuck : public ScreenScenario {
 protected:
  HomePage& Home() { return Panel<HomePage>(UIPanelType::HOME_PAGE); }
  QuitPage& Quit() { return Panel<QuitPage>(UIPanelType::QUIT_PAGE); }
  WinPage& Win() { return Panel<WinPage>(UIPanelType::WIN_PAGE); }

  void PressBack() {
    game->PressKey(engine::Key::Back);
    game->RunFrames(1);
  }
  // Whatever the back key opened is closed again with its own back control.
  void LeaveQuitScreenIfShown() {
    if (IsOnTop(UIPanelType::QUIT_PAGE)) Tap(Quit().btnBack);
  }
  // The back key `after` seconds into what a tap began, then the quit screen (if it came) left
  // again as soon as it is shown; then the screens are given time to settle.
  void BackKeyDuringIt(float after) {
    game->RunSeconds(after);
    PressBack();
    game->RunSeconds(0.5f);
    LeaveQuitScreenIfShown();
    game->RunSeconds(0.2f);
  }
  // A press and a release in one frame: the quickest tap the pointer allows.
  void QuickTap(const engine::GameObject& widget);
  // The top screen is drawn and takes taps.
  ::testing::AssertionResult TopIsUsable();
  engine::Vec2 Middle(const engine::GameObject& widget);
};

engine::Vec2 NeverStuck::Middle(const engine::GameObject& widget) {
  const auto corners = widget.GetComponent<engine::RectTransform>()->ScreenCorners();
  return (corners[0] + corners[2]) * 0.5f;
}

void NeverStuck::QuickTap(const engine::GameObject& widget) {
  const engine::Vec2 at = Middle(widget);
  game->Press(at);
  game->Release(at);
  game->RunFrames(1);
}

::testing::AssertionResult NeverStuck::TopIsUsable() {
  BasePanel* top = UIManager::Instance->TopPanel();
  if (!top) return ::testing::AssertionFailure() << "no screen at all";
  auto* group = top->gameObject().GetComponent<engine::CanvasGroup>();
  if (!top->IsShown() || !top->IsInteractable() || !group || group->alpha <= 0.0f ||
      !group->blocksRaycasts)
    return ::testing::AssertionFailure()
           << top->TypeName() << " is on top but shown " << top->IsShown() << ", interactable "
           << top->IsInteractable() << ", opacity " << (group ? group->alpha : -1.0f)
           << ", catches taps " << (group && group->blocksRaycasts);
  return ::testing::AssertionSuccess();
}

// The skin screen closes itself 1.5 s after its video; the back key in that time used to
// leave it on top with both of its controls hidden and the level never paid.
TEST_F(NeverStuck, BackKeyWhileTheSkinScreenClosesAfterItsVideo) {
  UseLot(lots::kOneCar);
  Data().Level(4);
  WinLot();
  ASSERT_TRUE(IsOnTop(UIPanelType::SKIN_PAGE));
  const int coins = SavedData().Coin();
  Tap(Panel<SkinPage>(UIPanelType::SKIN_PAGE).adBtn);
  Answer("AdCompleteCallback");
  game->RunSeconds(0.5f);
  PressBack();
  // The quit screen, had it come, would still be on top when the skin screen's wait ends.
  game->RunSeconds(1.2f);
  LeaveQuitScreenIfShown();
  game->RunSeconds(1.5f);
  EXPECT_EQ(StackNames(), (Names{"HomePage", "WinPage"}));
  EXPECT_TRUE(TopIsUsable());
  EXPECT_EQ(SavedData().Coin(), coins + Win().levelCoin) << "the level is paid once";
}

// The retry fades the loss screen out over the rebuilt lot; the back key during the fade used
// to make the fade's end close the quit screen instead, leaving an invisible loss screen on
// top that refused every tap.
TEST_F(NeverStuck, BackKeyWhileTheLossScreenFadesOutAfterARetry) {
  UseLot(lots::kCrossing);
  Data().Level(3);
  // Pushed as the pedestrian hit pushes it; the screen does not care what caused it.
  Push(UIPanelType::LOSE_PAGE);
  game->RunSeconds(LosePage::kHiddenSeconds + LosePage::kFadeInSeconds + 0.1f);
  ASSERT_TRUE(TopIsUsable());
  Tap(Panel<LosePage>(UIPanelType::LOSE_PAGE).againBtn);
  BackKeyDuringIt(0.2f);
  EXPECT_EQ(StackNames(), (Names{"HomePage"}));
  EXPECT_TRUE(TopIsUsable());
}

// The sign-in page slides out before it closes; the back key during the slide used to make
// the slide's end close the quit screen, leaving the page on top, off-screen.
TEST_F(NeverStuck, BackKeyWhileTheSignInPageSlidesOut) {
  Push(UIPanelType::SIGN_PAGE);
  game->RunSeconds(0.6f);
  auto& sign = Panel<SignPage>(UIPanelType::SIGN_PAGE);
  Tap(sign.homePageBtn);
  BackKeyDuringIt(0.2f);
  EXPECT_EQ(StackNames(), (Names{"HomePage"}));
  EXPECT_TRUE(TopIsUsable());
}

// Between the last car out and the win screen the lot is won but still on show. Restart and a
// skip in that time used to rebuild the lot and with it lose the win screen (and its coins);
// the skip advanced the level a second time.
TEST_F(NeverStuck, RestartInTheTwoSecondsBeforeTheWinScreen) {
  UseLot(lots::kOneCar);
  Data().Level(2);
  const int coins = SavedData().Coin();
  WinLot();
  ASSERT_TRUE(IsOnTop(UIPanelType::HOME_PAGE));
  Tap(Home().reStartBtn);
  ASSERT_TRUE(RunUntilOnTop(UIPanelType::WIN_PAGE, 3.0f)) << "the win screen never came";
  EXPECT_EQ(SavedData().Level(), 3);
  EXPECT_EQ(SavedData().Coin(), coins + Win().levelCoin);
}

TEST_F(NeverStuck, SkipInTheTwoSecondsBeforeTheWinScreen) {
  UseLot(lots::kOneCar);
  Data().Level(2);
  WinLot();
  ASSERT_TRUE(IsOnTop(UIPanelType::HOME_PAGE));
  Tap(Home().skipBtn);
  Answer("AdCompleteCallback");
  ASSERT_TRUE(RunUntilOnTop(UIPanelType::WIN_PAGE, 3.0f)) << "the win screen never came";
  EXPECT_EQ(SavedData().Level(), 3) << "a won level advances once";
}

// A skip video whose answer comes once the level has been won changes nothing either.
TEST_F(NeverStuck, LateSkipAnswerAfterTheWin) {
  UseLot(lots::kOneCar);
  Data().Level(2);
  Tap(Home().skipBtn);
  WinLot();
  Answer("AdCompleteCallback");
  ASSERT_TRUE(RunUntilOnTop(UIPanelType::WIN_PAGE, 3.0f)) << "the win screen never came";
  EXPECT_EQ(SavedData().Level(), 3);
}

class NeverStuckChests : public NeverStuck {
 protected:
  TreasurePage& Treasure() { return Panel<TreasurePage>(UIPanelType::TREASURE_PAGE); }
  ChestItem& Chest(int k) { return *Treasure().chestItem.at(k); }
  void OpenTreasure() {
    UseLot(lots::kOneCar);
    Data().Key(2);
    WinLot();
    ASSERT_TRUE(RunUntilOnTop(UIPanelType::TREASURE_PAGE, 3.0f));
  }
};

// The key offer covers the chests once the visit's last key is used, from that very tap on.
TEST_F(NeverStuckChests, NoChestOpensInTheFrameAfterTheLastKey) {
  OpenTreasure();
  for (int k = 0; k < 2; ++k) Tap(Chest(k).box);
  QuickTap(*Chest(2).box);
  QuickTap(*Chest(3).box);
  game->RunSeconds(TreasurePage::kOpenSeconds + 0.1f);
  EXPECT_FALSE(Chest(3).isChose) << "opened with no key left";
  EXPECT_EQ(Treasure().isOver, 3);
  EXPECT_EQ(Treasure().keys, 0);
  EXPECT_TRUE(Shown(Treasure().getKeyItem));
}

// The double video was watched: its answer pays even when the back key has put the quit
// screen over the chests meanwhile, and pays once.
TEST_F(NeverStuckChests, DoubleAnswerWhileTheQuitScreenIsOnTop) {
  OpenTreasure();
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 3; ++i) Tap(Chest(round * 3 + i).box);
    game->RunSeconds(TreasurePage::kOpenSeconds + 0.1f);
    if (round < 2) {
      Tap(Treasure().getKeyButton);
      Answer("AdCompleteCallback");
    }
  }
  ASSERT_EQ(Treasure().onClickTimes, TreasurePage::kChestCount);
  ASSERT_TRUE(Shown(Treasure().doubleBtn));
  const int visit = Treasure().GetCoin();
  const int coins = SavedData().Coin();
  Tap(Treasure().doubleBtn);
  PressBack();
  ASSERT_TRUE(IsOnTop(UIPanelType::QUIT_PAGE));
  Answer("AdCompleteCallback");
  EXPECT_EQ(SavedData().Coin(), coins + 2 * visit);
  Answer("AdCompleteCallback");
  Tap(Quit().btnBack);
  Tap(Treasure().doubleBtn);
  Answer("AdCompleteCallback");
  const int winPay = IsOnTop(UIPanelType::WIN_PAGE) ? Win().levelCoin : 0;
  EXPECT_EQ(SavedData().Coin(), coins + 2 * visit + winPay) << "the double is paid once per visit";
}

// A car pressed just before another screen comes on top must not be flicked under it, and a
// release under that screen ends the press.
TEST_F(NeverStuck, FlickUnderTheQuitScreen) {
  UseLot(lots::kOneCar);
  Car& car = *Cars().front();
  const engine::Vec3 start = car.transform().Position();
  const engine::Vec2 at = game->ScreenPointOf(start);
  game->Press(at);
  game->RunFrames(1);
  ASSERT_TRUE(car.isDrag);
  PressBack();
  ASSERT_TRUE(IsOnTop(UIPanelType::QUIT_PAGE));
  game->MoveTo(at + kUp);
  game->RunFrames(1);
  game->Release(at + kUp);
  game->RunFrames(1);
  EXPECT_FALSE(car.canMove) << "launched under the quit screen";
  EXPECT_FALSE(car.isDrag) << "still armed after its release";
  game->RunSeconds(1.5f);
  EXPECT_EQ(car.transform().Position(), start);
  EXPECT_FALSE(car.isInRoad);
}

}  // namespace
