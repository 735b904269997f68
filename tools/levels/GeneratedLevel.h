#pragma once

#include "solver/Lot.h"
#include "solver/RgbaImage.h"
#include "solver/Solution.h"

namespace levels {

// A finished level: the image to ship, the lot the game will read from it, and its proof.
struct GeneratedLevel {
  solver::RgbaImage image;
  solver::Lot lot;
  solver::Solution solution;
};

}  // namespace levels
