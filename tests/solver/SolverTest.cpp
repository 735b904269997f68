#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <queue>
#include <random>
#include <string>
#include <vector>

#include "solver/FlickPlan.h"
#include "solver/FlickRule.h"
#include "solver/LotDecoder.h"
#include "solver/LotText.h"
#include "solver/Solver.h"

namespace solver {
namespace {

Lot ParseOrDie(const std::vector<std::string>& rows) {
  auto lot = LotText::Parse(rows);
  EXPECT_TRUE(lot.ok()) << lot.error();
  return lot.ok() ? lot.value() : Lot(0, 0);
}

// Replays the flicks and reports whether they really empty the lot.
bool EmptiesLot(const Lot& lot, const std::vector<Flick>& flicks) {
  LotState state = LotState::Start(lot);
  for (const Flick& flick : flicks) {
    auto step = FlickRule::Apply(lot, state, flick);
    if (!step) return false;
    state = step->after;
  }
  return state.AllLeft();
}

struct KnownLot {
  std::string name;
  std::vector<std::string> rows;
  int fewestFlicks;  // -1: unsolvable
};

// Test output names the case rather than dumping its bytes.
void PrintTo(const KnownLot& c, std::ostream* os) {
  *os << c.name;
}

class KnownLots : public ::testing::TestWithParam<KnownLot> {};

TEST_P(KnownLots, FewestFlicksAreFoundAndReallyWork) {
  const Lot lot = ParseOrDie(GetParam().rows);
  const Solution solution = Solver(lot).Solve();
  if (GetParam().fewestFlicks < 0) {
    EXPECT_EQ(solution.status, SolveStatus::Unsolvable);
    EXPECT_FALSE(solution.reason.empty());
    return;
  }
  ASSERT_TRUE(solution.Solved()) << solution.reason;
  EXPECT_EQ(solution.FlickCount(), GetParam().fewestFlicks);
  EXPECT_TRUE(EmptiesLot(lot, solution.flicks));
}

INSTANTIATE_TEST_SUITE_P(
    HandMade, KnownLots,
    ::testing::Values(
        KnownLot{"OneFlick", {"#...", ".AA.", ".AA.", "...#"}, 1},
        // The pedestrian's path is open ground for a sliding car.
        KnownLot{"AcrossThePath", {"#.....", "#AAA*.", "#AAA*.", ".....#"}, 1},
        KnownLot{"TwoFreeCars", {"#.....", "AAA...", "AAA...", "......", "...BB.", "...BB#"}, 2},
        // B must go down through A; C must go left through B: three flicks, in that order.
        KnownLot{"BlockedChain",
                 {"#.##....", "..BBCCC#", "..BBCCC#", "........", ".AAA....", ".AAA...."},
                 3},
        // The fence over V sends it the long way down, where H has to clear the lane first.
        KnownLot{"FenceForcesTheLongWay",
                 {"..##..", "..VV..", "..VV..", "......", "......", "...HHH", "...HHH", "#....."},
                 2},
        // X must first step up out of Y's lane, and can only leave once S has gone, which
        // waits for Q, which waits for Y: five flicks for four cars.
        KnownLot{"RepositionFirst",
                 {"....##..", "#SSSQQ..", "#SSSQQ..", "....QQ..", "........", "..XXYYY#",
                  "..XXYYY#", "........", "..##...."},
                 5},
        // Fences close both ends of A's lane.
        KnownLot{"FencedInBothWays", {"#.....", "#AAA.#", "#AAA.#", ".....#"}, -1},
        // Four cars in a ring, each fenced on its outer end and standing across the next
        // one's way: no car can move at all, which only the search itself can show.
        KnownLot{"Pinwheel",
                 {".....##.", "#NNNNEE.", "#NNNNEE.", ".WW..EE.", ".WW..EE.", ".WWSSSS#",
                  ".WWSSSS#", ".##....."},
                 -1}),
    [](const ::testing::TestParamInfo<KnownLot>& info) { return info.param.name; });

// Any way out exists exactly where a shortest one does, and really empties the lot.
TEST_P(KnownLots, AnyWayIsFoundWhereAShortestOneIs) {
  const Lot lot = ParseOrDie(GetParam().rows);
  const Solution solution = Solver(lot).FindAnyWay(LotState::Start(lot));
  if (GetParam().fewestFlicks < 0) {
    EXPECT_EQ(solution.status, SolveStatus::Unsolvable);
    EXPECT_FALSE(solution.reason.empty());
    return;
  }
  ASSERT_TRUE(solution.Solved()) << solution.reason;
  EXPECT_GE(solution.FlickCount(), GetParam().fewestFlicks);
  EXPECT_TRUE(EmptiesLot(lot, solution.flicks));
}

TEST(Solver, ALotWithEveryCarGoneNeedsNoFlick) {
  const Lot lot = ParseOrDie({"#...", ".AA.", ".AA.", "...#"});
  LotState state = LotState::Start(lot);
  state.left[0] = true;
  const Solution solution = Solver(lot).Solve(state);
  EXPECT_TRUE(solution.Solved());
  EXPECT_TRUE(solution.flicks.empty());
  EXPECT_FALSE(Solver(lot).NextFlick(state).has_value());
}

TEST(Solver, NextFlickFollowsAShortestWayFromAnyState) {
  const Lot lot =
      ParseOrDie({"#.##....", "..BBCCC#", "..BBCCC#", "........", ".AAA....", ".AAA...."});
  const Solver solver(lot);
  LotState state = LotState::Start(lot);
  int flicks = 0;
  while (auto flick = solver.NextFlick(state)) {
    auto step = FlickRule::Apply(lot, state, *flick);
    ASSERT_TRUE(step.has_value());
    state = step->after;
    ASSERT_LT(++flicks, 10);
  }
  EXPECT_TRUE(state.AllLeft());
  EXPECT_EQ(flicks, 3);
}

TEST(Solver, StatesThatDoNotFitTheLotAreRefusedWithAReason) {
  const Lot lot = ParseOrDie({"#.....", "AAA...", "AAA...", "......", "...BB.", "...BB#"});
  const Solver solver(lot);
  LotState overlapping = LotState::Start(lot);
  overlapping.positions[LotText::CarIndexOf(lot, 'B')] = 3;  // onto A's rows
  overlapping.positions[LotText::CarIndexOf(lot, 'A')] = 2;
  LotState outside = LotState::Start(lot);
  outside.positions[LotText::CarIndexOf(lot, 'A')] = 4;
  LotState short_ = LotState::Start(lot);
  short_.positions.pop_back();
  for (const LotState& bad : {overlapping, outside, short_}) {
    const Solution solution = solver.Solve(bad);
    EXPECT_EQ(solution.status, SolveStatus::InvalidState);
    EXPECT_FALSE(solution.reason.empty());
    EXPECT_FALSE(solver.NextFlick(bad).has_value());
  }
}

TEST(Solver, GivesUpAtItsStateLimitWithoutClaimingAnything) {
  const Lot lot = ParseOrDie({"....##..", "#SSSQQ..", "#SSSQQ..", "....QQ..", "........",
                              "..XXYYY#", "..XXYYY#", "........", "..##...."});
  const Solution solution = Solver(lot, SolverLimits{.maxStates = 3}).Solve();
  EXPECT_EQ(solution.status, SolveStatus::GaveUp);
  EXPECT_TRUE(solution.flicks.empty());
}

// Columns of two-by-two cars packed edge to edge, `rows` cars tall: the cars near either end
// drive out, the middle ones need a flick each first, and each column does so on its own, so
// the shortest-way search meets every mix of the columns' progress.
Lot CrowdedLot(int columns, int rows) {
  RgbaImage image(columns * 2, rows * 2);
  for (int x = 0; x < columns * 2; ++x) {
    for (int y = 0; y < rows * 2; ++y) {
      image.Set({x, y}, {static_cast<uint8_t>(10 + x / 2), static_cast<uint8_t>(10 + y / 2), 99});
    }
  }
  auto lot = LotDecoder::Decode(image);
  EXPECT_TRUE(lot.ok()) << lot.error();
  return lot.ok() ? lot.value() : Lot(0, 0);
}

TEST(Solver, AMemoryBudgetBoundsTheSearchAndAnyWayStillGetsOut) {
  const Lot lot = CrowdedLot(6, 24);
  ASSERT_EQ(lot.CarCount(), 144);
  const SolverLimits small{.memoryBytes = size_t{1} << 20};
  const Solver solver(lot, small);
  const Solution shortest = solver.Solve();
  EXPECT_EQ(shortest.status, SolveStatus::GaveUp);
  EXPECT_TRUE(shortest.flicks.empty());
  EXPECT_NE(shortest.reason.find("1 MB"), std::string::npos) << shortest.reason;
  EXPECT_LE(shortest.statesExplored, solver.StateCapacity());
  // The same lot with more room holds more states: the bound is in bytes, not a count.
  EXPECT_GT(Solver(lot, {.memoryBytes = size_t{4} << 20}).StateCapacity(),
            3 * solver.StateCapacity());

  const Solution anyWay = solver.FindAnyWay(LotState::Start(lot));
  ASSERT_TRUE(anyWay.Solved()) << anyWay.reason;
  EXPECT_TRUE(EmptiesLot(lot, anyWay.flicks));
  EXPECT_LE(anyWay.statesExplored, solver.StateCapacity());
}

TEST(Solver, AnyWayGivesUpWhenItsRoomRunsOut) {
  const Lot lot = CrowdedLot(6, 24);
  const Solver solver(lot, {.maxStates = 20});
  const Solution solution = solver.FindAnyWay(LotState::Start(lot));
  EXPECT_EQ(solution.status, SolveStatus::GaveUp);
  EXPECT_TRUE(solution.flicks.empty());
  EXPECT_NE(solution.reason.find("gave up after 20 states"), std::string::npos) << solution.reason;
}

TEST(FlickPlan, FollowsAnyWayOutWhereTheShortestSearchGivesUp) {
  const Lot lot = CrowdedLot(4, 24);
  FlickPlan plan(lot, {.memoryBytes = size_t{1} << 20});
  LotState state = LotState::Start(lot);
  int flicks = 0;
  while (auto flick = plan.Next(state)) {
    auto step = FlickRule::Apply(lot, state, *flick);
    ASSERT_TRUE(step.has_value());
    state = step->after;
    ASSERT_LT(++flicks, 4 * lot.CarCount());
  }
  EXPECT_TRUE(state.AllLeft()) << plan.LastSearch().reason;
  EXPECT_GT(flicks, lot.CarCount());
}

// A slide covers at most fifteen cells: in a lot 20 cells tall a car standing on the fenced
// bottom needs a second flick to get out at the top.
TEST(Solver, ASlideStopsAfterFifteenCells) {
  std::vector<std::string> rows(20, "....");
  rows[0] = "...#";
  rows[17] = "AA..";
  rows[18] = "AA..";
  rows[19] = "##..";
  const Lot lot = ParseOrDie(rows);
  const LotState start = LotState::Start(lot);
  auto up = FlickRule::Apply(lot, start, {0, Direction::Positive});
  ASSERT_TRUE(up.has_value());
  EXPECT_FALSE(up->outcome.leaves);
  EXPECT_EQ(up->outcome.distance, 15);
  EXPECT_EQ(up->after.positions[0], 16);
  auto again = FlickRule::Apply(lot, up->after, {0, Direction::Positive});
  ASSERT_TRUE(again.has_value());
  EXPECT_TRUE(again->outcome.leaves);
  // With the bottom fenced off, the only way out is up: two flicks.
  EXPECT_EQ(Solver(lot).Solve().FlickCount(), 2);
}

// Where a running game's car stands, from the centre of its cells (as the game places it).
TEST(Lot, PositionsComeFromTheCentreOfACarsCells) {
  const Lot lot =
      ParseOrDie({"#.......", "...BB...", "...BB...", "...BB...", ".AAA....", ".AAA...#"});
  const int a = LotText::CarIndexOf(lot, 'A');  // X car, length 3, rows 0-1, from column 1
  const int b = LotText::CarIndexOf(lot, 'B');  // Z car, length 3, columns 3-4, from row 2
  EXPECT_EQ(lot.PositionAt(a, 2.0, 0.5), 1);
  EXPECT_EQ(lot.PositionAt(a, 5.4, 0.5), 4);  // slid right, not quite at rest
  EXPECT_EQ(lot.PositionAt(b, 3.5, 3.0), 2);
  EXPECT_EQ(lot.PositionAt(b, 3.5, 1.0), 0);
  EXPECT_FALSE(lot.PositionAt(a, 2.0, 1.6).has_value());  // off its lane
  EXPECT_FALSE(lot.PositionAt(a, 7.0, 0.5).has_value());  // partly out of the lot
  EXPECT_EQ(lot.PositionOf(b, {3, 1}), 1);
  EXPECT_FALSE(lot.PositionOf(b, {2, 1}).has_value());
}

TEST(Solver, AFlickThatMovesNothingIsNoMove) {
  const Lot lot = ParseOrDie({"#......", ".AAABB#", ".AAABB.", "......#"});
  const LotState start = LotState::Start(lot);
  EXPECT_FALSE(FlickRule::Apply(lot, start, {LotText::CarIndexOf(lot, 'A'), Direction::Positive})
                   .has_value());
}

// A plain breadth-first search by flick count over whole states: slow but obviously right.
int FewestFlicksByPlainSearch(const Lot& lot) {
  const auto key = [](const LotState& s) {
    std::vector<int> k;
    for (size_t i = 0; i < s.positions.size(); ++i) k.push_back(s.left[i] ? -1 : s.positions[i]);
    return k;
  };
  std::map<std::vector<int>, int> depth;
  std::queue<LotState> queue;
  const LotState start = LotState::Start(lot);
  depth[key(start)] = 0;
  queue.push(start);
  while (!queue.empty()) {
    const LotState state = queue.front();
    queue.pop();
    const int d = depth[key(state)];
    if (state.AllLeft()) return d;
    for (int car = 0; car < lot.CarCount(); ++car) {
      for (Direction direction : {Direction::Positive, Direction::Negative}) {
        auto step = FlickRule::Apply(lot, state, {car, direction});
        if (step && depth.emplace(key(step->after), d + 1).second) queue.push(step->after);
      }
    }
  }
  return -1;
}

std::vector<std::string> RandomLot(std::mt19937& random) {
  const int width = 6 + random() % 3, height = 6 + random() % 3;
  std::vector<std::string> rows(height, std::string(width, '.'));
  const auto at = [&](int x, int y) -> char& { return rows[height - 1 - y][x]; };
  for (int walls = random() % 8; walls > 0; --walls) at(random() % width, random() % height) = '#';
  char name = 'a';
  for (int attempt = 0; attempt < 12; ++attempt) {
    const bool alongY = random() % 2;
    const int length = 2 + random() % 3;
    const int w = alongY ? 2 : std::max(3, length), h = alongY ? length : 2;
    const int x = random() % (width - w + 1), y = random() % (height - h + 1);
    bool free = true;
    for (int dx = 0; dx < w; ++dx)
      for (int dy = 0; dy < h; ++dy) free &= at(x + dx, y + dy) == '.';
    if (!free) continue;
    for (int dx = 0; dx < w; ++dx)
      for (int dy = 0; dy < h; ++dy) at(x + dx, y + dy) = name;
    ++name;
  }
  if (at(0, 0) == '.') at(0, 0) = '#';
  if (at(width - 1, height - 1) == '.') at(width - 1, height - 1) = '#';
  return rows;
}

TEST(Solver, AgreesWithAPlainBreadthFirstSearchOnRandomLots) {
  std::mt19937 random(20240611);
  int solvable = 0, unsolvable = 0;
  for (int trial = 0; trial < 300; ++trial) {
    const std::vector<std::string> rows = RandomLot(random);
    auto lot = LotText::Parse(rows);
    if (!lot) continue;  // e.g. an empty column 0
    const int expected = FewestFlicksByPlainSearch(lot.value());
    const Solution solution = Solver(lot.value()).Solve();
    std::string picture;
    for (const std::string& row : rows) picture += row + "\n";
    if (expected < 0) {
      EXPECT_EQ(solution.status, SolveStatus::Unsolvable) << picture;
      ++unsolvable;
    } else {
      ASSERT_TRUE(solution.Solved()) << picture << solution.reason;
      EXPECT_EQ(solution.FlickCount(), expected) << picture;
      EXPECT_TRUE(EmptiesLot(lot.value(), solution.flicks)) << picture;
      ++solvable;
    }
  }
  // The sample must exercise both answers to mean anything.
  EXPECT_GT(solvable, 50);
  EXPECT_GT(unsolvable, 20);
}

}  // namespace
}  // namespace solver
