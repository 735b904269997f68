#pragma once

#include <vector>

#include "solver/Cell.h"
#include "solver/Result.h"

namespace solver {

// Orders the red cells into the pedestrian's walk, from the end met first in the image scan
// to the other end, the way the game lays her path. She walks it back and forth, so only an
// open chain of two or more cells (two ends, no fork, no ring, one piece) is a usable path;
// anything else is reported. No red cells means no pedestrian: an empty path.
class WalkPathTracer {
 public:
  static Result<std::vector<Cell>> Trace(const std::vector<Cell>& redCellsInScanOrder);

 private:
  static int RedNeighbours(const std::vector<Cell>& red, Cell cell);
  static std::vector<Cell> Follow(const std::vector<Cell>& red, Cell start);
};

}  // namespace solver
