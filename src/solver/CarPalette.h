#pragma once

#include "solver/Rgba.h"

namespace solver {

// Distinct car colours for drawing level images: well apart in hue and brightness so a
// designer can tell the cars apart, never white, black or the path's red, and different for
// every index below 256 (the blue channel's lowest bits carry the index).
class CarPalette {
 public:
  static constexpr int kSize = 256;
  static Rgba Colour(int index);
};

}  // namespace solver
