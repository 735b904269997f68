/*
 * Saves pictures as PNG files below an asset root, creating folders as needed; failures become
 * stored messages rather than exceptions, so a caller can carry on with other pictures.
 */
#include "SpriteWriter.h"

#include <system_error>

void SpriteWriter::Write(const std::string& resourcePath, const Canvas& canvas) {
  std::filesystem::path file = root_ / (resourcePath + ".png");
  std::error_code failure;
  std::filesystem::create_directories(file.parent_path(), failure);
  if (failure) {
    errors_.push_back("cannot create folder " + file.parent_path().string() + ": " +
                      failure.message());
    return;
  }
  std::string error;
  if (canvas.SavePng(file.string(), error)) {
    written_.push_back(file.string());
  } else {
    errors_.push_back(error);
  }
}
