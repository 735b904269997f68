#pragma once

#include "solver/Lot.h"
#include "solver/Solution.h"

namespace levels {

// What a player feels of a level beyond its fewest flicks.
struct LevelTraits {
  int cars = 0;
  int freeAtStart = 0;  // cars that can drive straight out before anything else moves
  // Waves of cars: all cars that can drive out go, then all that could then, and so on;
  // a car that has to be moved aside first adds a wave. One wave is a heap of free cars;
  // many waves mean a long chain of who has to go first.
  int waves = 0;
  int repositions = 0;  // flicks of the shortest solution that move a car within the lot

  static LevelTraits Of(const solver::Lot& lot, const solver::Solution& solution);
};

}  // namespace levels
