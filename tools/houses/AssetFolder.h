#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "PictureRenderer.h"

// Writes resources under an asset root by the paths the game loads them with ("House/0/Stage1"
// is House/0/Stage1.json or .png), creating folders, and keeps a list of what was written and
// of every failure.
class AssetFolder {
 public:
  explicit AssetFolder(std::filesystem::path root) : root_(std::move(root)) {}

  void WriteJson(const std::string& resourcePath, const nlohmann::ordered_json& json);
  void WritePng(const std::string& resourcePath, const Picture& picture);

  const std::vector<std::string>& Written() const { return written_; }
  const std::vector<std::string>& Errors() const { return errors_; }

 private:
  // The file for a resource, its folder created; empty (with the reason kept) on failure.
  std::filesystem::path Prepare(const std::string& resourcePath, const char* extension);

  std::filesystem::path root_;
  std::vector<std::string> written_;
  std::vector<std::string> errors_;
};
