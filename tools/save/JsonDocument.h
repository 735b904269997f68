#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "storage/ReadResult.h"

// A JSON document given to the save tool: a value the parser itself refuses (a number too large
// for any field) is named by its place in the document ("tasks[2].coin"), as the save's own
// checks name a field.
class JsonDocument {
 public:
  // A save file the game reads is at most 16 MB; its JSON, with every byte of every string
  // escaped as six, stays well under this.
  static constexpr std::uintmax_t kMaxBytes = 128u << 20;

  static ReadResult<nlohmann::json> Parse(const std::string& text, const std::string& name);
};
