/*
 * Runs one test body over a table of rewarded videos, one row per placement. A row's ask step
 * brings up a screen and taps its video control; the body then opens the quit screen with the back
 * key, sends the completed answer while that screen is on top, closes it and lets the row's check
 * step look at the result. The two steps share nothing but the fixture, so what ask measures
 * before the reward travels to check in the fixture's public fields.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Lots.h"
#include "ScreenScenario.h"
#include "game/level/LoadScene.h"
#include "game/play/Car.h"
#include "game/play/HomePage.h"
#include "game/play/TipManager.h"
#include "game/play/UITip.h"
#include "game/screens/ChestItem.h"
#include "game/screens/LosePage.h"
#include "game/screens/QuitPage.h"
#include "game/screens/SkinPage.h"
#include "game/screens/TreasurePage.h"
#include "game/screens/WinPage.h"

namespace {

// A rewarded video asked for on some screen, whose answer comes while the player has the quit
// screen up (the back key): once the quit screen closes, the reward must be there, and the
// screen must go on as it does when the answer comes without the quit screen.
class VideoUnderQuit;

// The placement does double duty: it is the name the showRwAd call is matched against and the
// suffix of the generated test's name. It must therefore be unique in the table and hold only
// letters, digits and underscores, as GoogleTest demands of parameter names.
struct VideoCase {
  const char* placement;
  // Brings the asking screen up and taps its video control.
  std::function<void(VideoUnderQuit&)> ask;
  // What the reward left, once the quit screen has closed and the game has run on.
  std::function<void(VideoUnderQuit&)> check;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// VideoCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const VideoCase& c, std::ostream* os) {
  *os << c.placement;
}

class VideoUnderQuit : public ScreenScenario, public ::testing::WithParamInterface<VideoCase> {
 public:
  // The cases below drive the scenario from outside the fixture.
  using ScreenScenario::Data;
  using ScreenScenario::game;
  using ScreenScenario::IsOnTop;
  using ScreenScenario::Push;
  using ScreenScenario::RunUntilOnTop;
  using ScreenScenario::SavedData;
  using ScreenScenario::Tap;
  using ScreenScenario::UseLot;

  HomePage& Home() { return Panel<HomePage>(UIPanelType::HOME_PAGE); }
  WinPage& Win() { return Panel<WinPage>(UIPanelType::WIN_PAGE); }
  TreasurePage& Treasure() { return Panel<TreasurePage>(UIPanelType::TREASURE_PAGE); }
  SkinPage& Skin() { return Panel<SkinPage>(UIPanelType::SKIN_PAGE); }
  LosePage& Lose() { return Panel<LosePage>(UIPanelType::LOSE_PAGE); }

  // Wins the one-car lot and waits for the win screen's video control.
  void ReachWinOffer() {
    // An ASSERT that fails in this helper returns from the helper alone; the calling ask step
    // still runs on, and the test body stops afterwards.
    UseLot(lots::kOneCar);
    WinLot();
    ASSERT_TRUE(RunUntilOnTop(UIPanelType::WIN_PAGE, 3.0f));
    ASSERT_TRUE(game->RunUntil([this] { return Shown(Win().adButton); }, 6.0f));
    game->RunSeconds(0.2f);
  }

  // Opens all nine chests of a visit, with the two key videos it takes.
  void OpenEveryChest() {
    Push(UIPanelType::TREASURE_PAGE);
    for (int k = 0; k < TreasurePage::kChestCount; ++k) {
      // Zero is a multiple of every number, so the k > 0 test keeps the first chest from asking
      // for a video. After that a video is taken whenever k reaches a multiple of kKeysPerVisit,
      // before chest k is tapped.
      if (k > 0 && k % TreasurePage::kKeysPerVisit == 0) {
        game->RunFrames(2);
        Tap(Treasure().getKeyButton);
        Answer("AdCompleteCallback");
      }
      Tap(Treasure().chestItem.at(k)->box);
      // Waits just past the opening time, so that the next tap does not fall into the opening of
      // this chest.
      game->RunSeconds(TreasurePage::kOpenSeconds + 0.05f);
    }
    // A tap that was not counted would leave the count short, so this proves that each chest took
    // its tap before the double offer is used.
    ASSERT_EQ(Treasure().onClickTimes, TreasurePage::kChestCount);
    ASSERT_TRUE(Shown(Treasure().doubleBtn));
  }

  // Written by ask and read by check. GoogleTest builds a new fixture for each case, so no value
  // carries over. The meaning of expected depends on the case: a coin gain for gold_video and
  // key_double_video, a car's index for new_car_video.
  int coinsBefore = 0;
  int levelBefore = 0;
  int expected = 0;
};

TEST_P(VideoUnderQuit, RewardIsPaidAndTheScreenGoesOnOnceTheQuitScreenCloses) {
  const VideoCase& c = GetParam();
  c.ask(*this);
  // A failed ASSERT inside ask leaves only that function, so the body has to stop here itself, or
  // it would go on to answer a video that may not have been asked for.
  if (HasFatalFailure()) return;
  ASSERT_EQ(HostCalls("showRwAd", c.placement), 1) << "the video was asked for";
  game->PressKey(engine::Key::Back);
  // The key press is acted on in a frame, so one must run before the quit screen can be looked
  // for.
  game->RunFrames(1);
  ASSERT_TRUE(IsOnTop(UIPanelType::QUIT_PAGE)) << c.placement;
  Answer("AdCompleteCallback");
  game->RunFrames(2);
  Tap(Panel<QuitPage>(UIPanelType::QUIT_PAGE).btnBack);
  // Gives the asking screen time to go on by itself after the quit screen has closed; checks that
  // need longer wait further with RunUntilOnTop.
  game->RunSeconds(1.0f);
  c.check(*this);
}

INSTANTIATE_TEST_SUITE_P(
    EveryVideoReward, VideoUnderQuit,
    ::testing::Values(VideoCase{"point_video",
                                [](VideoUnderQuit& t) {
                                  t.UseLot(lots::kSevenCars);
                                  t.Tap(t.Home().adTipBtn);
                                },
                                [](VideoUnderQuit& t) {
                                  ASSERT_TRUE(TipManager::Instance);
                                  EXPECT_TRUE(TipManager::Instance->isTip())
                                      << "the bought hint is still on";
                                  EXPECT_TRUE(Shown(t.Home().tip)) << "and its hand is shown";
                                }},
                      VideoCase{"skip_video",
                                [](VideoUnderQuit& t) {
                                  // Read before the tap, because the reward itself raises the
                                  // level.
                                  t.levelBefore = t.Data().Level();
                                  t.Tap(t.Home().skipBtn);
                                },
                                [](VideoUnderQuit& t) {
                                  EXPECT_EQ(t.SavedData().Level(), t.levelBefore + 1);
                                  EXPECT_TRUE(t.IsOnTop(UIPanelType::HOME_PAGE));
                                }},
                      VideoCase{"gold_video",
                                [](VideoUnderQuit& t) {
                                  t.ReachWinOffer();
                                  t.coinsBefore = t.Data().Coin();
                                  // The win has already paid levelCoin once when coinsBefore is
                                  // read, so the video adds nine more shares: with 14 coins it
                                  // adds 126, which makes 140 for the level.
                                  t.expected = t.Win().levelCoin * 9;
                                  t.Tap(t.Win().adButton);
                                },
                                [](VideoUnderQuit& t) {
                                  EXPECT_EQ(t.SavedData().Coin(), t.coinsBefore + t.expected);
                                  EXPECT_TRUE(t.RunUntilOnTop(UIPanelType::HOME_PAGE, 3.0f))
                                      << "the paid win screen leads on to the next level";
                                }},
                      VideoCase{"new_car_video",
                                [](VideoUnderQuit& t) {
                                  t.Push(UIPanelType::SKIN_PAGE);
                                  ASSERT_TRUE(t.Skin().IsOffering());
                                  // The offered car's number is kept before the tap; check uses it
                                  // both as the index into the owned cars and as the car now in
                                  // use.
                                  t.expected = t.Skin().Now();
                                  t.Tap(t.Skin().adBtn);
                                },
                                [](VideoUnderQuit& t) {
                                  EXPECT_TRUE(t.SavedData().Cars().at(t.expected));
                                  EXPECT_EQ(t.SavedData().NowCar(), t.expected);
                                  EXPECT_TRUE(t.RunUntilOnTop(UIPanelType::WIN_PAGE, 4.0f))
                                      << "the unlocked car leads on to the win screen";
                                }},
                      VideoCase{"key_double_video",
                                [](VideoUnderQuit& t) {
                                  t.OpenEveryChest();
                                  t.coinsBefore = t.Data().Coin();
                                  t.expected = 2 * t.Treasure().GetCoin();
                                  t.Tap(t.Treasure().doubleBtn);
                                },
                                [](VideoUnderQuit& t) {
                                  // A lower bound, not an exact sum: coins paid besides the
                                  // doubled amount do not fail the case.
                                  EXPECT_GE(t.SavedData().Coin(), t.coinsBefore + t.expected);
                                  EXPECT_TRUE(t.IsOnTop(UIPanelType::WIN_PAGE))
                                      << "the doubled visit is closed, as without the quit screen";
                                }},
                      VideoCase{"fh_video",
                                [](VideoUnderQuit& t) {
                                  t.UseLot(lots::kOneCar);
                                  t.Push(UIPanelType::LOSE_PAGE);
                                  // The tap has to wait until the lose screen takes input.
                                  ASSERT_TRUE(t.game->RunUntil(
                                      [&t] { return t.Lose().IsInteractable(); }, 4.0f));
                                  t.game->RunSeconds(0.5f);
                                  t.Tap(t.Lose().resurrectionBtn);
                                },
                                [](VideoUnderQuit& t) {
                                  EXPECT_TRUE(t.RunUntilOnTop(UIPanelType::HOME_PAGE, 3.0f))
                                      << "the revived lot is played on";
                                }}),
    [](const ::testing::TestParamInfo<VideoCase>& info) {
      return std::string(info.param.placement);
    });

}  // namespace
