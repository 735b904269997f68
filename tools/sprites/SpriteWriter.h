#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Canvas.h"

// Writes pictures under an asset root by their resource path ("Img/Good/1" becomes
// <root>/Img/Good/1.png), remembering what was written and what failed.
class SpriteWriter {
 public:
  explicit SpriteWriter(std::filesystem::path root) : root_(std::move(root)) {}

  void Write(const std::string& resourcePath, const Canvas& canvas);

  const std::vector<std::string>& Written() const { return written_; }
  const std::vector<std::string>& Errors() const { return errors_; }

 private:
  std::filesystem::path root_;
  std::vector<std::string> written_;
  std::vector<std::string> errors_;
};
