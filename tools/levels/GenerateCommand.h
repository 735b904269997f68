#pragma once

#include <string>
#include <vector>

namespace levels {

// unpark-levels generate --seed S --count K --out DIR [--difficulty FLICKS]
//     [--repositions N] [--pedestrian CELLS] [--first N] [--overwrite]
// draws K new levels of FLICKS fewest flicks (default 10) into DIR as N.png, numbered from
// --first (default 1). The same arguments always draw the same images.
class GenerateCommand {
 public:
  static int Run(const std::vector<std::string>& words);
};

}  // namespace levels
