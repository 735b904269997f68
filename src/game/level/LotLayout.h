#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "game/level/LotPiece.h"

// The geometry that dresses a lot of columns 0..xMax and rows 0..yMax centred on the origin:
// the nine road segments round it, the ground and its bay strips, the theme pieces and the
// railings. The lot's outer edges lie at x = +-A and z = +-B, A = (xMax + 1) / 2 and
// B = (yMax + 1) / 2; the road is 3 units wide just outside them and runs clockwise seen from
// above, from the top side's west end to the exit in the north-west corner.
class LotLayout {
 public:
  static constexpr int kSegmentCount = 9;
  static constexpr int kExitSegment = 8;
  static constexpr float kRoadWidth = 3.0f;
  // The far bay strip is laid only on lots taller than this many rows.
  static constexpr float kFarStripMinRows = 8.0f;
  static constexpr int kObstacleKinds = 7;

  struct Segment {
    LotPiece piece;
    float heading = 0.0f;  // the yaw a car takes on entering the segment
    bool isOver = false;   // the exit
  };

  LotLayout(float xMax, float yMax);

  // In driving order: entry i is the segment of roadIndex i.
  std::vector<Segment> Segments() const;
  // The near bay strip, the ground and, on tall lots, the far bay strip.
  std::vector<LotPiece> Markings() const;
  // Piece k (1 to 3) of theme n (1 to 9).
  LotPiece ThemePiece(int theme, int k) const;
  // A white cell: a fence piece on the lot's border, else obstacle kind 0..6 inside it.
  bool IsBorder(engine::Vec2 cell) const;
  LotPiece Railing(engine::Vec2 cell, engine::Vec2 center, int obstacleKind) const;

 private:
  Segment MakeSegment(const char* templatePath, float yaw, engine::Vec2 xz, float heading) const;
  LotPiece BayStrip(float yaw, engine::Vec3 position) const;

  float xMax_;
  float yMax_;
  float a_;  // half the lot's width
  float b_;  // half the lot's depth
};
