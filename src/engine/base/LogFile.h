#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "storage/FileSystem.h"

namespace engine {

// The log file beside the saves, opened the way the save files are: never through a symbolic
// link, never waiting on a FIFO, only a regular file with no other name, and nothing else ever
// replaced. The previous run's log is kept beside it (NAME.1), and one run writes at most
// kMaxBytes, so the folder never holds more than two runs' worth of log.
class LogFile {
 public:
  static constexpr std::uintmax_t kMaxBytes = 8u << 20;

  // Empty, or why the log cannot be written there; the file found there is left as it was.
  std::string Open(const std::filesystem::path& path);
  void Close() { file_ = {}; }
  bool IsOpen() const { return file_.IsOpen(); }
  // One line, its end included. Past the size bound a last line says the log stops there.
  void Write(std::string_view line);

 private:
  static void KeepPreviousRun(const std::filesystem::path& path);

  FileSystem::Descriptor file_;
  std::uintmax_t written_ = 0;
  bool full_ = false;
};

}  // namespace engine
