#pragma once

#include "levels/LevelRecipe.h"

namespace levels {

// Lot sizes and car mixes that suit a number of flicks: a lot roomy enough to hold that many
// cars with some ground to slide on, and shorter cars as lots fill up.
class RecipeBook {
 public:
  // The basic recipe for a level of `flicks` fewest flicks, without fences, obstacles,
  // pedestrian or repositioning; `roomier` picks the next size up (for puzzles that need
  // space to move cars around).
  static LevelRecipe ForFlicks(int flicks, bool roomier = false);
};

}  // namespace levels
