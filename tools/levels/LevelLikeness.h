#pragma once

#include <string>
#include <vector>

#include "solver/Lot.h"
#include "solver/Solution.h"

namespace levels {

// What makes two levels play alike, as keys that are equal for near-copies:
//   Layout    the walls, the path and the cars as they stand, the same under each of the
//             eight mirror images and rotations of the lot, whatever the cars' colours;
//   Solution  the shape of a shortest solution: each flick's direction, and which car (by its
//             turn in the solution) or fence stands first in its way at the start, the same
//             under the eight mirrors and rotations; car lengths, lot size and margins aside,
//             so a level redrawn with longer cars or shifted by a cell is still caught.
class LevelLikeness {
 public:
  static std::string Layout(const solver::Lot& lot);
  static std::string Solution(const solver::Lot& lot, const solver::Solution& solution);
  // Both keys, told apart, for a set of the levels drawn so far.
  static std::vector<std::string> Keys(const solver::Lot& lot, const solver::Solution& solution);
};

}  // namespace levels
