#include "levels/LevelFolder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace levels {

namespace fs = std::filesystem;

solver::Result<LevelFolder> LevelFolder::Open(const std::string& directory) {
  using FolderResult = solver::Result<LevelFolder>;
  std::error_code error;
  if (!fs::is_directory(directory, error)) {
    return FolderResult::Fail(directory + ": not a folder" +
                              (error ? " (" + error.message() + ")" : ""));
  }
  LevelFolder folder;
  folder.directory_ = directory;
  for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.front() == '.') continue;  // our own temporary files, editors' swap files
    // Anything named like a level is one the game would try to load, whatever it is: a folder
    // or a FIFO under that name is reported as a broken level when it is read.
    const int number = LevelNumber(name);
    if (number > 0) {
      folder.levels_.push_back({number, it->path().string()});
    } else if (std::error_code typeError; it->is_regular_file(typeError)) {
      folder.strangers_.push_back(it->path().string());
    }
  }
  if (error) return FolderResult::Fail(directory + ": cannot list the folder: " + error.message());
  std::sort(folder.levels_.begin(), folder.levels_.end(),
            [](const LevelFile& a, const LevelFile& b) { return a.number < b.number; });
  std::sort(folder.strangers_.begin(), folder.strangers_.end());
  return FolderResult::Ok(std::move(folder));
}

std::vector<int> LevelFolder::Gaps() const {
  std::vector<int> gaps;
  int expected = 1;
  for (const LevelFile& level : levels_) {
    while (expected < level.number) gaps.push_back(expected++);
    expected = level.number + 1;
  }
  return gaps;
}

std::string LevelFolder::PathOf(const std::string& directory, int number) {
  return (fs::path(directory) / (std::to_string(number) + ".png")).string();
}

std::string LevelFolder::Write(const solver::RgbaImage& image, const std::string& directory,
                               int number, bool overwrite) {
  const std::string path = PathOf(directory, number);
  std::error_code error;
  if (!overwrite && fs::exists(path, error)) {
    return path + ": already exists (pass --overwrite to replace it)";
  }
  const std::string temporary =
      (fs::path(directory) / ("." + std::to_string(number) + ".png.part")).string();
  if (std::string problem = image.SavePng(temporary); !problem.empty()) {
    fs::remove(temporary, error);
    return problem;
  }
  fs::rename(temporary, path, error);
  if (error) {
    const std::string reason = error.message();
    fs::remove(temporary, error);
    return path + ": cannot move the new image into place: " + reason;
  }
  return {};
}

// "N.png" with N a positive decimal number without leading zeros, as "Level/" + N names it.
int LevelFolder::LevelNumber(const std::string& fileName) {
  const std::string suffix = ".png";
  if (fileName.size() <= suffix.size() ||
      fileName.compare(fileName.size() - suffix.size(), suffix.size(), suffix) != 0) {
    return 0;
  }
  const std::string digits = fileName.substr(0, fileName.size() - suffix.size());
  if (digits.size() > 6 || digits[0] == '0') return 0;
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return 0;
  }
  return std::stoi(digits);
}

}  // namespace levels
