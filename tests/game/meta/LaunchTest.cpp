/*
 * Starts the game again and again on chosen days over one data folder and checks which sign-in
 * days the calendar offers. Progress reaches the next launch through that folder, so the order of
 * launches in a test is its scenario. Panels and progress are read from the game now running, so a
 * page pointer must be fetched again after each launch.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/meta/ShopPage.h"
#include "game/meta/SignPage.h"
#include "game/play/HomePage.h"
#include "support/ScreenDriver.h"

namespace {

using screens::Progress;
using Names = std::vector<std::string>;

// Launches of the game on given days over one data folder, as a player starts it day after day.
class LaunchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device seed;
    // Random numbers in the name keep test runs from sharing a folder.
    folder = std::filesystem::temp_directory_path() /
             ("unpark-launches-" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    // The game ends before its folder is removed, and the error code keeps a failed removal from
    // throwing.
    game.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  // Ends the running game, if any, and starts it again on that day.
  GameHarness& Launch(int month, int day) {
    // The old game must be gone before the next one opens the same folder.
    game.reset();
    GameHarness::Options options;
    options.dataDir = folder;
    options.date = {2026, month, day, 9, 0, 0};
    game = std::make_unique<GameHarness>(options);
    EXPECT_TRUE(game->booted());
    game->RunFrames(3);
    game->RunSeconds(0.6f);
    return *game;
  }

  SignPage* Calendar() { return screens::TopPanel<SignPage>(); }

  std::vector<bool> Claimable(SignPage& page) {
    std::vector<bool> claimable;
    for (int day = 0; day < PlayData::kSignInDays; ++day)
      claimable.push_back(screens::Shown(*page.signBtns->Child(day), 1));
    return claimable;
  }

  std::filesystem::path folder;
  std::unique_ptr<GameHarness> game;
};

TEST_F(LaunchTest, FirstLaunchOpensTheCalendarWithDayOneClaimable) {
  Launch(12, 5);
  SignPage* page = Calendar();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(screens::StackNames(), (Names{"HomePage", "SignPage"}));
  EXPECT_EQ(Claimable(*page), (std::vector<bool>{true, false, false, false, false, false, false}));
  ASSERT_EQ(Progress().DaysList().Count(), 1);
  EXPECT_EQ(Progress().DaysList()[0], "12/5");
}

TEST_F(LaunchTest, SecondLaunchOnTheSameDayAddsNothing) {
  Launch(12, 5);
  Launch(12, 5);
  EXPECT_EQ(screens::StackNames(), (Names{"HomePage"}));
  EXPECT_EQ(Progress().DaysList().Count(), 1);
}

TEST_F(LaunchTest, ThreeDaysOfLaunchesMakeThreeDaysClaimable) {
  // The days cross a year's end; entries are month and day without padding, and "1/1" still counts
  // as the third.
  Launch(12, 30);
  Launch(12, 31);
  Launch(1, 1);
  SignPage* page = Calendar();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Claimable(*page), (std::vector<bool>{true, true, true, false, false, false, false}));
  EXPECT_EQ(Progress().DaysList()[2], "1/1");
}

TEST_F(LaunchTest, AfterTheSeventhDayTheNextLaunchStartsAgainEvenOnTheSameDay) {
  for (int day = 1; day <= 7; ++day) Launch(3, day);
  SignPage* page = Calendar();
  ASSERT_NE(page, nullptr);
  screens::Tap(*game, *page->signBtns->Child(SignPage::kSeventhDay)->Child(1));
  ASSERT_NE(screens::TopPanel<ShopPage>(), nullptr);
  // Claiming day seven opens the shop with a free skin, and this wait outlasts its pick animation.
  game->RunSeconds(4.5f);

  // The date is unchanged, yet the finished cycle lets this launch count as a new first day.
  Launch(3, 7);
  page = Calendar();
  ASSERT_NE(page, nullptr) << "the restarted cycle has an unclaimed first day";
  EXPECT_EQ(Claimable(*page), (std::vector<bool>{true, false, false, false, false, false, false}));
}

}  // namespace
