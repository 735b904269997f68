/*
 * Checks how a level picture turns into walls, a walking path and cars, and which pictures are
 * refused and with what message. Some pictures are painted cell by cell, some are written as rows
 * of text through LotText, and the PngFiles tests go through a real file on disk. Text and PNG
 * rows run from the top down while a cell's y counts from the bottom, so the expected cells are
 * flipped against the way the pictures are written.
 */
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "solver/LotDecoder.h"
#include "solver/LotText.h"

namespace solver {
namespace {

// Neither colour is the white, red or opaque black that stand for wall, path and empty ground, so
// both are read as cars.
constexpr Rgba kTeal{0, 128, 128, 255};
constexpr Rgba kPlum{128, 0, 96, 255};

// A black image with the four corners fenced, so every edge holds a non-black cell.
RgbaImage FramedImage(int width, int height) {
  RgbaImage image(width, height);
  for (Cell corner :
       {Cell{0, 0}, Cell{width - 1, 0}, Cell{0, height - 1}, Cell{width - 1, height - 1}}) {
    image.Set(corner, Rgba::White());
  }
  return image;
}

// The block grows right and up from lowerLeft. Nothing is clipped here, so callers pick blocks
// that fit the image.
void Paint(RgbaImage& image, Cell lowerLeft, int columns, int rows, Rgba colour) {
  for (int dx = 0; dx < columns; ++dx)
    for (int dy = 0; dy < rows; ++dy) image.Set({lowerLeft.x + dx, lowerLeft.y + dy}, colour);
}

TEST(LotDecoder, CarsAreNumberedByTheScanFromTheRightmostColumnUp) {
  RgbaImage image = FramedImage(10, 8);
  Paint(image, {5, 1}, 2, 3, kTeal);  // reaches column 6
  Paint(image, {4, 5}, 3, 2, kPlum);  // also reaches column 6, but higher up
  auto lot = LotDecoder::Decode(image);
  ASSERT_TRUE(lot.ok()) << lot.error();
  ASSERT_EQ(lot->CarCount(), 2);
  // Teal fills rows 1 to 3 of column 6 and plum rows 5 and 6, so a scan going up that column meets
  // teal first.
  EXPECT_EQ(lot->Car(0).colour, kTeal);  // lower cell in the same column comes first
  EXPECT_EQ(lot->Car(1).colour, kPlum);

  RgbaImage further = FramedImage(10, 8);
  Paint(further, {5, 1}, 2, 3, kTeal);  // reaches column 6
  Paint(further, {5, 5}, 3, 2, kPlum);  // reaches column 7
  auto lot2 = LotDecoder::Decode(further);
  ASSERT_TRUE(lot2.ok()) << lot2.error();
  // Plum now reaches column 7, which is scanned before column 6, so it becomes car 0 although it
  // stands higher.
  EXPECT_EQ(lot2->Car(0).colour, kPlum);
}

TEST(LotDecoder, AxisAndLengthComeFromTheCells) {
  RgbaImage image = FramedImage(12, 12);
  Paint(image, {1, 1}, 2, 4, kTeal);  // 2 wide, 4 tall
  Paint(image, {5, 1}, 3, 2, kPlum);  // 3 wide, 2 tall
  Paint(image, {9, 6}, 2, 2, Rgba{10, 20, 30, 255});
  auto lot = LotDecoder::Decode(image);
  ASSERT_TRUE(lot.ok()) << lot.error();
  // Cars are looked up by colour so that this test does not depend on their numbering. ADD_FAILURE
  // does not leave the function, hence the default car after it.
  const auto car = [&](Rgba colour) {
    for (const LotCar& c : lot->Cars())
      if (c.colour == colour) return c;
    ADD_FAILURE() << "no car " << colour.Hex();
    return LotCar{};
  };
  const LotCar tall = car(kTeal);
  EXPECT_EQ(tall.axis, Axis::Z);
  EXPECT_EQ(tall.length, 4);
  // The lane is the lower of the two columns or rows a car straddles, and start is its lowest cell
  // along its axis: columns 1 and 2 give lane 1, rows 1 to 4 give start 1.
  EXPECT_EQ(tall.lane, 1);
  EXPECT_EQ(tall.start, 1);
  const LotCar wide = car(kPlum);
  EXPECT_EQ(wide.axis, Axis::X);
  EXPECT_EQ(wide.length, 3);
  EXPECT_EQ(wide.lane, 1);
  EXPECT_EQ(wide.start, 5);
  const LotCar square = car(Rgba{10, 20, 30, 255});
  // A 2 by 2 block has no longer side; it counts as a Z car of length 2.
  EXPECT_EQ(square.axis, Axis::Z);
  EXPECT_EQ(square.length, 2);
}

// Alpha is part of the colour: only black with alpha 255 is empty, so 0 and 254 make two separate
// cars.
TEST(LotDecoder, ColoursDifferingOnlyInAlphaAreDifferentCars) {
  RgbaImage image = FramedImage(8, 8);
  Paint(image, {1, 1}, 2, 2, Rgba{0, 0, 0, 0});  // transparent black is a car, not empty
  Paint(image, {4, 1}, 2, 2, Rgba{0, 0, 0, 254});
  auto lot = LotDecoder::Decode(image);
  ASSERT_TRUE(lot.ok()) << lot.error();
  EXPECT_EQ(lot->CarCount(), 2);
}

TEST(LotDecoder, WhiteIsAWallAndRedThePath) {
  // The first string is the top row, y 3, so its fence is cell (0, 3); the lone star in the third
  // string is (2, 1).
  auto lot = LotText::Parse({"#.....", "..**..", "..*...", ".....#"});
  ASSERT_TRUE(lot.ok()) << lot.error();
  EXPECT_EQ(lot->Width(), 6);
  EXPECT_EQ(lot->Height(), 4);
  EXPECT_TRUE(lot->IsWall({0, 3}));
  EXPECT_TRUE(lot->IsWall({5, 0}));
  EXPECT_EQ(lot->KindAt({2, 1}), CellKind::Walk);
  EXPECT_EQ(lot->CarCount(), 0);
  // The walk starts at the end met first in the scan: the rightmost column's.
  const std::vector<Cell> path{{3, 2}, {2, 2}, {2, 1}};
  EXPECT_EQ(lot->WalkPath(), path);
}

// mentions is a piece of the expected error, so the rest of the wording can change without
// breaking the case.
struct BadImage {
  std::string name;
  std::vector<std::string> rows;
  std::string mentions;
};

// Test output names the case rather than dumping its bytes.
void PrintTo(const BadImage& c, std::ostream* os) {
  *os << c.name;
}

class BadImages : public ::testing::TestWithParam<BadImage> {};

TEST_P(BadImages, AreRefusedWithTheReason) {
  auto lot = LotText::Parse(GetParam().rows);
  ASSERT_FALSE(lot.ok());
  EXPECT_NE(lot.error().find(GetParam().mentions), std::string::npos) << lot.error();
}

// Each picture should break one rule only. The four edge cases leave a single edge black, and the
// later ones have fences in opposite corners so that the edge checks pass and the intended fault
// is reached. In TwoPieces both blocks share the letter A and so count as one car.
INSTANTIATE_TEST_SUITE_P(
    LotDecoder, BadImages,
    ::testing::Values(
        BadImage{"AllBlack", {"....", "...."}, "no non-black cell"},
        BadImage{"EmptyLastColumn", {"#...", ".AA.", ".AA.", "#..."}, "last column"},
        BadImage{"EmptyTopRow", {"....", ".AA#", ".AA.", "#..."}, "top row"},
        BadImage{"EmptyFirstColumn", {".#..", ".AA.", ".AA.", "...#"}, "column 0"},
        BadImage{"EmptyBottomRow", {"#...", ".AA.", ".AA#", "...."}, "bottom row"},
        BadImage{"OneCellWide", {"#...", ".A..", ".A..", "...#"}, "not one block 2 cells wide"},
        BadImage{"ThreeByThree",
                 {"#....", ".AAA.", ".AAA.", ".AAA.", "....#"},
                 "not one block 2 cells wide"},
        BadImage{
            "TwoPieces", {"#.....", ".AA.AA", ".AA.AA", ".....#"}, "not one block 2 cells wide"},
        BadImage{"TooLong", {"#.......", "AAAAAA..", "AAAAAA..", ".......#"}, "6 cells long"},
        BadImage{"SingleRedCell", {"#...", ".*..", "....", "...#"}, "single red cell"},
        BadImage{"ForkedPath", {"#....", ".***.", "..*..", "..*..", "....#"}, "forks"},
        BadImage{"RingPath", {"#...", ".**.", ".**.", "...#"}, "ring"},
        BadImage{"TwoPaths", {"#.....", ".**.**", "......", ".....#"}, "more than one piece"}),
    [](const ::testing::TestParamInfo<BadImage>& info) { return info.param.name; });

class PngFiles : public ::testing::Test {
 protected:
  // remove() accepts a file that does not exist, so a test that stops before writing one still
  // tears down cleanly. The process id in the name keeps test processes running side by side off
  // each other's file.
  void TearDown() override { std::filesystem::remove(path_); }
  std::string path_ = (std::filesystem::temp_directory_path() /
                       ("lot-decoder-" + std::to_string(::getpid()) + ".png"))
                          .string();
};

// The first row stored in a PNG is the top of the picture, which is the lot's highest y.
TEST_F(PngFiles, PngRowZeroIsTheTopRow) {
  const int width = 4, height = 5;
  std::vector<unsigned char> rgba(width * height * 4, 0);
  // Sets each pixel's alpha byte, making the background opaque black. With alpha left at 0 it
  // would be read as a car instead of empty ground.
  for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
  const auto paint = [&](int column, int pngRow, Rgba c) {
    // Four bytes per pixel, row after row: column 3 of row 4 starts at byte (4 * 4 + 3) * 4 = 76.
    unsigned char* p = &rgba[(pngRow * width + column) * 4];
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
  };
  paint(0, 0, Rgba::White());  // top-left fence
  paint(3, 4, Rgba::White());  // bottom-right fence
  for (int row : {0, 1, 2})    // a Z car touching the top: y 2 to 4
    for (int column : {2, 3}) paint(column, row, kTeal);
  ASSERT_TRUE(stbi_write_png(path_.c_str(), width, height, 4, rgba.data(), width * 4));
  auto lot = LotDecoder::Load(path_);
  ASSERT_TRUE(lot.ok()) << lot.error();
  EXPECT_TRUE(lot->IsWall({0, 4}));
  EXPECT_TRUE(lot->IsWall({3, 0}));
  ASSERT_EQ(lot->CarCount(), 1);
  // y is height - 1 - row, so PNG rows 0 to 2 become y 4 to 2. Read without the flip, the car
  // would start at 0.
  EXPECT_EQ(lot->Car(0).start, 2);
  EXPECT_EQ(lot->Car(0).length, 3);
}

TEST_F(PngFiles, SavedImagesReadBackExactly) {
  // The picture is compared as an image and never decoded, so it need not be a valid lot: C is
  // only one cell high.
  auto image = LotText::ToImage({"#.*..", "AA*BB", "AA.BB", "CCC.#"});
  ASSERT_TRUE(image.ok());
  ASSERT_EQ(image->SavePng(path_), "");
  auto read = RgbaImage::LoadPng(path_);
  ASSERT_TRUE(read.ok()) << read.error();
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(read->At({x, y}), image->At({x, y}));
}

TEST_F(PngFiles, BrokenFilesNameThePathAndTheFault) {
  // No file has been written yet, so this is the missing-file case; the two below reuse the same
  // path.
  auto missing = LotDecoder::Load(path_);
  ASSERT_FALSE(missing.ok());
  EXPECT_NE(missing.error().find(path_), std::string::npos);

  // The temporary stream closes at the end of the statement, so the bytes are on disk before Load
  // opens the file.
  std::ofstream(path_, std::ios::binary) << "GIF89a not a level";
  auto wrongKind = LotDecoder::Load(path_);
  ASSERT_FALSE(wrongKind.ok());
  EXPECT_NE(wrongKind.error().find("not a PNG"), std::string::npos) << wrongKind.error();

  // The explicit length of 16 keeps the zero bytes, where a plain C string would end at the first
  // one. The file stops after the signature, chunk length and chunk type, before any width or
  // height.
  std::ofstream(path_, std::ios::binary | std::ios::trunc)
      << std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  auto truncated = LotDecoder::Load(path_);
  ASSERT_FALSE(truncated.ok());
  EXPECT_NE(truncated.error().find(path_), std::string::npos);
}

}  // namespace
}  // namespace solver
