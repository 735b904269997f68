/*
 * Tests the monkey's helpers: the saves it starts from, the check that progress is not lost
 * between two snapshots, the matching of account changes to announced payments, and the reading of
 * numbers from captions and picture names. The first test goes through real files, writing a state
 * and loading it back with SaveStore; the others work on values in memory. The snapshot and ledger
 * checks are tables whose rows pair one situation with the expected verdict, so a new rule usually
 * needs only a row. All regression rows share one starting snapshot and depend on its exact
 * values.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <optional>
#include <random>

#include "game/bot/MonkeyLedger.h"
#include "game/bot/MonkeySave.h"
#include "game/bot/MonkeySight.h"
#include "game/bot/MonkeyWatch.h"
#include "game/core/HouseData.h"
#include "game/core/PlayData.h"
#include "game/core/SaveStore.h"

namespace {

// The monkey's saved states must be ones the game could have reached, or a broken invariant
// would be the monkey's own doing.
TEST(MonkeySave, DrawsStatesTheGameCanReachAndTheyReadBack) {
  // The seed is fixed so that the generator yields the same numbers on each run and a failing
  // state can be met again by its number.
  std::mt19937_64 random(7);
  MonkeySave save(random);
  // Unique, as the same test may run at once in another build.
  const auto folder = std::filesystem::temp_directory_path() /
                      ("unpark-monkey-save-" + std::to_string(std::random_device{}()) + "-" +
                       std::to_string(std::random_device{}()));
  int low = 0, withKeysTwo = 0, coinDays = 0;
  for (int k = 0; k < 200; ++k) {
    // Emptying the folder each round makes sure that what is loaded below was written in this
    // round, not left over from the one before.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::LocalDateTime launch;
    std::string error;
    ASSERT_TRUE(save.Write(folder, launch, error)) << error;
    PlayData data;
    HouseData houses;
    // The store is a temporary, so it is gone before the next round deletes the folder under it.
    SaveStore(folder).LoadData(data, houses);
    ASSERT_EQ(data.Problem(), "") << "state " << k;
    ASSERT_EQ(houses.Problem(), "") << "state " << k;
    ASSERT_GE(data.Level(), 1);
    ASSERT_LE(data.Level(), MonkeySave::kHighestLevel);
    ASSERT_GE(data.Key(), 0);
    ASSERT_LE(data.Key(), 2);
    ASSERT_TRUE(data.Cars()[data.NowCar()]) << "the selected car is owned";
    ASSERT_TRUE(data.House()[data.NowHouse()]) << "the selected theme is owned";
    ASSERT_FALSE(data.Days()[PlayData::kSignInDays - 1]) << "the seventh day is never marked";
    // Day i counts from 0 and needs more than i listed days: with two days listed, indices 0 and 1
    // may be marked, but index 2 may not.
    for (int i = 0; i < PlayData::kSignInDays; ++i) {
      if (data.Days()[i]) {
        ASSERT_LT(i, data.DaysList().Count()) << "claimed before it came";
      }
    }
    for (const Task& task : data.tasks) {
      if (task.isGet) {
        ASSERT_EQ(task.progress, task.target);
      }
    }
    // Stage -1 is a house not yet begun, which has no time; stages 0 to 4 must have one. The annex
    // may start only once the house is at stage 4.
    for (const HData& house : houses.hDatas) {
      ASSERT_GE(house.houseLevelNum, -1);
      ASSERT_LE(house.houseLevelNum, 4);
      ASSERT_EQ(house.houseLevelNum >= 0, house.lastTime.has_value());
      if (house.houseTwoNum >= 0) {
        ASSERT_EQ(house.houseLevelNum, 4) << "annex before the house";
      }
    }
    // Each comparison adds 0 or 1, so the three sums count states out of the 200.
    low += data.Level() <= 20;
    withKeysTwo += data.Key() == 2;
    coinDays += data.DaysList().Count() > 0;
  }
  // Reached only if no state failed: a failing ASSERT returns from the test at once and leaves the
  // folder with the files that caused it.
  std::filesystem::remove_all(folder);
  // Every kind of state comes up, early levels (quick wins) often.
  EXPECT_GT(low, 60);
  // The bounds are strict: at least 31 of the 200 states must hold two keys, and at least 101 must
  // have a listed day.
  EXPECT_GT(withKeysTwo, 30);
  EXPECT_GT(coinDays, 100);
}

// The snapshot the regression rows change. Each "lost" row needs something here to lose: clearing
// car 3 or day 1 would be no change at all if it were not set first, so adjust the rows together
// with these values.
MonkeyWatch::Progress Start() {
  PlayData data;
  HouseData houses;
  data.Level(12);
  data.Coin(300);
  data.Cars()[3] = true;
  data.Days()[1] = true;
  data.DaysList().Add("3/1");
  data.DaysList().Add("3/2");
  data.tasks[0].progress = 4;
  data.tasks[1].isGet = true;
  // One past the target, so that one row can lower it to the target without loss. Another row sets
  // it to 5 and expects a report, which holds only while the target is above 5.
  data.tasks[2].progress = data.tasks[2].target + 1;
  houses.hDatas[2].houseLevelNum = 2;
  houses.hDatas[2].otherNum[1] = true;
  return MonkeyWatch::Progress::Of(data, houses);
}

struct RegressionCase {
  const char* what;
  // A plain function pointer is enough, because the lambdas in the table capture nothing.
  void (*change)(MonkeyWatch::Progress&);
  bool broken;
};

class MonkeyRegression : public ::testing::TestWithParam<RegressionCase> {};

// The change is applied to a copy, so both snapshots differ in just what the row names. Only
// whether Regression reports something is compared, not its wording.
TEST_P(MonkeyRegression, TellsProgressLostFromProgressMade) {
  const RegressionCase& c = GetParam();
  const MonkeyWatch::Progress before = Start();
  MonkeyWatch::Progress now = before;
  c.change(now);
  EXPECT_EQ(!MonkeyWatch::Regression(before, now, true).empty(), c.broken) << c.what;
}

// Many rows stand on either side of a rule: coins may drop from 300 to 0 but not to -1, and car 5
// may appear while car 3 may not vanish.
INSTANTIATE_TEST_SUITE_P(
    Cases, MonkeyRegression,
    ::testing::Values(
        RegressionCase{"nothing", [](MonkeyWatch::Progress&) {}, false},
        RegressionCase{"a level won", [](MonkeyWatch::Progress& p) { ++p.level; }, false},
        RegressionCase{"level down", [](MonkeyWatch::Progress& p) { --p.level; }, true},
        RegressionCase{"coins spent to 0", [](MonkeyWatch::Progress& p) { p.coin = 0; }, false},
        RegressionCase{"coins below 0", [](MonkeyWatch::Progress& p) { p.coin = -1; }, true},
        RegressionCase{"car lost", [](MonkeyWatch::Progress& p) { p.cars[3] = false; }, true},
        RegressionCase{"car won", [](MonkeyWatch::Progress& p) { p.cars[5] = true; }, false},
        RegressionCase{"theme lost", [](MonkeyWatch::Progress& p) { p.themes[0] = false; }, true},
        RegressionCase{"stage lost", [](MonkeyWatch::Progress& p) { p.stages[2] = 1; }, true},
        RegressionCase{"stage built", [](MonkeyWatch::Progress& p) { p.stages[0] = 0; }, false},
        RegressionCase{
            "side item lost",
            [](MonkeyWatch::Progress& p) { p.sideItems.assign(p.sideItems.size(), false); }, true},
        RegressionCase{"day unclaimed", [](MonkeyWatch::Progress& p) { p.days[1] = false; }, true},
        RegressionCase{"cycle restarted",
                       [](MonkeyWatch::Progress& p) {
                         // Clearing the marks counts as a new cycle only because the list of days
                         // goes back to 0 with them. The "day unclaimed" row clears a mark while
                         // two days stay listed, and that is a loss.
                         p.days.assign(p.days.size(), false);
                         p.daysListed = 0;
                       },
                       false},
        RegressionCase{"task uncollected",
                       [](MonkeyWatch::Progress& p) { p.tasksCollected[1] = false; }, true},
        RegressionCase{"task count down", [](MonkeyWatch::Progress& p) { p.taskProgress[0] = 3; },
                       true},
        RegressionCase{"done task brought back to its target as it pays",
                       [](MonkeyWatch::Progress& p) { p.taskProgress[2] = p.taskTargets[2]; },
                       false},
        RegressionCase{"done task below its target",
                       [](MonkeyWatch::Progress& p) { p.taskProgress[2] = 5; }, true}));

}  // namespace

namespace {

// The ledger's arithmetic: a change is explained only by the events' variants adding up to it
// exactly, each event once, every required one paid, at most one tap a frame.
struct ExplainCase {
  const char* what;
  // Signed amounts by account name; an account that did not move is left out, so {} means nothing
  // changed.
  MonkeyLedger::Accounts change;
  std::vector<MonkeyLedger::Event> events;
  bool explained;
};

// An event with a single variant that must be paid in full for the change to be explained.
MonkeyLedger::Event Required(const char* path, MonkeyLedger::Accounts paid) {
  return {path, {std::move(paid)}, true};
}

// An event with a single variant that may be missing, but which uses up the frame's one tap if it
// is counted.
MonkeyLedger::Event Tap(const char* path, MonkeyLedger::Accounts paid) {
  MonkeyLedger::Event event{path, {std::move(paid)}, false};
  event.tap = true;
  return event;
}

class LedgerExplain : public ::testing::TestWithParam<ExplainCase> {};

TEST_P(LedgerExplain, AcceptsExactlyTheAnnouncedPayments) {
  const ExplainCase& c = GetParam();
  EXPECT_EQ(MonkeyLedger::Explain(c.change, c.events).has_value(), c.explained) << c.what;
}

// In the mixed row, 90 coins are the tap's 70 plus the reward's 20, while the level and the key
// come from the win. The two 70-coin taps do add up to 140, so that row is refused by the limit of
// one tap alone. The purchase row offers two cars at the same price, and only the variant with car
// 4 fits.
INSTANTIATE_TEST_SUITE_P(
    Cases, LedgerExplain,
    ::testing::Values(
        ExplainCase{"nothing changed, nothing owed", {}, {}, true},
        ExplainCase{"a change no event explains", {{"coins", 20}}, {}, false},
        ExplainCase{"the win reward as announced",
                    {{"coins", 20}},
                    {Required("win screen reward", {{"coins", 20}})},
                    true},
        ExplainCase{"the win reward paid twice",
                    {{"coins", 40}},
                    {Required("win screen reward", {{"coins", 20}})},
                    false},
        ExplainCase{
            "the win reward missing", {}, {Required("win screen reward", {{"coins", 20}})}, false},
        ExplainCase{"a chest's prize off by one",
                    {{"coins", 101}, {"keys", -1}},
                    {Required("chest coins", {{"coins", 100}, {"keys", -1}})},
                    false},
        ExplainCase{"a tap that did not come pays nothing",
                    {},
                    {Tap("house income", {{"coins", 70}})},
                    true},
        ExplainCase{"two taps in one frame cannot be",
                    {{"coins", 140}},
                    {Tap("house income", {{"coins", 70}}), Tap("house income", {{"coins", 70}})},
                    false},
        ExplainCase{
            "a required payment and a tap together",
            {{"coins", 90}, {"level", 1}, {"keys", 1}},
            {Required("level won", {{"level", 1}, {"keys", 1}}),
             Tap("house income", {{"coins", 70}}), Required("win screen reward", {{"coins", 20}})},
            true},
        ExplainCase{"one variant of several: the car the purchase gave",
                    {{"coins", -500}, {"car 4", 1}},
                    {{"shop purchase",
                      {{{"coins", -500}, {"car 3", 1}}, {{"coins", -500}, {"car 4", 1}}},
                      false,
                      true}},
                    true}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in these names and needs them to
      // be unique. "a chest's prize off by one" becomes "a_chest_s_prize_off_by_one", so two
      // descriptions must differ in more than punctuation.
      std::string name;
      for (const char* c = info.param.what; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return name;
    });

TEST(LedgerBooks, DifferenceNamesEveryAccountThatMoved) {
  PlayData data;
  HouseData houses;
  data.Coin(100);
  const auto before = MonkeyLedger::Books(data, houses);
  data.Coin(80);
  data.Cars()[5] = true;
  // A relative step, so the expected +1 holds whatever stage a new house starts at.
  houses.hDatas[1].houseLevelNum += 1;
  const auto change = MonkeyLedger::Difference(before, MonkeyLedger::Books(data, houses));
  EXPECT_EQ(change, (MonkeyLedger::Accounts{{"car 5", 1}, {"coins", -20}, {"stage 1", 1}}));
  EXPECT_EQ(MonkeyLedger::Describe(change), "car 5 +1, coins -20, stage 1 +1");
}

TEST(MonkeySight, ReadsTheAmountACaptionAnnounces) {
  // The digits may stand before, after or between other characters, including multi-byte ones. A
  // caption without digits must give no amount rather than 0, which would read as an announced
  // payment of nothing.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"+250", 250}, {"Claim ×10", 10},      {"第3天", 3},
      {"Day 7", 7},  {"经验", std::nullopt}, {"", std::nullopt}};
  for (const auto& [text, amount] : cases) EXPECT_EQ(MonkeySight::Number(text), amount) << text;
  EXPECT_EQ(MonkeySight::PictureNumber("CarImage/11", "CarImage/"), 11);
  // The number directly after the prefix counts, so this gives 4 and not the 1 at the end.
  EXPECT_EQ(MonkeySight::PictureNumber("Theme/4/1", "Theme/"), 4);
  EXPECT_EQ(MonkeySight::PictureNumber("UI/Sprites/Coin", "CarImage/"), std::nullopt);
}

}  // namespace
