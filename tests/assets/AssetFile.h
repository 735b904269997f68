#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// Where the asset files under test live. The checks read them with nothing but stb and the
// standard library, so they judge the files themselves, whatever the engine's loaders do.
class AssetFile {
 public:
  // The asset root the build was configured with, or UNPARK_ASSETS when it is set.
  static std::filesystem::path Root();
  static std::filesystem::path Path(const std::string& relative);
  static std::uintmax_t Size(const std::string& relative);
};
