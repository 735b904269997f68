#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Node.h"

// The files the generator makes, by path under the asset root. Writing puts them there;
// checking compares them with what is there and names every file that is missing, differs,
// or lies in a generated folder without being generated.
class TemplateSet {
 public:
  // A template at a resource path ("Car/3x2"), written as <path>.json.
  void AddTemplate(const std::string& resourcePath, const Node& root);
  // Any other file by its file path under the root ("Scene/Tex/bays.png").
  void AddFile(const std::string& filePath, std::string bytes);

  // Both return the problems, one line each; empty on success.
  std::vector<std::string> Write(const std::filesystem::path& root) const;
  std::vector<std::string> Check(const std::filesystem::path& root,
                                 const std::vector<std::string>& generatedFolders) const;

  size_t size() const { return files_.size(); }

 private:
  struct File {
    std::string path;
    std::string bytes;
  };
  bool Generates(const std::string& path) const;

  std::vector<File> files_;
};
