#pragma once

#include <filesystem>
#include <string>

namespace unpark {

// Test runs that start on a chosen level (--level N): fresh save files, on that level, are
// written into a data folder that holds none. A folder with progress in it is refused, so a
// player's saves are never replaced by a test option. Returns the problem, or "".
std::string WriteStartLevel(const std::filesystem::path& dataDir, int level);

}  // namespace unpark
