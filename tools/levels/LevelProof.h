#pragma once

#include <cstddef>
#include <string>

#include "levels/LevelFolder.h"
#include "solver/Solution.h"

namespace levels {

// The verdict on one level image: read it as the game would, and solve it.
struct LevelProof {
  int number = 0;
  // False when the image cannot be played as drawn at all (not a readable PNG, no cars, a car
  // that is not a rectangle two cells wide): a fault of the image, not of the puzzle.
  bool valid = false;
  bool solvable = false;
  // The search ran out of room before it could say either way.
  bool unproved = false;
  int flicks = 0;
  int cars = 0;
  int width = 0;
  int height = 0;
  bool pedestrian = false;
  size_t states = 0;
  double seconds = 0;
  std::string reason;  // why it is invalid or not solvable
  // What near-copies share (see LevelLikeness); empty when the level is not solvable.
  std::string layout;
  std::string solutionShape;

  static LevelProof Of(const LevelFile& file);
  // "N: solvable in M flicks, C cars, W x H", "N: UNSOLVABLE: reason", "N: UNPROVED: reason"
  // or "N: INVALID: reason".
  std::string Line() const;
};

}  // namespace levels
