#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>

#include "SimulatedPlayer.h"
#include "SourcePaths.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "game/core/PlayData.h"
#include "game/meta/HouseManager.h"
#include "game/ui/UIManager.h"
#include "support/GameHarness.h"

namespace {

// The levels of one cycle of level images.
constexpr int kLevels = 105;

// The configuration as the game loads it, and the daily rewards of the booted game.
class HouseEconomy : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    engine::Log::SetEchoToStderr(false);
    engine::Scene scene;
    auto& resources = scene.System<engine::Resources>();
    resources.SetRoot(UNPARK_SOURCE_ASSETS);
    config = HouseManager::Load(resources);

    GameHarness game;
    ASSERT_TRUE(game.booted());
    ASSERT_NE(UIManager::Instance, nullptr);
    rewards.signCoin = UIManager::Instance->signCoin;
    for (const Task& task : PlayData().tasks) rewards.tasks.push_back({task.target, task.coin});
  }
  static void TearDownTestSuite() { config.reset(); }

  static SimulatedPlayer Play(PlayStyle style, int untilLevel) {
    SimulatedPlayer player(*config, style, rewards);
    player.PlayUntil(untilLevel);
    return player;
  }

  static std::string List(const std::vector<std::string>& entries) {
    return std::accumulate(entries.begin(), entries.end(), std::string(),
                           [](std::string all, const std::string& e) { return all + e + "; "; });
  }

  static inline std::shared_ptr<const HouseManager> config;
  static inline DailyRewards rewards;
};

// The smallest level pay, the middle chest, the car chest opened whenever there is one, only
// the first daily task, no house income.
PlayStyle Cautious(int levelsPerDay) {
  return {14, 100, true, levelsPerDay, 3, false, false, 0};
}

// The largest pay everywhere, every task every day at a short session, income six times a day.
PlayStyle Generous() {
  return {25, 200, false, 5, 12, true, true, 6};
}

}  // namespace

TEST_F(HouseEconomy, ACautiousPlayerBuildsEverythingWithinTheLevels) {
  for (int levelsPerDay : {1, 8, 20, kLevels}) {
    SimulatedPlayer player = Play(Cautious(levelsPerDay), kLevels);
    EXPECT_TRUE(player.BuiltEverything()) << levelsPerDay << " levels a day, left at level "
                                          << kLevels << ": " << List(player.Unbuilt());
  }
}

TEST_F(HouseEconomy, NobodyIsDoneByLevel30) {
  SimulatedPlayer player = Play(Generous(), 30);
  EXPECT_FALSE(player.BuiltEverything());
  // Not a near miss: the last house has not even been started.
  EXPECT_GE(player.Unbuilt().size(), 20u) << List(player.Unbuilt());
  const auto left = player.Unbuilt();
  EXPECT_NE(std::find(left.begin(), left.end(), "house 3 stage 0"), left.end());
}

TEST_F(HouseEconomy, TheLastPurchasesWaitForTheLastLevels) {
  // Even with coins to spare, the puzzle level paces the houses to the end of the cycle.
  SimulatedPlayer generous = Play(Generous(), kLevels);
  EXPECT_TRUE(generous.BuiltEverything());
  EXPECT_GE(generous.FinishedOnLevel(), 90);
  SimulatedPlayer cautious = Play(Cautious(kLevels), kLevels);
  EXPECT_LE(cautious.FinishedOnLevel(), kLevels);
}

TEST_F(HouseEconomy, TheFirstStageIsWithinReachOfTheFirstWin) {
  SimulatedPlayer player = Play(Cautious(kLevels), 3);
  EXPECT_EQ(player.FirstBuildOnLevel(), 2);
}

TEST_F(HouseEconomy, PricesRiseAlongEveryLineAndFromHouseToHouse) {
  int previousFirstStage = 0;
  for (size_t i = 0; i < config->dataArray.size(); ++i) {
    const House& house = config->dataArray[i];
    for (const std::vector<Bulid>& line : {house.GetHouse(), house.GetTwo()}) {
      for (size_t k = 1; k < line.size(); ++k) {
        EXPECT_GT(line[k].coin, line[k - 1].coin) << "house " << i << " entry " << k;
        EXPECT_GE(line[k].condition, line[k - 1].condition) << "house " << i << " entry " << k;
      }
    }
    const std::vector<Bulid> stages = house.GetHouse();
    EXPECT_GT(stages.front().coin, previousFirstStage) << "house " << i;
    previousFirstStage = stages.front().coin;
    for (size_t k = 1; k < stages.size(); ++k)
      EXPECT_GT(stages[k].profit, stages[k - 1].profit) << "house " << i << " stage " << k;
    // The row shows the level at which the stage can be bought.
    for (const Bulid& stage : stages) EXPECT_EQ(stage.level, stage.condition);
  }
}

TEST_F(HouseEconomy, TheHouseLevelNeverRunsOffTheTable) {
  int total = 0;
  for (const House& house : config->dataArray)
    for (int k = 0; k < House::kStageCount + house.TwoCount() + house.OtherCount(); ++k)
      total += house.bulidsList[k].experience;
  EXPECT_LT(total, config->levelNum.back());
}
