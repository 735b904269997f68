#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "storage/ReadResult.h"

// A whole file named from outside (a tool's argument, a level image, a JSON document), read the
// way careful command-line tools read: opened without waiting, so a FIFO or a device never
// blocks; refused unless it is a regular file; its size looked at before a byte is read, and the
// read stopped at the limit should the file grow meanwhile. Symbolic links are followed: the
// person who named the file may have linked it on purpose.
class InputFile {
 public:
  // The bytes, or a message that starts with the path and says what was wrong. `what` names
  // the kind of file for the size message ("a level image").
  static ReadResult<std::vector<std::uint8_t>> Read(const std::filesystem::path& path,
                                                    std::uintmax_t maxBytes,
                                                    const std::string& what = "a file");
};
