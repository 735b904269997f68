#pragma once

#include <array>
#include <cstddef>

namespace levels {

// What a generated level should be like. The generator draws lots to these limits until one
// has a shortest solution in [minFlicks, maxFlicks] that the search proves quickly.
struct LevelRecipe {
  int width = 6;
  int height = 8;
  int minFlicks = 1;
  int maxFlicks = 1;
  // Flicks the shortest solution must spend moving cars within the lot, beyond the one
  // flick every car needs to leave: puzzles where something has to make room first.
  int minRepositions = 0;
  // How often each car length 2, 3, 4, 5 is drawn (relative weights).
  std::array<int, 4> lengthWeights{3, 4, 2, 1};
  // At least this many waves of cars (see LevelTraits), and at most this share of the cars
  // free to drive out at the start: how much of a chain the level is.
  int minWaves = 1;
  int maxFreePercent = 100;
  int zPercent = 60;     // share of cars that drive along the lot's long side (y)
  int fencePercent = 0;  // share of the border's cells that carry a fence
  int obstacles = 0;     // obstacle cells inside the lot
  int walkCells = 0;     // cells of the pedestrian's path; 0: no pedestrian
  size_t maxStates = 150'000;
  // While cars are being added, a lot whose search runs past this is simply passed over.
  size_t screenStates = 20'000;
  int attempts = 60;  // lots drawn before giving up
};

}  // namespace levels
