#include "levels/CampaignPlan.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "levels/RecipeBook.h"

namespace levels {

namespace {

constexpr int kFirstGenerated = 6;
constexpr int kFirstFlicks = 5;
constexpr int kLastFlicks = 28;

enum Purpose { kFence, kObstacles, kWalk, kWalkLength, kSteering };

}  // namespace

int CampaignPlan::TargetFlicks(int number) {
  constexpr std::array<int, 6> kTeaching{1, 2, 3, 4, 4, 3};
  if (number <= static_cast<int>(kTeaching.size())) return kTeaching[number - 1];
  const int climb =
      (number - kFirstGenerated) * (kLastFlicks - kFirstFlicks) / (kLevels - kFirstGenerated);
  const int base = kFirstFlicks + climb;
  if (number == kLevels) return base + 1;  // the finale
  // Within every five levels: a breather a quarter easier, then a climb past the trend.
  if (number % 5 == 0) return base - std::max(1, base / 4);
  constexpr std::array<int, 5> kWave{0, -1, 0, 1, 1};
  return base + kWave[number % 5];
}

LevelRecipe CampaignPlan::Recipe(int number) {
  const int flicks = TargetFlicks(number);
  // The knots that force a car aside take room, which the fullest lots do not have.
  const int repositions = number >= 30 && number % 6 == 3 && flicks <= 24 ? 1 : 0;
  LevelRecipe recipe = RecipeBook::ForFlicks(flicks, repositions > 0);
  recipe.minRepositions = repositions;
  recipe.zPercent = 50 + Pick(number, kSteering, 25);
  // Fences keep the outer cars from all driving straight out, which full lots need most.
  constexpr std::array<int, 5> kFences{0, 15, 25, 35, 45};
  // Full lots have no border to spare, so they take fewer fences and obstacles.
  const bool full = flicks > 22;
  const int fences = full          ? 1 + Pick(number, kFence, 2)
                     : number > 60 ? 2 + Pick(number, kFence, 3)
                                   : Pick(number, kFence, 5);
  recipe.fencePercent = kFences[fences];
  const bool breather = number % 5 == 0;
  recipe.minWaves = std::clamp(2 + (number - kFirstGenerated) / 20 - (breather ? 1 : 0), 2, 6);
  recipe.maxFreePercent = 70 - (number - kFirstGenerated) / 4;
  if (repositions > 0) recipe.fencePercent = std::max(recipe.fencePercent, 35);
  if (number >= 7) recipe.obstacles = std::max(0, Pick(number, kObstacles, full ? 4 : 6) - 2);
  if (number == 7) recipe.obstacles = 2;  // where obstacles first appear
  const bool walks = number == 6 || (number <= 20 && number % 3 == 0) ||
                     (number > 20 && Pick(number, kWalk, 10) < 8);
  if (walks) recipe.walkCells = 2 + Pick(number, kWalkLength, number < 20 ? 2 : 4);
  return recipe;
}

LevelRecipe CampaignPlan::RecipeFor(int flicks, int variant) {
  std::vector<int> alike;
  for (int distance = 0; alike.empty(); ++distance) {
    for (int number = kFirstGenerated; number <= kLevels; ++number) {
      if (std::abs(TargetFlicks(number) - flicks) == distance) alike.push_back(number);
    }
  }
  LevelRecipe recipe = Recipe(alike[static_cast<size_t>(variant) % alike.size()]);
  const LevelRecipe sized = RecipeBook::ForFlicks(flicks, recipe.minRepositions > 0);
  recipe.width = sized.width;
  recipe.height = sized.height;
  recipe.lengthWeights = sized.lengthWeights;
  recipe.minFlicks = flicks;
  recipe.maxFlicks = flicks;
  recipe.minRepositions = std::min(recipe.minRepositions, std::max(flicks - 4, 0));
  // A handful of cars cannot form long chains, and a lone car is always free.
  recipe.minWaves = std::min(recipe.minWaves, std::max(1, flicks / 3));
  if (flicks < 4) recipe.maxFreePercent = 100;
  return recipe;
}

uint64_t CampaignPlan::Seed(int number) {
  return 0x5eed0000ULL + static_cast<uint64_t>(number) * 1000;
}

int CampaignPlan::Pick(int number, int purpose, int choices) {
  uint64_t x =
      static_cast<uint64_t>(number) * 0x9e3779b97f4a7c15ULL + purpose * 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 31;
  x *= 0x94d049bb133111ebULL;
  x ^= x >> 29;
  return static_cast<int>(x % static_cast<uint64_t>(choices));
}

}  // namespace levels
