#include "levels/RecipeBook.h"

#include <algorithm>
#include <array>

namespace levels {

namespace {

struct Size {
  int mostFlicks;
  int width;
  int height;
};

// Portrait lots, taller than wide, from the first small lots to the largest the camera shows.
constexpr std::array<Size, 9> kSizes{{{4, 6, 8},
                                      {6, 7, 9},
                                      {8, 8, 10},
                                      {10, 8, 11},
                                      {12, 9, 12},
                                      {15, 10, 13},
                                      {18, 10, 14},
                                      {22, 11, 15},
                                      {1000, 12, 16}}};

}  // namespace

LevelRecipe RecipeBook::ForFlicks(int flicks, bool roomier) {
  size_t index = 0;
  while (index + 1 < kSizes.size() && flicks > kSizes[index].mostFlicks) ++index;
  if (roomier) index = std::min(index + 1, kSizes.size() - 1);
  LevelRecipe recipe;
  recipe.width = kSizes[index].width;
  recipe.height = kSizes[index].height;
  recipe.minFlicks = flicks;
  recipe.maxFlicks = flicks;
  if (flicks > 22) {
    recipe.lengthWeights = {5, 4, 1, 0};
  } else if (flicks > 14) {
    recipe.lengthWeights = {4, 4, 2, 1};
  }
  return recipe;
}

}  // namespace levels
