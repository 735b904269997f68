#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"

// The reference serializer: tests/mono/SaveReference.cs compiled with mcs (once per test run)
// and run with mono. Each call returns an empty string, or what went wrong with the output of
// the failed command.
class MonoReference {
 public:
  static MonoReference& Instance();

  // Why the program could not be built (mcs or mono missing, compile error), or empty.
  const std::string& BuildProblem() const { return buildProblem_; }
  std::string Run(const std::vector<std::string>& arguments) const;
  std::string Dump(const std::filesystem::path& file, std::string& text) const;

 private:
  MonoReference();

  TempFolder folder_;
  std::filesystem::path program_;
  std::string buildProblem_;
};
