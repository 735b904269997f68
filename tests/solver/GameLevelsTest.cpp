/*
 * Decodes and solves the 105 level images, then checks them as a set: size, solvability, room for
 * the pedestrian, no repeats and rising difficulty. The suite's set-up does the slow work once,
 * and the tests only read the shared results, so they can run in any order. Levels are stored by
 * rising number from 1, which puts level n at index n - 1.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "SourcePaths.h"
#include "solver/LotDecoder.h"
#include "solver/LotText.h"
#include "solver/Solver.h"
#include "solver/WalkSafety.h"

namespace solver {
namespace {

constexpr int kLevels = 105;

struct ShippedLevel {
  int number;
  Lot lot;
  Solution solution;
};

// Every level image the game ships, read and solved once for all the tests below.
class GameLevels : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    levels_ = new std::vector<ShippedLevel>();
    for (int number = 1; number <= kLevels; ++number) {
      const std::string path =
          std::string(UNPARK_SOURCE_ASSETS) + "/Level/" + std::to_string(number) + ".png";
      auto lot = LotDecoder::Load(path);
      ASSERT_TRUE(lot.ok()) << lot.error();
      // Solving has to come before the next line, which moves the lot out of its result.
      Solution solution = Solver(lot.value()).Solve();
      levels_->push_back({number, std::move(lot).value(), std::move(solution)});
    }
  }
  static void TearDownTestSuite() { delete levels_; }

  static const std::vector<ShippedLevel>& Levels() { return *levels_; }
  // Both ends are included, so 6 to 15 divides by 10. The sum is a double to keep the division
  // from dropping the fraction.
  static double MeanFlicks(int first, int last) {
    double sum = 0;
    for (int n = first; n <= last; ++n) sum += Levels()[n - 1].solution.FlickCount();
    return sum / (last - first + 1);
  }

 private:
  static std::vector<ShippedLevel>* levels_;
};

std::vector<ShippedLevel>* GameLevels::levels_ = nullptr;

TEST_F(GameLevels, AreSolvablePortraitLotsOfTheRightSize) {
  for (const ShippedLevel& level : Levels()) {
    SCOPED_TRACE("level " + std::to_string(level.number));
    EXPECT_TRUE(level.solution.Solved()) << level.solution.reason;
    EXPECT_GE(level.lot.CarCount(), 1);
    EXPECT_GE(level.lot.Width(), 6);
    EXPECT_LE(level.lot.Width(), 12);
    EXPECT_GE(level.lot.Height(), 8);
    EXPECT_LE(level.lot.Height(), 16);
    // Only a lot wider than it is tall fails, so a square one passes.
    EXPECT_GE(level.lot.Height(), level.lot.Width());
  }
}

// She walks while the player plays: each shortest solution must leave her room at an end of
// her path for every flick, and never park a car on it.
TEST_F(GameLevels, ShortestSolutionsCanBePlayedAroundThePedestrian) {
  for (const ShippedLevel& level : Levels()) {
    // An empty string means no problem; otherwise the text returned shows up in the failure
    // message.
    EXPECT_EQ(WalkSafety::Problem(level.lot, LotState::Start(level.lot), level.solution.flicks), "")
        << "level " << level.number;
  }
}

TEST_F(GameLevels, NoTwoAreAlike) {
  std::set<std::vector<std::string>> layouts;
  for (const ShippedLevel& level : Levels()) {
    // insert() reports false in second when the same rows of text are already in the set.
    EXPECT_TRUE(layouts.insert(LotText::Format(level.lot, LotState::Start(level.lot))).second)
        << "level " << level.number << " repeats an earlier one";
  }
}

TEST_F(GameLevels, DifficultyClimbsFromOneFlickToOverTwentyFive) {
  EXPECT_EQ(Levels().front().solution.FlickCount(), 1);
  // Means over ten levels let single levels be easier than their neighbours. The middle band is in
  // both comparisons, so its mean must lie strictly between the other two.
  EXPECT_LT(MeanFlicks(6, 15), MeanFlicks(46, 55));
  EXPECT_LT(MeanFlicks(46, 55), MeanFlicks(96, 105));
  for (int n = 101; n <= kLevels; ++n) {
    EXPECT_GT(Levels()[n - 1].solution.FlickCount(), 25) << "level " << n;
  }
}

TEST_F(GameLevels, ThePedestrianWalksOnMostLevelsAfterTheTwentieth) {
  int walking = 0;
  for (int n = 21; n <= kLevels; ++n) walking += Levels()[n - 1].lot.WalkPath().empty() ? 0 : 1;
  // Seventy per cent in whole numbers: 85 levels * 7 = 595, so at least 60 of them need a path, as
  // 59 * 10 falls short.
  EXPECT_GE(walking * 10, (kLevels - 20) * 7);
  EXPECT_TRUE(Levels()[5].lot.WalkPath().size() >= 2) << "she first appears on level 6";
}

}  // namespace
}  // namespace solver
