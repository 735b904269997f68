#pragma once

#include <cstddef>
#include <string>

#include "levels/LevelFolder.h"
#include "solver/Solution.h"

namespace levels {

// The verdict on one level image: read it as the game would, and solve it.
struct LevelProof {
  int number = 0;
  bool solvable = false;
  int flicks = 0;
  int cars = 0;
  int width = 0;
  int height = 0;
  bool pedestrian = false;
  size_t states = 0;
  double seconds = 0;
  std::string reason;  // why it is not solvable (or could not be read)
  // What near-copies share (see LevelLikeness); empty when the level is not solvable.
  std::string layout;
  std::string solutionShape;

  static LevelProof Of(const LevelFile& file);
  // "N: solvable in M flicks, C cars, W x H" or "N: UNSOLVABLE: reason".
  std::string Line() const;
};

}  // namespace levels
