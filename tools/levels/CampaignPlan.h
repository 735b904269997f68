#pragma once

#include <cstdint>

#include "levels/LevelRecipe.h"

namespace levels {

// The game's 105 levels: after the teaching levels, the fewest flicks climb from five to
// nearly thirty, a little each level, with an easier level every fifth to catch one's
// breath. Fences come in at level 5, obstacles at 7, the pedestrian at 6 and on most levels
// after 20, and puzzles that need a car moved aside from level 30 on.
class CampaignPlan {
 public:
  static constexpr int kLevels = 105;

  static int TargetFlicks(int number);
  static LevelRecipe Recipe(int number);
  // A recipe for a level of `flicks` fewest flicks in the campaign's style: dressed like one
  // of the campaign's levels of about that many flicks (`variant` picks which).
  static LevelRecipe RecipeFor(int flicks, int variant);
  // The generator seed of a level; the campaign tries the following seeds when one fails.
  static uint64_t Seed(int number);

 private:
  // A fixed pseudo-random number per level and purpose, so features vary from level to
  // level yet the plan never changes.
  static int Pick(int number, int purpose, int choices);
};

}  // namespace levels
