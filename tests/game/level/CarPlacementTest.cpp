/*
 * Checks how a list of grid cells becomes a car: its axis, its length, its position, its turn and
 * the template to load. A table of named cases runs through one parameterised test, and a separate
 * test covers picking one colour's cells out of a level table. The expected length is half the
 * number of cells, since cars are two cells wide, and the position is the mean cell less the given
 * centre, at a height of 0.5.
 */
#include <gtest/gtest.h>

#include "game/level/CarPlacement.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// The cells of a w x h block with its lower-left cell at (x, y), in scan order.
std::vector<Vec2> Block(int x, int y, int w, int h) {
  // Columns run from right to left and each from the bottom up: Block(0, 0, 2, 2) gives (1, 0),
  // (1, 1), (0, 0), (0, 1).
  std::vector<Vec2> cells;
  for (int cx = x + w - 1; cx >= x; --cx)
    for (int cy = y; cy < y + h; ++cy) cells.emplace_back(cx, cy);
  return cells;
}

struct PlacementCase {
  const char* name;
  std::vector<Vec2> cells;
  Vec2 center;
  CarState axis;
  int length;
  Vec3 position;
  float yaw;
  const char* templatePath;
};

class CarPlacementTable : public testing::TestWithParam<PlacementCase> {};

// The position is a computed mean and is compared with a tolerance; the rotation is one of two set
// values, 0 along X or 90 along Z, and must match exactly.
TEST_P(CarPlacementTable, Places) {
  const PlacementCase& c = GetParam();
  const CarPlacement placement = CarPlacement::FromCells(c.cells, c.center);
  EXPECT_EQ(placement.axis, c.axis);
  EXPECT_EQ(placement.length, c.length);
  EXPECT_TRUE(engine::ApproxEqual(placement.position, c.position))
      << placement.position.x << ", " << placement.position.y << ", " << placement.position.z;
  EXPECT_EQ(placement.rotation, Vec3(0, c.yaw, 0));
  EXPECT_EQ(placement.TemplatePath(), c.templatePath);
}

// The first list is taken by value and extended, so the caller's list is untouched and the order
// is the first list, then the second.
std::vector<Vec2> Joined(std::vector<Vec2> a, const std::vector<Vec2>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// In Tall2x4 the mean cell is (0.5, 1.5); less (5, 5) that is -4.5 and -3.5, and 8 cells make
// length 4. A square has no longer side and counts as Z. OddCount has 5 cells: length 2, mean
// (0.4, 0.8). TwoBlocks spans columns 0 to 7, so it lies along X with its mean at 3.5, in the gap
// between the blocks. The names become part of the test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Cars, CarPlacementTable,
    testing::Values(
        PlacementCase{"Tall2x4",
                      Block(0, 0, 2, 4),
                      {5, 5},
                      CarState::Z,
                      4,
                      {-4.5f, 0.5f, -3.5f},
                      90,
                      "Car/4x2"},
        PlacementCase{
            "Wide3x2", Block(2, 3, 3, 2), {2, 2}, CarState::X, 3, {1, 0.5f, 1.5f}, 0, "Car/3x2"},
        PlacementCase{"Square2x2",
                      Block(4, 6, 2, 2),
                      {3, 3},
                      CarState::Z,
                      2,
                      {1.5f, 0.5f, 3.5f},
                      90,
                      "Car/2x2"},
        PlacementCase{
            "Wide5x2", Block(0, 0, 5, 2), {6, 4}, CarState::X, 5, {-4, 0.5f, -3.5f}, 0, "Car/5x2"},
        PlacementCase{
            "Tall2x5", Block(7, 2, 2, 5), {4, 4}, CarState::Z, 5, {3.5f, 0.5f, 0}, 90, "Car/5x2"},
        // An odd count drops the remainder; the centre is still the mean of every cell.
        PlacementCase{"OddCount",
                      Joined(Block(0, 0, 2, 2), {{0, 2}}),
                      {0, 0},
                      CarState::Z,
                      2,
                      {0.4f, 0.5f, 0.8f},
                      90,
                      "Car/2x2"},
        // One colour in two blocks is one car over both.
        PlacementCase{"TwoBlocks",
                      Joined(Block(6, 0, 2, 2), Block(0, 0, 2, 2)),
                      {0, 0},
                      CarState::X,
                      4,
                      {3.5f, 0.5f, 0.5f},
                      0,
                      "Car/4x2"}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

// The result keeps the table's order, even with another colour in between, and is not sorted by
// position.
TEST(CarPlacementTest, CellsOfOneColourInTableOrder) {
  const engine::Color red(1, 0, 0, 1);
  const engine::Color blue(0, 0, 1, 1);
  const CellColors table{{{3, 0}, red}, {{2, 5}, blue}, {{2, 1}, red}, {{0, 0}, red}};
  EXPECT_EQ(CarPlacement::CellsOf(table, red), (std::vector<Vec2>{{3, 0}, {2, 1}, {0, 0}}));
  EXPECT_EQ(CarPlacement::CellsOf(table, blue), (std::vector<Vec2>{{2, 5}}));
}

}  // namespace
