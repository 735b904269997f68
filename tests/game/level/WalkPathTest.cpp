#include <gtest/gtest.h>

#include <algorithm>

#include "game/level/WalkPath.h"

namespace {

using engine::Vec2;
using Cells = std::vector<Vec2>;

// Red cells in scan order: columns from the right, each from the bottom.
Cells ScanOrder(Cells cells) {
  std::sort(cells.begin(), cells.end(),
            [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x > b.x : a.y < b.y; });
  return cells;
}

struct WalkCase {
  const char* name;
  Cells red;
  Cells path;
};

class WalkPathTable : public testing::TestWithParam<WalkCase> {};

TEST_P(WalkPathTable, Orders) {
  EXPECT_EQ(WalkPath::Order(ScanOrder(GetParam().red)), GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, WalkPathTable,
    testing::Values(
        WalkCase{"Vertical",
                 {{5, 2}, {5, 3}, {5, 4}, {5, 5}, {5, 6}},
                 {{5, 2}, {5, 3}, {5, 4}, {5, 5}, {5, 6}}},
        WalkCase{"Horizontal",
                 {{2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}},
                 {{6, 4}, {5, 4}, {4, 4}, {3, 4}, {2, 4}}},
        WalkCase{"L",
                 {{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}},
                 {{3, 3}, {3, 2}, {3, 1}, {2, 1}, {1, 1}}},
        // The bar's far end is left off: the walk never comes back to a fork.
        WalkCase{"T", {{1, 5}, {2, 5}, {3, 5}, {2, 4}, {2, 3}}, {{3, 5}, {2, 5}, {2, 4}, {2, 3}}},
        // No end cell: the walk starts at (0, 0) whether or not it is red.
        WalkCase{"Ring", {{3, 3}, {4, 3}, {4, 4}, {3, 4}}, {{0, 0}}},
        WalkCase{"RingThroughTheOrigin",
                 {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
                 {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
        // Diagonal cells are no neighbours.
        WalkCase{"Diagonal", {{1, 1}, {2, 2}, {3, 2}}, {{3, 2}, {2, 2}}}, WalkCase{"None", {}, {}}),
    [](const testing::TestParamInfo<WalkCase>& info) { return info.param.name; });

TEST(WalkPathTest, CheckPosAppendsOnlyNewRedCells) {
  const Cells red{{1, 1}, {1, 2}};
  Cells path{{1, 1}};
  EXPECT_FALSE(WalkPath::CheckPos(path, {1, 1}, red));
  EXPECT_FALSE(WalkPath::CheckPos(path, {2, 1}, red));
  EXPECT_EQ(path, (Cells{{1, 1}}));
  EXPECT_TRUE(WalkPath::CheckPos(path, {1, 2}, red));
  EXPECT_EQ(path, (Cells{{1, 1}, {1, 2}}));
}

}  // namespace
