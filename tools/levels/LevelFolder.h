#pragma once

#include <string>
#include <vector>

#include "solver/Result.h"
#include "solver/RgbaImage.h"

namespace levels {

struct LevelFile {
  int number = 0;
  std::string path;
};

// A folder of level images named N.png (1.png, 2.png, ...), as the game loads them by number.
class LevelFolder {
 public:
  static solver::Result<LevelFolder> Open(const std::string& directory);

  const std::string& Directory() const { return directory_; }
  // Every entry named like a level, in numeric order, whether or not it is a regular file.
  const std::vector<LevelFile>& Levels() const { return levels_; }
  // Files that are not named like a level the game would load ("07.png", "a.png", "1.jpg").
  const std::vector<std::string>& Strangers() const { return strangers_; }
  // Numbers between 1 and the highest level with no image: the game would find nothing there.
  std::vector<int> Gaps() const;

  static std::string PathOf(const std::string& directory, int number);
  // Writes N.png through a temporary file renamed into place, so a failed write never leaves
  // a half level behind. Refuses to replace an existing image unless `overwrite`. Returns an
  // error message naming the path, or an empty string.
  static std::string Write(const solver::RgbaImage& image, const std::string& directory, int number,
                           bool overwrite);

 private:
  static int LevelNumber(const std::string& fileName);

  std::string directory_;
  std::vector<LevelFile> levels_;
  std::vector<std::string> strangers_;
};

}  // namespace levels
