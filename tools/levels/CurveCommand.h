#pragma once

#include <string>
#include <vector>

namespace levels {

// unpark-levels curve [DIR] [--png FILE]: the difficulty curve of a folder of levels (the
// game's by default): a table of fewest flicks, cars, size and pedestrian by level, and
// optionally the same as a bar chart.
class CurveCommand {
 public:
  static int Run(const std::vector<std::string>& words);
};

}  // namespace levels
