#pragma once

#include <string>

#include "Node.h"

// Prints JSON for people: a value that fits on one line within the width stays on it,
// anything longer opens one member or element per line.
class JsonStyle {
 public:
  static constexpr size_t kWidth = 100;

  static std::string Print(const Json& value);

 private:
  // The value on one line, with a space after every separator.
  static std::string Flat(const Json& value);
  // lead: how many characters of the line come before the value.
  static void Write(const Json& value, size_t indent, size_t lead, std::string& out);
};
