#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace unpark {

struct CommandLine {
  bool help = false;
  bool headless = false;
  long frames = 0;   // 0: until the game quits
  int autoplay = 0;  // levels for the bot to play; 0: no bot
  std::string dataDir;
  std::string assetsDir;
  uint64_t seed = 0;
  bool seedGiven = false;
  int width = 540;
  int height = 960;
  std::string screenshot;
};

struct ParseResult {
  std::optional<CommandLine> options;
  std::string error;  // one line naming the flag at fault
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

// The data folder when none is given: $XDG_DATA_HOME/unpark, else ~/.local/share/unpark.
std::string DefaultDataDir();
// The assets when none are given: the source tree's, else ../share/unpark beside the binary.
std::string DefaultAssetsDir(const std::string& executablePath);

}  // namespace unpark
