// Pure layout rules of the canvas drawing: text wrapping and placement, and the pieces of
// filled and sliced images. No GL needed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "render/ImageGeometry.h"
#include "render/MeshGeometry.h"
#include "render/TextLayout.h"

namespace render {
namespace {

// Latin letters half an em wide, Chinese characters a whole em, one em from line to line.
class FakeMetrics : public GlyphMetrics {
 public:
  float Advance(char32_t c) override { return c < 0x2E80 ? 0.5f : 1.0f; }
  float Ascent() const override { return 0.8f; }
  float Descent() const override { return -0.2f; }
  float LineGap() const override { return 0.0f; }
};

std::vector<std::string> Wrap(const std::u32string& text, float width) {
  FakeMetrics metrics;
  std::vector<std::string> lines;
  for (const std::u32string& line : TextLayout::WrapLines(text, metrics, 10.0f, width)) {
    std::string narrow;
    for (char32_t c : line) narrow += c < 0x80 ? static_cast<char>(c) : '#';
    lines.push_back(narrow);
  }
  return lines;
}

TEST(TextLayoutTest, WrapsAtSpacesBetweenChineseCharactersAndNeverBeforeAClosingMark) {
  struct Case {
    std::u32string text;
    float width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {U"hello world", 100.0f, {"hello world"}},
      {U"hello world", 40.0f, {"hello", "world"}},
      {U"a bb ccc", 15.0f, {"a", "bb", "ccc"}},
      {U"abcdefgh", 20.0f, {"abcd", "efgh"}},  // a word too long is cut
      {U"one\ntwo", 100.0f, {"one", "two"}},
      {U"\u606d\u559c\u83b7\u5f97", 20.0f, {"##", "##"}},  // two characters a line
      {U"\u606d\u559c\uff01", 20.0f, {"#", "##"}},         // the "！" stays with its word
      {U"go \u606d\u559c", 20.0f, {"go", "##"}},
      {U"", 50.0f, {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    EXPECT_EQ(Wrap(c.text, c.width), c.lines);
  }
}

TEST(TextLayoutTest, AlignmentPlacesTheBlockInsideTheRectangle) {
  FakeMetrics metrics;
  const engine::UiRect rect{{-50.0f, -20.0f}, {100.0f, 40.0f}};
  struct Case {
    engine::TextAnchor anchor;
    float firstPenX;
    float baseline;
  };
  // "ab" is 10 wide at size 10; its glyphs stand 10 high, 8 above the baseline.
  const Case cases[] = {
      {engine::TextAnchor::UpperLeft, -50.0f, 12.0f},
      {engine::TextAnchor::MiddleCenter, -5.0f, 5.0f - 8.0f},
      {engine::TextAnchor::LowerRight, 40.0f, -20.0f + 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.anchor));
    const auto placed = TextLayout::Arrange(U"ab", metrics, {10.0f, c.anchor, 1.0f}, rect);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_FLOAT_EQ(placed[0].pen.x, c.firstPenX);
    EXPECT_FLOAT_EQ(placed[0].pen.y, c.baseline);
    EXPECT_FLOAT_EQ(placed[1].pen.x, c.firstPenX + 5.0f);
  }
}

TEST(TextLayoutTest, LineSpacingSpreadsTheLines) {
  FakeMetrics metrics;
  const engine::UiRect rect{{0.0f, 0.0f}, {100.0f, 100.0f}};
  const auto placed =
      TextLayout::Arrange(U"a\nb", metrics, {10.0f, engine::TextAnchor::UpperLeft, 1.5f}, rect);
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_FLOAT_EQ(placed[0].pen.y - placed[1].pen.y, 15.0f);
}

double Area(const std::vector<UiPolygon>& pieces) {
  double area = 0.0;
  for (const UiPolygon& p : pieces)
    for (size_t i = 1; i + 1 < p.points.size(); ++i) {
      const engine::Vec2 a = p.points[i] - p.points[0], b = p.points[i + 1] - p.points[0];
      area += 0.5 * std::abs(a.x * b.y - a.y * b.x);
    }
  return area;
}

TEST(ImageShapeTest, APieCoversItsFillOfTheSquareFromEveryOrigin) {
  const engine::UiRect square{{0.0f, 0.0f}, {2.0f, 2.0f}};
  for (int origin = 0; origin < 4; ++origin)
    for (bool clockwise : {true, false})
      for (float fill : {0.1f, 0.125f, 0.3f, 0.5f, 0.77f, 1.0f}) {
        SCOPED_TRACE(::testing::Message() << origin << " " << clockwise << " " << fill);
        ImageShape shape;
        shape.type = engine::ImageType::Filled;
        shape.fillMethod = engine::FillMethod::Radial360;
        shape.fillOrigin = origin;
        shape.fillClockwise = clockwise;
        shape.fillAmount = fill;
        // Equal angles do not cut equal areas of a square, but the eighths through the
        // corners do, and halves and the whole do from any origin.
        const auto pieces = shape.Build(square);
        if (fill == 0.125f || fill == 0.5f || fill == 1.0f) {
          EXPECT_NEAR(Area(pieces), 4.0 * fill, 1e-4);
        }
        EXPECT_LE(Area(pieces), 4.0 * fill * 1.3 + 1e-4);
        for (const UiPolygon& p : pieces)
          for (engine::Vec2 q : p.points) {
            EXPECT_GE(q.x, -1e-5f);
            EXPECT_LE(q.x, 2.0f + 1e-5f);
            EXPECT_GE(q.y, -1e-5f);
            EXPECT_LE(q.y, 2.0f + 1e-5f);
          }
      }
}

TEST(ImageShapeTest, AClockwiseQuarterFromTheTopIsTheUpperRightQuadrant) {
  ImageShape shape;
  shape.type = engine::ImageType::Filled;
  shape.fillMethod = engine::FillMethod::Radial360;
  shape.fillOrigin = 2;
  shape.fillAmount = 0.25f;
  const auto pieces = shape.Build({{0.0f, 0.0f}, {2.0f, 2.0f}});
  EXPECT_NEAR(Area(pieces), 1.0, 1e-4);
  for (engine::Vec2 q : pieces.front().points) {
    EXPECT_GE(q.x, 1.0f - 1e-5f);
    EXPECT_GE(q.y, 1.0f - 1e-5f);
  }
}

TEST(ImageShapeTest, BarsFillFromTheirOriginAndEmptyFillsDrawNothing) {
  const engine::UiRect bar{{0.0f, 0.0f}, {10.0f, 2.0f}};
  ImageShape shape;
  shape.type = engine::ImageType::Filled;
  shape.fillMethod = engine::FillMethod::Horizontal;
  shape.fillAmount = 0.3f;
  auto fromLeft = shape.Build(bar);
  ASSERT_EQ(fromLeft.size(), 1u);
  EXPECT_FLOAT_EQ(fromLeft[0].points[2].x, 3.0f);
  EXPECT_FLOAT_EQ(fromLeft[0].uv[2].x, 0.3f);
  shape.fillOrigin = 1;
  auto fromRight = shape.Build(bar);
  EXPECT_FLOAT_EQ(fromRight[0].points[0].x, 7.0f);
  EXPECT_FLOAT_EQ(fromRight[0].uv[0].x, 0.7f);
  shape.fillAmount = 0.0f;
  EXPECT_TRUE(shape.Build(bar).empty());
}

TEST(ImageShapeTest, SlicedBordersKeepTheirSizeAndShrinkTogetherWhenTooWide) {
  ImageShape shape;
  shape.type = engine::ImageType::Sliced;
  shape.border = {10.0f, 10.0f, 30.0f, 10.0f};
  shape.borderUv = {0.25f, 0.25f, 0.25f, 0.25f};
  const auto wide = shape.Build({{0.0f, 0.0f}, {100.0f, 50.0f}});
  ASSERT_EQ(wide.size(), 9u);
  EXPECT_FLOAT_EQ(wide[0].points[2].x, 10.0f);  // left border as it is
  EXPECT_FLOAT_EQ(wide[2].points[0].x, 70.0f);  // right border 30 wide
  EXPECT_NEAR(Area(wide), 100.0 * 50.0, 1e-3);
  const auto narrow = shape.Build({{0.0f, 0.0f}, {20.0f, 50.0f}});
  EXPECT_NEAR(Area(narrow), 20.0 * 50.0, 1e-3);
  EXPECT_FLOAT_EQ(narrow[0].points[2].x, 5.0f);  // 10 : 30 of the 20 available
}

TEST(MeshGeometryTest, EveryShapeFacesOutwardsAndStaysInsideTheUnitBox) {
  for (MeshKind kind : kAllMeshKinds) {
    SCOPED_TRACE(static_cast<int>(kind));
    const MeshGeometry g = MeshGeometry::Build(kind);
    ASSERT_FALSE(g.indices.empty());
    ASSERT_EQ(g.indices.size() % 3, 0u);
    engine::Vec3 middle(0.0f);
    for (const MeshVertex& v : g.vertices) middle += MeshGeometry::RepresentativePoint(v);
    middle /= static_cast<float>(g.vertices.size());
    for (size_t t = 0; t < g.indices.size(); t += 3) {
      const engine::Vec3 a = MeshGeometry::RepresentativePoint(g.vertices[g.indices[t]]);
      const engine::Vec3 b = MeshGeometry::RepresentativePoint(g.vertices[g.indices[t + 1]]);
      const engine::Vec3 c = MeshGeometry::RepresentativePoint(g.vertices[g.indices[t + 2]]);
      const engine::Vec3 centre = (a + b + c) / 3.0f;
      // Every shape is convex, so a face turned outwards points away from its middle (the
      // flat quad faces up).
      const engine::Vec3 facing = glm::cross(b - a, c - a);
      const engine::Vec3 away = kind == MeshKind::Quad ? engine::Vec3(0, 1, 0) : centre - middle;
      EXPECT_GT(glm::dot(facing, away), 0.0f);
      for (const engine::Vec3& p : {a, b, c})
        EXPECT_LE(glm::length(glm::max(glm::abs(p) - 0.5f, 0.0f)), 1e-5f);
    }
  }
}

}  // namespace
}  // namespace render
