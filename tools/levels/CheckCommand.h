#pragma once

#include <string>
#include <vector>

#include "levels/LevelFolder.h"
#include "levels/LevelProof.h"

namespace levels {

// unpark-levels check [DIR]: proves every level image of the folder (the game's own by
// default) and prints one line per level in numeric order. Exit 0 only when every level of
// 1..N is there and solvable.
class CheckCommand {
 public:
  static int Run(const std::vector<std::string>& words);
  static std::string DefaultFolder();
  static std::vector<LevelProof> ProveAll(const std::vector<LevelFile>& files);
};

}  // namespace levels
