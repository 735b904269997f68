#pragma once

#include <vector>

#include "levels/LevelProof.h"
#include "solver/RgbaImage.h"

namespace levels {

// The difficulty curve as a bar chart: one bar per level, as tall as its fewest flicks, with
// a grid line every five flicks. Levels with the pedestrian are drawn in orange, the others
// in blue; an unsolvable level is a red stub.
class CurvePlot {
 public:
  static solver::RgbaImage Draw(const std::vector<LevelProof>& proofs);
};

}  // namespace levels
