#pragma once

#include <string>
#include <vector>

namespace levels {

// unpark-levels show FILE: draws a level image as text (cars lettered by colour index, '#'
// walls, '*' the path) with its size and a shortest solution, for looking a level over.
class ShowCommand {
 public:
  static int Run(const std::vector<std::string>& words);
};

}  // namespace levels
