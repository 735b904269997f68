#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/level/LotLayout.h"

namespace {

using engine::Vec2;
using engine::Vec3;

struct SegmentRow {
  const char* templatePath;
  float yaw;
  Vec2 xz;
  std::optional<Vec3> scale;
  float heading;
};

// The lot of xMax 5 and yMax 9: A = 3, B = 5.
const SegmentRow kRing5x9[LotLayout::kSegmentCount] = {
    {"Scene/RoadCorner", -180, {-1.5f, 6.5f}, std::nullopt, -180},
    {"Scene/Road", -90, {1.5f, 6.5f}, Vec3(3, 1, 3), -180},
    {"Scene/RoadCorner", 0, {4.5f, 6.5f}, std::nullopt, -90},
    {"Scene/Road", 0, {4.5f, 0}, Vec3(3, 1, 10), -90},
    {"Scene/RoadCorner", 90, {4.5f, -6.5f}, std::nullopt, 0},
    {"Scene/Road", 90, {0, -6.5f}, Vec3(3, 1, 6), 0},
    {"Scene/RoadCorner", 180, {-4.5f, -6.5f}, std::nullopt, 90},
    {"Scene/Road", 0, {-4.5f, 0}, Vec3(3, 1, 10), 90},
    {"Scene/Road", 0, {-4.5f, 6.5f}, Vec3(3, 1, 3), 90},
};

TEST(LotLayoutTest, RoadSegmentsOfAFiveByNineLot) {
  const std::vector<LotLayout::Segment> ring = LotLayout(5, 9).Segments();
  ASSERT_EQ(ring.size(), 9u);
  for (size_t i = 0; i < ring.size(); ++i) {
    SCOPED_TRACE("segment " + std::to_string(i));
    const SegmentRow& row = kRing5x9[i];
    EXPECT_EQ(ring[i].piece.templatePath, row.templatePath);
    EXPECT_EQ(ring[i].piece.yaw, row.yaw);
    EXPECT_EQ(ring[i].piece.position, Vec3(row.xz.x, 0, row.xz.y));
    EXPECT_EQ(ring[i].piece.scale, row.scale);
    EXPECT_EQ(ring[i].heading, row.heading);
    EXPECT_EQ(ring[i].isOver, i == 8);
  }
}

// The ground a segment covers, from its position, turn and scale: a corner is 3 x 3, a
// straight one unit along its own z stretched by its scale.
struct Rect {
  float minX, maxX, minZ, maxZ;
};

Rect Footprint(const LotLayout::Segment& segment) {
  const Vec3 scale = segment.piece.scale.value_or(Vec3(1));
  Vec2 size = segment.piece.scale ? Vec2(scale.x, scale.z) : Vec2(3, 3);
  const float yaw = std::fmod(std::abs(*segment.piece.yaw), 180.0f);
  if (yaw == 90.0f) size = {size.y, size.x};
  const Vec3 p = segment.piece.position;
  return {p.x - size.x / 2, p.x + size.x / 2, p.z - size.y / 2, p.z + size.y / 2};
}

float Overlap(float aMin, float aMax, float bMin, float bMax) {
  return std::min(aMax, bMax) - std::max(aMin, bMin);
}

class RingShape : public testing::TestWithParam<Vec2> {};

// Whatever the lot, the segments pave the 3-wide ring round it without gaps or overlaps,
// each touching the next in driving order along a shared edge.
TEST_P(RingShape, SegmentsPaveTheRingInDrivingOrder) {
  const Vec2 extent = GetParam();
  const float a = (extent.x + 1) / 2;
  const float b = (extent.y + 1) / 2;
  const std::vector<LotLayout::Segment> ring = LotLayout(extent.x, extent.y).Segments();
  float area = 0;
  for (size_t i = 0; i < ring.size(); ++i) {
    SCOPED_TRACE("segment " + std::to_string(i));
    const Rect r = Footprint(ring[i]);
    area += (r.maxX - r.minX) * (r.maxZ - r.minZ);
    EXPECT_GE(r.minX, -a - 3 - 1e-4f);
    EXPECT_LE(r.maxX, a + 3 + 1e-4f);
    EXPECT_GE(r.minZ, -b - 3 - 1e-4f);
    EXPECT_LE(r.maxZ, b + 3 + 1e-4f);
    // Outside the lot.
    EXPECT_TRUE(r.minX >= a - 1e-4f || r.maxX <= -a + 1e-4f || r.minZ >= b - 1e-4f ||
                r.maxZ <= -b + 1e-4f);
    const Rect next = Footprint(ring[(i + 1) % ring.size()]);
    const float alongX = Overlap(r.minX, r.maxX, next.minX, next.maxX);
    const float alongZ = Overlap(r.minZ, r.maxZ, next.minZ, next.maxZ);
    // Touching along an edge: one overlap is zero, the other the road's width.
    EXPECT_NEAR(std::min(std::abs(alongX), std::abs(alongZ)), 0.0f, 1e-4f);
    EXPECT_NEAR(std::max(alongX, alongZ), 3.0f, 1e-4f);
  }
  const float ringArea = (2 * a + 6) * (2 * b + 6) - (2 * a) * (2 * b);
  EXPECT_NEAR(area, ringArea, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Lots, RingShape,
                         testing::Values(Vec2(5, 9), Vec2(11, 15), Vec2(6, 7), Vec2(2, 3)));

TEST(LotLayoutTest, NarrowLotsLeaveTheTopStraightEmpty) {
  EXPECT_EQ(LotLayout(2, 5).Segments()[1].piece.scale, Vec3(3, 1, 0));
  // Narrower still would invert it.
  EXPECT_EQ(LotLayout(1, 5).Segments()[1].piece.scale, Vec3(3, 1, 0));
}

TEST(LotLayoutTest, StripsAndGround) {
  const std::vector<LotPiece> tall = LotLayout(5, 9).Markings();
  ASSERT_EQ(tall.size(), 3u);
  EXPECT_EQ(tall[0].templatePath, "Scene/line");
  EXPECT_EQ(tall[0].position, Vec3(0, 0, -3));
  EXPECT_EQ(tall[0].yaw, 90.0f);
  EXPECT_EQ(tall[0].scale, Vec3(4, 1, 6));
  EXPECT_EQ(tall[0].tiling, Vec2(1, 3));
  EXPECT_EQ(tall[1].templatePath, "Scene/line1");
  EXPECT_EQ(tall[1].position, Vec3(0, -0.001f, 0));
  EXPECT_EQ(tall[1].scale, Vec3(10, 1, 6));
  EXPECT_FALSE(tall[1].tiling);
  EXPECT_EQ(tall[2].templatePath, "Scene/line");
  EXPECT_EQ(tall[2].position, Vec3(0, 0.001f, 3));
  EXPECT_EQ(tall[2].yaw, -90.0f);
  EXPECT_EQ(tall[2].tiling, Vec2(1, 3));

  EXPECT_EQ(LotLayout(5, 8).Markings().size(), 2u);
}

TEST(LotLayoutTest, ThemePieces) {
  const LotLayout layout(5, 9);
  const LotPiece first = layout.ThemePiece(1, 1);
  EXPECT_EQ(first.templatePath, "Scene/1/map_1/1");
  EXPECT_EQ(first.position, Vec3(-0.5f, 0, -1));
  // The theme's own turn and scale are kept.
  EXPECT_FALSE(first.yaw);
  EXPECT_FALSE(first.scale);
  EXPECT_EQ(layout.ThemePiece(9, 2).templatePath, "Scene/9/map_9/2");
  EXPECT_EQ(layout.ThemePiece(9, 2).position, Vec3(-0.5f, 0, 2.5f));
  EXPECT_EQ(layout.ThemePiece(9, 3).position, Vec3(-0.5f, 0, 2.5f));
}

struct RailingCase {
  Vec2 cell;
  const char* templatePath;
  float yaw;
};

TEST(LotLayoutTest, FencesOnTheBorderObstaclesInside) {
  const LotLayout layout(5, 9);
  const Vec2 center(2.5f, 4.5f);
  const RailingCase cases[] = {
      {{0, 0}, "Scene/Railing", 90}, {{5, 4}, "Scene/Railing", 90}, {{3, 0}, "Scene/Railing", 0},
      {{2, 9}, "Scene/Railing", 0},  {{5, 9}, "Scene/Railing", 90}, {{2, 2}, "Scene/Scene/4", 0},
  };
  for (const RailingCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.cell.x) + ", " + std::to_string(c.cell.y));
    const LotPiece piece = layout.Railing(c.cell, center, 4);
    EXPECT_EQ(piece.templatePath, c.templatePath);
    EXPECT_EQ(piece.yaw, c.yaw);
    EXPECT_EQ(piece.position, Vec3(c.cell.x - 2.5f, 0, c.cell.y - 4.5f));
  }
}

}  // namespace
