#pragma once

#include <string>

#include "solver/Lot.h"

namespace levels {

// A level's layout without its colours: walls, path and car blocks. Two levels with the same
// signature play the same, whatever colours they were drawn in.
class LevelSignature {
 public:
  static std::string Of(const solver::Lot& lot);
};

}  // namespace levels
