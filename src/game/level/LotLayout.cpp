#include "game/level/LotLayout.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kCorner = "Scene/RoadCorner";
constexpr const char* kStraight = "Scene/Road";
constexpr float kRoadHalf = LotLayout::kRoadWidth / 2.0f;
constexpr float kStripDepth = 4.0f;

}  // namespace

LotLayout::LotLayout(float xMax, float yMax)
    : xMax_(xMax), yMax_(yMax), a_((xMax + 1.0f) / 2.0f), b_((yMax + 1.0f) / 2.0f) {}

LotLayout::Segment LotLayout::MakeSegment(const char* templatePath, float yaw, engine::Vec2 xz,
                                          float heading) const {
  Segment segment;
  segment.piece.templatePath = templatePath;
  segment.piece.yaw = yaw;
  segment.piece.position = {xz.x, 0.0f, xz.y};
  segment.heading = heading;
  return segment;
}

std::vector<LotLayout::Segment> LotLayout::Segments() const {
  const float outX = a_ + kRoadHalf;  // centre line of the side roads
  const float outZ = b_ + kRoadHalf;  // centre line of the top and bottom roads
  // The top straight runs from the end of the corner piece at the lot's west end to the
  // east edge. A lot narrower than that corner piece leaves it empty rather than inverted.
  const float topLength = std::max(0.0f, xMax_ - 2.0f);
  const float sideLength = yMax_ + 1.0f;
  const float width = xMax_ + 1.0f;

  std::vector<Segment> ring;
  ring.reserve(kSegmentCount);
  ring.push_back(MakeSegment(kCorner, -180.0f, {kRoadWidth / 2.0f - a_, outZ}, -180.0f));
  ring.push_back(MakeSegment(kStraight, -90.0f, {a_ - topLength / 2.0f, outZ}, -180.0f));
  ring.back().piece.scale = engine::Vec3(kRoadWidth, 1.0f, topLength);
  ring.push_back(MakeSegment(kCorner, 0.0f, {outX, outZ}, -90.0f));
  ring.push_back(MakeSegment(kStraight, 0.0f, {outX, 0.0f}, -90.0f));
  ring.back().piece.scale = engine::Vec3(kRoadWidth, 1.0f, sideLength);
  ring.push_back(MakeSegment(kCorner, 90.0f, {outX, -outZ}, 0.0f));
  ring.push_back(MakeSegment(kStraight, 90.0f, {0.0f, -outZ}, 0.0f));
  ring.back().piece.scale = engine::Vec3(kRoadWidth, 1.0f, width);
  ring.push_back(MakeSegment(kCorner, 180.0f, {-outX, -outZ}, 90.0f));
  ring.push_back(MakeSegment(kStraight, 0.0f, {-outX, 0.0f}, 90.0f));
  ring.back().piece.scale = engine::Vec3(kRoadWidth, 1.0f, sideLength);
  ring.push_back(MakeSegment(kStraight, 0.0f, {-outX, outZ}, 90.0f));
  ring.back().piece.scale = engine::Vec3(kRoadWidth, 1.0f, kRoadWidth);
  ring.back().isOver = true;
  return ring;
}

LotPiece LotLayout::BayStrip(float yaw, engine::Vec3 position) const {
  const float width = xMax_ + 1.0f;
  LotPiece strip;
  strip.templatePath = "Scene/line";
  strip.yaw = yaw;
  strip.position = position;
  strip.scale = engine::Vec3(kStripDepth, 1.0f, width);
  // One bay marking every two units: cars are two cells wide.
  strip.tiling = engine::Vec2(1.0f, width / 2.0f);
  return strip;
}

std::vector<LotPiece> LotLayout::Markings() const {
  std::vector<LotPiece> pieces;
  pieces.push_back(BayStrip(90.0f, {0.0f, 0.0f, kStripDepth / 2.0f - b_}));
  LotPiece ground;
  ground.templatePath = "Scene/line1";
  ground.yaw = 90.0f;
  // Just below the strips, so they never fight over the same depth.
  ground.position = {0.0f, -0.001f, 0.0f};
  ground.scale = engine::Vec3(yMax_ + 1.0f, 1.0f, xMax_ + 1.0f);
  pieces.push_back(ground);
  if (yMax_ > kFarStripMinRows)
    pieces.push_back(BayStrip(-90.0f, {0.0f, 0.001f, b_ - kStripDepth / 2.0f}));
  return pieces;
}

LotPiece LotLayout::ThemePiece(int theme, int k) const {
  const std::string n = std::to_string(theme);
  LotPiece piece;
  piece.templatePath = "Scene/" + n + "/map_" + n + "/" + std::to_string(k);
  // Piece 1 stands by the lot's south-west, pieces 2 and 3 by its north-west corner.
  const float z = k == 1 ? 4.0f - b_ : b_ - 2.5f;
  piece.position = {2.5f - a_, 0.0f, z};
  return piece;
}

bool LotLayout::IsBorder(engine::Vec2 cell) const {
  return cell.x == 0.0f || cell.x == xMax_ || cell.y == 0.0f || cell.y == yMax_;
}

LotPiece LotLayout::Railing(engine::Vec2 cell, engine::Vec2 center, int obstacleKind) const {
  LotPiece piece;
  piece.position = {cell.x - center.x, 0.0f, cell.y - center.y};
  if (IsBorder(cell)) {
    piece.templatePath = "Scene/Railing";
    // The west and east sides, corners included, run along z.
    piece.yaw = (cell.x == 0.0f || cell.x == xMax_) ? 90.0f : 0.0f;
  } else {
    piece.templatePath = "Scene/Scene/" + std::to_string(obstacleKind);
    piece.yaw = 0.0f;
  }
  return piece;
}
