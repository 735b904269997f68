/*
 * Checks how a level image is read into cells, car colours, railings and a walking path. The
 * images are drawn from text, top row first, while the scan counts rows from the bottom, so the
 * last string of an image is row 0. Scan order matters throughout, because it decides which car
 * colour gets which index.
 */
#include <gtest/gtest.h>

#include "LevelImages.h"
#include "game/level/LevelScan.h"

namespace {

using engine::Vec2;

std::vector<Vec2> Cells(const CellColors& table) {
  std::vector<Vec2> cells;
  for (const auto& entry : table) cells.push_back(entry.first);
  return cells;
}

// Column 2 has just its bottom cell, B, because the dot above it is black and is skipped; column 1
// follows with both cells of A, and column 0 comes last.
TEST(LevelScanTest, ReadsColumnsFromTheRightEachFromTheBottom) {
  const LevelScan scan = LevelScan::Read(*LevelImages::Draw({
      "#A.",
      "*AB",
  }));
  const std::vector<Vec2> order{{2, 0}, {1, 0}, {1, 1}, {0, 0}, {0, 1}};
  EXPECT_EQ(Cells(scan.cells), order);
  EXPECT_EQ(scan.cells[0].second, LevelImages::CarColor('B'));
}

// Extent is the highest column and row, not a size: a block 2 wide and 3 high in the corner gives
// (1, 2).
TEST(LevelScanTest, SmallBlockInTheLowerLeftCorner) {
  const LevelScan scan = LevelScan::Read(*LevelImages::Draw({
      "....",
      "AA..",
      "AA..",
      "AA..",
  }));
  ASSERT_EQ(scan.carColors.size(), 1u);
  EXPECT_EQ(scan.carColors[0], LevelImages::CarColor('A'));
  EXPECT_EQ(LevelScan::Extent(Cells(scan.cells)), Vec2(1, 2));
}

TEST(LevelScanTest, ColourIndexFollowsTheFirstCellInScanOrder) {
  // B reaches column 7, A only column 6, although A lies higher and is drawn first.
  const LevelScan byColumn = LevelScan::Read(*LevelImages::Draw({
      "....AAA.",
      "....AAA.",
      "BB......",
      "BB......",
      "BB......",
      ".....BBB",
  }));
  ASSERT_EQ(byColumn.carColors.size(), 2u);
  EXPECT_EQ(byColumn.carColors[0], LevelImages::CarColor('B'));

  // Within one column the lower cell decides.
  const LevelScan byRow = LevelScan::Read(*LevelImages::Draw({
      "AA",
      "AA",
      "BB",
      "BB",
  }));
  ASSERT_EQ(byRow.carColors.size(), 2u);
  EXPECT_EQ(byRow.carColors[0], LevelImages::CarColor('B'));
  EXPECT_EQ(byRow.carColors[1], LevelImages::CarColor('A'));
}

// Both lists follow scan order as well, so the right column comes first. The four cells still
// appear in the general cell table.
TEST(LevelScanTest, WhiteAndRedCellsHaveTheirOwnListsAndAreNoCars) {
  const LevelScan scan = LevelScan::Read(*LevelImages::Draw({
      "#*",
      "*#",
  }));
  EXPECT_TRUE(scan.carColors.empty());
  const std::vector<engine::Vec3> railings{{1, 0, 0}, {0, 1, 0}};
  const std::vector<Vec2> path{{1, 1}, {0, 0}};
  EXPECT_EQ(scan.railingList, railings);
  EXPECT_EQ(scan.womanList, path);
  EXPECT_EQ(scan.cells.size(), 4u);
}

// Rows are two pixels of four bytes, so the bottom row starts at byte 8. The alphas changed are
// byte 15, for pixel (1, 0), and byte 11, for pixel (0, 0). They differ from each other too, which
// makes two car colours.
TEST(LevelScanTest, OnlyOpaqueBlackIsEmpty) {
  auto image = LevelImages::Draw({"..", ".."});
  // Pixel (1, 0): transparent black; pixel (0, 0): black with a little alpha missing.
  const size_t bottomRow = 2 * 4;
  image->rgba[bottomRow + 4 + 3] = 0;
  image->rgba[bottomRow + 3] = 254;
  const LevelScan scan = LevelScan::Read(*image);
  ASSERT_EQ(scan.carColors.size(), 2u);
  EXPECT_EQ(scan.carColors[0], engine::Color(0, 0, 0, 0));
  EXPECT_EQ(Cells(scan.cells), (std::vector<Vec2>{{1, 0}, {0, 0}}));
}

// The maximum is taken for each axis by itself: 3 and 7 come from different cells.
TEST(LevelScanTest, ExtentOfNoCellsIsTheOrigin) {
  EXPECT_EQ(LevelScan::Extent({}), Vec2(0, 0));
  EXPECT_EQ(LevelScan::Extent({{3, 1}, {0, 7}, {2, 2}}), Vec2(3, 7));
}

}  // namespace
