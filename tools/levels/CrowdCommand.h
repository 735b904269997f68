#pragma once

#include <string>
#include <vector>

namespace levels {

// unpark-levels crowd FILE: draws the most crowded lot a level image can hold, 64 x 64 cells
// packed with 1,024 two-by-two cars, all along y. The cars near either end drive out, the
// middle ones each need a flick first, and every column does so on its own: a level far
// beyond a shortest-way search, for checking that the solver and the game stay within their
// memory on it.
class CrowdCommand {
 public:
  static int Run(const std::vector<std::string>& words);
};

}  // namespace levels
