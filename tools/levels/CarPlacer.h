#pragma once

#include <optional>
#include <vector>

#include "engine/base/Random.h"
#include "levels/LevelRecipe.h"
#include "levels/LotSketch.h"
#include "solver/LotCar.h"

namespace levels {

// Proposes where the next car could go. Of a handful of random spots that fit, the best come
// first: those that leave the fewest cars free to drive straight out, then those that stand
// in the way of the most cars and are themselves blocked the most. Lots built that way
// interlock, instead of being a heap of cars that each drive straight out.
class CarPlacer {
 public:
  CarPlacer(engine::Random& random, const LevelRecipe& recipe) : random_(random), recipe_(recipe) {}

  // Best first; empty when no car fits anywhere.
  std::vector<solver::LotCar> Candidates(const LotSketch& sketch);

 private:
  std::optional<solver::LotCar> RandomFit(const LotSketch& sketch);
  int DrawLength();
  // How many cars, this one included, could drive straight out if it were placed.
  static int FreeCarsWith(const LotSketch& sketch, const solver::LotCar& car);
  static bool LaneIsClear(const LotSketch& sketch, const std::vector<solver::LotCar>& cars,
                          const solver::LotCar& car, bool positive);
  // How many ways out of other cars the car closes, plus how many of its own are closed.
  static int Entanglement(const LotSketch& sketch, const solver::LotCar& car);
  // Whether `other` stands between `car` and the lot's edge in that direction.
  static bool LaneAheadHolds(const LotSketch& sketch, const solver::LotCar& car, bool positive,
                             const solver::LotCar& other);
  static std::vector<solver::Cell> Ahead(const LotSketch& sketch, const solver::LotCar& car,
                                         bool positive);

  engine::Random& random_;
  const LevelRecipe& recipe_;
};

}  // namespace levels
