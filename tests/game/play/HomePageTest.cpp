/*
 * Plays the in-level screen from launch to the pages it opens and compares the page stack, the
 * saved data, the host calls and the log with what each step should leave behind. A save has to be
 * prepared before the launch, because the day check and the screen's first look come from it.
 * Video flows take two steps: the tap only sends the request, and the effect waits for the answer
 * the test gives. Rebuilt lots are recognised by references to the old cars, which turn empty once
 * those cars are destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "HomeScenario.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "game/core/GameManager.h"
#include "game/core/SaveStore.h"
#include "game/level/LoadScene.h"
#include "game/meta/HouseScene.h"
#include "game/play/Car.h"
#include "game/play/HomePage.h"
#include "game/play/TipManager.h"
#include "game/screens/Lots.h"
#include "game/ui/UIManager.h"

namespace {

using Names = std::vector<std::string>;

// Two Z cars abreast, each free to go up.
const std::vector<std::string> kTwoCars = {
    "#........#",  //
    "..........",  //
    "...AA.BB..",  //
    "...AA.BB..",  //
    "...AA.BB..",  //
    "..........",  //
    "#........#",
};

// An empty reference counts as not shown, and testing it first keeps the call from going through
// null. The :: is needed because this overload hides the global one.
bool Shown(const engine::Ref<engine::Button>& button) {
  return button && ::Shown(&button->gameObject());
}

// The badge is found by position, as the first child of the shop button, so putting another child
// before it breaks these checks.
bool BadgeShown(const HomePage& home) {
  return ::Shown(home.shopBtn->gameObject().Child(0));
}

// A destroyed car gives NaN, which equals nothing, itself included, so a list with a missing car
// can never compare equal to another.
std::vector<engine::Vec3> Positions(const std::vector<engine::Ref<Car>>& cars) {
  std::vector<engine::Vec3> positions;
  for (const auto& car : cars)
    positions.push_back(car ? car->transform().Position() : engine::Vec3(NAN));
  return positions;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// What the screen shows

struct ProgressCase {
  int level;
  int coin;
  const char* caption;
  // Expected from level 5 on: the cases sit on both sides of that edge, 4 without the button and 5
  // with it.
  bool houseButton;
  // Expected once the coins reach the price: 500 shows the badge and 499 does not.
  bool badge;
};

// GoogleTest finds this through the namespace of its argument, so it has to stay in the same
// namespace as ProgressCase.
void PrintTo(const ProgressCase& c, std::ostream* os) {
  *os << "level " << c.level << ", " << c.coin << " coins";
}

class ScreenFace : public HomeScenario, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(ScreenFace, ShowsTheLevelTheHouseFromLevelFiveAndTheBadgeAtTheShopPrice) {
  const ProgressCase c = GetParam();
  Start([&c](PlayData& data) {
    data.Level(c.level);
    data.Coin(c.coin);
  });
  ASSERT_TRUE(IsOnTop(UIPanelType::HOME_PAGE));
  HomePage& home = Home();
  EXPECT_EQ(home.titleLevelNum->text, c.caption);
  EXPECT_EQ(Shown(home.houseBtn), c.houseButton);
  EXPECT_EQ(BadgeShown(home), c.badge);
}

// A fresh save owns only the first skin, so the next one costs 500.
INSTANTIATE_TEST_SUITE_P(HomePage, ScreenFace,
                         ::testing::Values(ProgressCase{4, 500, "关卡 4", false, true},
                                           ProgressCase{5, 499, "关卡 5", true, false},
                                           ProgressCase{12, 0, "关卡 12", true, false},
                                           ProgressCase{1, 10000, "关卡 1", false, true}));

TEST_F(HomeScenario, BadgeFollowsThePriceOfTheNextSkinAndHidesWhenEverythingIsOwned) {
  Start([](PlayData& data) {
    data.Cars()[3] = true;  // two skins owned: the next one costs 550
    data.Coin(549);
  });
  EXPECT_FALSE(BadgeShown(Home()));
  // Having exactly the price is enough: 549 is one short of 550, and 550 shows the badge.
  // CheckShopBtn is called by hand, so this covers the comparison and not the moment the page
  // refreshes.
  Data().Coin(550);
  Home().CheckShopBtn();
  EXPECT_TRUE(BadgeShown(Home()));

  // Skins and themes are both filled, since one unowned item of either kind could still be for
  // sale. With 100000 coins, lack of money cannot be what hides the badge.
  Start([](PlayData& data) {
    data.Cars(std::vector<bool>(PlayData::kCarCount, true));
    data.House(std::vector<bool>(PlayData::kThemeCount, true));
    data.Coin(100000);
  });
  EXPECT_FALSE(BadgeShown(Home())) << "nothing is left to buy";
}

// ---------------------------------------------------------------------------------------
// Once a day

struct DayCase {
  engine::LocalDateTime date;
  // Month and day without leading zeros: 7 March gives 3/7.
  const char* key;
};

void PrintTo(const DayCase& c, std::ostream* os) {
  *os << c.key;
}

class NewDay : public HomeScenario, public ::testing::WithParamInterface<DayCase> {};

TEST_P(NewDay, RestartsTheTasksRecordsTheDayAndOpensTheCalendar) {
  // The save holds a day that matches no case, and tasks that are already advanced and claimed, so
  // a skipped reset would leave 2 and true behind.
  WriteSave([](PlayData& data) {
    data.DaysList().Clear();
    data.DaysList().Add("11/30");
    for (Task& task : data.tasks) {
      task.progress = 2;
      task.isGet = true;
    }
  });
  Launch({GetParam().date});
  const PlayData saved = SavedData();
  ASSERT_EQ(saved.DaysList().Count(), 2);
  EXPECT_EQ(saved.DaysList()[1], GetParam().key);
  ASSERT_EQ(saved.tasks.size(), 3u);
  for (const Task& task : saved.tasks) {
    EXPECT_EQ(task.progress, 0) << task.name;
    EXPECT_FALSE(task.isGet) << task.name;
  }
  EXPECT_EQ(StackNames(), (Names{"HomePage", "SignPage"}));
}

// The times include the last minute of a day and midnight itself, and one date falls in the
// following year.
INSTANTIATE_TEST_SUITE_P(HomePage, NewDay,
                         ::testing::Values(DayCase{{2026, 3, 7, 9, 0, 0}, "3/7"},
                                           DayCase{{2026, 12, 5, 23, 59, 0}, "12/5"},
                                           DayCase{{2027, 1, 3, 0, 0, 0}, "1/3"},
                                           DayCase{{2026, 10, 21, 12, 0, 0}, "10/21"}));

TEST_F(HomeScenario, SecondStartOnTheSameDayNeitherResetsNorOpensTheCalendar) {
  WriteSave([](PlayData& data) { data.DaysList().Clear(); });
  Launch();
  EXPECT_EQ(StackNames(), (Names{"HomePage", "SignPage"})) << "the first start of a day";
  // These two marks would be wiped by a reset. They are changed in the running game's data, so
  // SaveData has to follow for the next launch to find them.
  Data().tasks[0].progress = 1;
  Data().tasks[1].isGet = true;
  GameManager::Instance->SaveData();

  Launch();
  EXPECT_EQ(StackNames(), (Names{"HomePage"}));
  const PlayData saved = SavedData();
  EXPECT_EQ(saved.DaysList().Count(), 1);
  EXPECT_EQ(saved.tasks[0].progress, 1);
  EXPECT_TRUE(saved.tasks[1].isGet);
}

// The day key has no year: a save last written a year ago that holds today's key holds it from
// that year, and today is a new day all the same.
TEST_F(HomeScenario, TheSameDateAYearLaterIsANewDay) {
  // Both rounds write the same save and differ only in the age of its file. 366 days is at least a
  // full year even across a leap day; the 0 round shows that the key still counts when the file is
  // recent.
  for (const int daysAgo : {366, 0}) {
    WriteSave([](PlayData& data) {
      data.DaysList().Clear();
      data.DaysList().Add("12/12");
      for (Task& task : data.tasks) {
        task.progress = 2;
        task.isGet = true;
      }
    });
    const auto file = SaveFolder() / SaveStore::kPlayDataFile;
    // Counted back from the file's own time, 24 * 366 = 8784 hours in the first round. This has to
    // come after WriteSave, which would renew the time, and before Launch, which reads the save.
    const auto dated = std::filesystem::last_write_time(file) - std::chrono::hours(24 * daysAgo);
    std::filesystem::last_write_time(file, dated);
    // The hour of tolerance allows for file systems that round times. A larger gap stops the test,
    // as the launch would then be judging a save of the wrong age.
    ASSERT_LT(std::chrono::abs(std::filesystem::last_write_time(file) - dated),
              std::chrono::hours(1))
        << "the file system keeps the time the test gave the save";
    Launch();
    const PlayData saved = SavedData();
    if (daysAgo > 0) {
      EXPECT_EQ(saved.DaysList().Count(), 2) << "the day is recorded again, and offered";
      EXPECT_EQ(saved.tasks[0].progress, 0);
      EXPECT_FALSE(saved.tasks[0].isGet);
      EXPECT_EQ(StackNames(), (Names{"HomePage", "SignPage"}));
    } else {
      EXPECT_EQ(saved.DaysList().Count(), 1) << "a save written today: today is recorded";
      EXPECT_EQ(saved.tasks[0].progress, 2);
      EXPECT_EQ(StackNames(), (Names{"HomePage"}));
    }
  }
}

TEST_F(HomeScenario, NewDayWithEveryRecordedDayClaimedKeepsTheCalendarShut) {
  WriteSave([](PlayData& data) {
    data.DaysList().Clear();
    data.DaysList().Add("12/10");
    data.DaysList().Add("12/11");
    // The two recorded days and today make three, and the first three flags are claimed, so the
    // new day leaves nothing to collect.
    data.Days({true, true, true, false, false, false, false});
    data.tasks[2].progress = 4;
  });
  Launch();
  EXPECT_EQ(StackNames(), (Names{"HomePage"}));
  const PlayData saved = SavedData();
  EXPECT_EQ(saved.DaysList().Count(), 3);
  EXPECT_EQ(saved.tasks[2].progress, 0) << "the tasks restart on every new day";
}

// ---------------------------------------------------------------------------------------
// Restart and skip

TEST_F(HomeScenario, RestartRebuildsTheSameLevelAtOnceWithoutWaitingForTheInterstitial) {
  Start([](PlayData& data) { data.Level(3); });
  // A copy, because the restart replaces the scene's own list. The positions are read before the
  // tap too, while these references still lead to cars.
  const std::vector<engine::Ref<Car>> before = LoadScene::Instance->cars;
  ASSERT_FALSE(before.empty());
  const std::vector<engine::Vec3> placed = Positions(before);
  // Building the level at the start may already have sent this event, so the restart is measured
  // as one more than the count so far.
  const int levelStarts = HostCalls("umengOnEvent", "Level_in");

  Tap(Home().reStartBtn);
  EXPECT_EQ(HostCalls("showIntAd", "restart_game"), 1);
  EXPECT_EQ(HostCalls("umengOnEvent", "Level_in"), levelStarts + 1);
  const std::vector<engine::Ref<Car>>& after = LoadScene::Instance->cars;
  EXPECT_TRUE(std::none_of(before.begin(), before.end(), [](const auto& car) { return car; }))
      << "the old cars are gone";
  // The order counts as well as the places: the rebuilt lot must list its cars in the same
  // sequence.
  EXPECT_EQ(Positions(after), placed);
  EXPECT_EQ(SavedData().Level(), 3);
  EXPECT_TRUE(IsOnTop(UIPanelType::HOME_PAGE));
}

TEST_F(HomeScenario, CompletedSkipVideoBuildsTheNextLevelWithoutAResultScreen) {
  Start([](PlayData& data) {
    data.Level(7);
    data.Coin(40);
    data.Key(1);
  });
  Tap(Home().skipBtn);
  EXPECT_EQ(HostCalls("showRwAd", "skip_video"), 1);
  // The last call being the event shows that the video was requested first and the skip counted
  // after it.
  EXPECT_EQ(game->host()->Calls().back().method, "umengOnEvent");
  EXPECT_EQ(HostCalls("umengOnEvent", "skip"), 1);
  // Taken between the request and the answer, so the cars found gone below were removed by the
  // answer and not by the tap.
  const std::vector<engine::Ref<Car>> before = LoadScene::Instance->cars;

  Answer("AdCompleteCallback");
  EXPECT_EQ(SavedData().Level(), 8);
  EXPECT_EQ(Home().titleLevelNum->text, "关卡 8");
  EXPECT_TRUE(std::none_of(before.begin(), before.end(), [](const auto& car) { return car; }));
  EXPECT_FALSE(LoadScene::Instance->cars.empty());
  // Long enough for a win screen to have appeared, had the skip been treated as a win; the
  // unchanged coins and keys rule out a reward in the same way.
  game->RunSeconds(3.0f);
  EXPECT_EQ(StackNames(), (Names{"HomePage"}));
  EXPECT_EQ(SavedData().Coin(), 40);
  EXPECT_EQ(SavedData().Key(), 1);
}

TEST_F(HomeScenario, SkipVideoClosedOrFailedChangesNothing) {
  for (const char* answer : {"AdCloseCallback", "AdErrorCallback"}) {
    Start([](PlayData& data) { data.Level(7); });
    const std::vector<engine::Ref<Car>> before = LoadScene::Instance->cars;
    Tap(Home().skipBtn);
    Answer(answer);
    game->RunSeconds(0.5f);
    EXPECT_EQ(SavedData().Level(), 7) << answer;
    // Live references prove more than an unchanged level number: a rebuild of the same level would
    // have emptied them.
    EXPECT_TRUE(std::all_of(before.begin(), before.end(), [](const auto& car) { return car; }))
        << answer;
    EXPECT_EQ(HostCalls("umengOnEvent", "skip"), 1) << "the request is counted: " << answer;
  }
}

// ---------------------------------------------------------------------------------------
// The ways to the other pages

TEST_F(HomeScenario, PageButtonsWaitWhileACarIsOnTheRoad) {
  // Level 6 because the house button is hidden below level 5, and all three buttons have to be
  // there to tap.
  Start([](PlayData& data) { data.Level(6); });
  Load(kTwoCars);
  Flick(CarAt(0), kUp);
  ASSERT_TRUE(game->RunUntil([this] { return CarAt(0).isInRoad; }, 3.0f));
  for (auto button : {Home().shopBtn, Home().signBtn, Home().houseBtn}) {
    Tap(button);
    EXPECT_EQ(StackNames(), (Names{"HomePage"})) << button->gameObject().name();
  }
  // The second car is still parked, so this exit does not win the level and the buttons work
  // again.
  ASSERT_TRUE(game->RunUntil([this] { return CarAt(0).isPass; }, 10.0f));
  Tap(Home().shopBtn);
  EXPECT_TRUE(IsOnTop(UIPanelType::SHOP_PAGE)) << "one car out and one parked: between moves";
}

TEST_F(HomeScenario, PageButtonsDoNothingOnceTheLevelIsWon) {
  Start();
  Load(lots::kOneCar);
  Flick(CarAt(0), kUp);
  // The only car is out, so the level is won, but its win screen is still to come. The taps fall
  // into that gap, where an opened page would get in its way.
  ASSERT_TRUE(game->RunUntil([this] { return CarAt(0).isPass; }, 10.0f));
  Tap(Home().signBtn);
  Tap(Home().shopBtn);
  EXPECT_EQ(StackNames(), (Names{"HomePage"}));
  EXPECT_TRUE(game->RunUntil([this] { return IsOnTop(UIPanelType::WIN_PAGE); }, 3.0f))
      << "the win screen still comes";
}

TEST_F(HomeScenario, SignAndShopOpenOverTheLevel) {
  Start();
  Tap(Home().signBtn);
  EXPECT_EQ(StackNames(), (Names{"HomePage", "SignPage"}));
  UIManager::Instance->BackToLastPanel();
  Tap(Home().shopBtn);
  EXPECT_EQ(StackNames(), (Names{"HomePage", "ShopPage"}));
}

TEST_F(HomeScenario, HouseButtonReplacesTheStackAndSwitchesToTheHouseCamera) {
  Start([](PlayData& data) { data.Level(5); });
  // Both camera objects are fetched before the tap, since the house page replaces the whole stack
  // and the home page leaves it.
  engine::GameObject* rig = Home().cameraAndLight.get();
  ASSERT_NE(rig, nullptr) << "SheXiangJi under HouseScene";
  engine::GameObject& lotCamera = GameManager::Instance->mainCamera->gameObject();
  Tap(Home().houseBtn);
  EXPECT_EQ(StackNames(), (Names{"HousePage"}));
  EXPECT_EQ(LogCount("HomePage>>Exit"), 1);
  EXPECT_TRUE(rig->activeSelf());
  EXPECT_FALSE(lotCamera.activeSelf());
  EXPECT_EQ(rig->Parent()->transform().LocalScale(), engine::Vec3(1.0f));
}

TEST_F(HomeScenario, WithoutAHouseSceneTheLotCameraStaysOn) {
  WriteSave([](PlayData& data) { data.Level(5); });
  // Without the house scene there is no camera to switch to, so turning the lot's camera off would
  // leave nothing to draw the view.
  Launch({kToday, /*house=*/false});
  EXPECT_EQ(Home().cameraAndLight.get(), nullptr);
  Tap(Home().houseBtn);
  EXPECT_EQ(StackNames(), (Names{"HousePage"}));
  EXPECT_TRUE(GameManager::Instance->mainCamera->gameObject().activeSelf());
}

// ---------------------------------------------------------------------------------------
// Life cycle

TEST_F(HomeScenario, PauseAndResumeLogTheirStepsAndResumeEndsTheHint) {
  Start();
  Load(kTwoCars);
  Tap(Home().adTipBtn);
  Answer("AdCompleteCallback");
  // The hint has to be running first, otherwise finding it off after the resume would prove
  // nothing.
  ASSERT_TRUE(HandShown());
  ASSERT_TRUE(TipManager::Instance->isTip());

  Tap(Home().shopBtn);
  EXPECT_EQ(LogCount("HomePage>>Pause"), 1);
  EXPECT_FALSE(Home().IsInteractable());
  UIManager::Instance->BackToLastPanel();
  EXPECT_TRUE(Home().IsInteractable());
  EXPECT_FALSE(HandShown());
  EXPECT_FALSE(TipManager::Instance->isTip());
  std::vector<std::string> lines;
  for (const std::string& text : game->log().Texts())
    if (text.rfind("HomePage>>", 0) == 0) lines.push_back(text);
  // Stepping back two entries from the end is only valid when there are at least two, so a shorter
  // log must stop the test here.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()),
            (Names{"HomePage>>Enter", "HomePage>>Resume"}));
}
