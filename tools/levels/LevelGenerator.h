#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/Random.h"
#include "levels/GeneratedLevel.h"
#include "levels/LevelRecipe.h"
#include "levels/LotSketch.h"
#include "solver/LotCar.h"
#include "solver/Solution.h"

namespace levels {

// Draws levels to a recipe: corner posts and fences with gaps on the border, obstacles
// inside, a knot of cars for each repositioning flick asked for, cars added one by one where
// they tangle most while the lot stays solvable, then the pedestrian's path where the
// solution can be played around her. The same seed and recipe always give the same level.
class LevelGenerator {
 public:
  explicit LevelGenerator(uint64_t seed) : random_(seed) {}

  std::optional<GeneratedLevel> Generate(const LevelRecipe& recipe);

 private:
  struct Candidate {
    solver::LotCar car;
    solver::Solution solution;
  };

  // One lot drawn from scratch; nothing if it misses the recipe.
  std::optional<GeneratedLevel> Attempt(const LevelRecipe& recipe);
  void DrawBorder(LotSketch& sketch, const LevelRecipe& recipe);
  void DrawObstacles(LotSketch& sketch, const LevelRecipe& recipe);

  // Adds cars, keeping the lot solvable, until its shortest solution takes at least
  // `flicks`; false if it got stuck short of that. `solution` ends as that solution.
  bool FillWithCars(LotSketch& sketch, const LevelRecipe& recipe, int flicks,
                    solver::Solution& solution);
  // The lot's solution with `car` added, or nothing if that leaves it unsolvable.
  std::optional<Candidate> Evaluate(LotSketch& sketch, const solver::LotCar& car,
                                    const LevelRecipe& recipe) const;
  // Whether the lot is as much of a chain as the recipe asks (waves, free cars).
  bool Tangled(const LotSketch& sketch, const solver::Solution& solution,
               const LevelRecipe& recipe) const;
  solver::Solution SolveByExits(const LotSketch& sketch) const;
  solver::Solution Solve(const LotSketch& sketch, size_t maxStates) const;
  bool Fits(const solver::Solution& solution, int cars, const LevelRecipe& recipe) const;

  engine::Random random_;
};

}  // namespace levels
