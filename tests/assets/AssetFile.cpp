#include "AssetFile.h"

#include <cstdlib>

#include "SourcePaths.h"

std::filesystem::path AssetFile::Root() {
  const char* fromEnvironment = std::getenv("UNPARK_ASSETS");
  return fromEnvironment && *fromEnvironment ? fromEnvironment : UNPARK_SOURCE_ASSETS;
}

std::filesystem::path AssetFile::Path(const std::string& relative) {
  return Root() / relative;
}

std::uintmax_t AssetFile::Size(const std::string& relative) {
  std::error_code failure;
  std::uintmax_t size = std::filesystem::file_size(Path(relative), failure);
  return failure ? 0 : size;
}
