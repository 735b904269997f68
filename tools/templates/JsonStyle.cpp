/*
 * Measures a value's one-line form first and breaks it open only when that form is too long,
 * repeating the test for each member. Print starts the recursion at column zero and ends the text
 * with a newline.
 */
#include "JsonStyle.h"

std::string JsonStyle::Print(const Json& value) {
  std::string out;
  Write(value, 0, 0, out);
  out += '\n';
  return out;
}

std::string JsonStyle::Flat(const Json& value) {
  const std::string dense = value.dump();
  std::string spaced;
  bool inString = false;
  for (size_t i = 0; i < dense.size(); ++i) {
    const char c = dense[i];
    spaced += c;
    if (c == '"' && (i == 0 || dense[i - 1] != '\\')) inString = !inString;
    if (!inString && (c == ',' || c == ':')) spaced += ' ';
  }
  return spaced;
}

void JsonStyle::Write(const Json& value, size_t indent, size_t lead, std::string& out) {
  const std::string flat = Flat(value);
  const bool nested = value.is_structured() && !value.empty();
  // The closing comma counts too.
  if (!nested || lead + flat.size() + 1 <= kWidth) {
    out += flat;
    return;
  }
  // The closing bracket returns to indent, two columns left of the members.
  const std::string inner(indent + 2, ' ');
  const bool isObject = value.is_object();
  out += isObject ? "{\n" : "[\n";
  size_t i = 0;
  for (auto it = value.begin(); it != value.end(); ++it, ++i) {
    std::string prefix = inner;
    if (isObject) prefix += Json(it.key()).dump() + ": ";
    out += prefix;
    // The prefix holds both indentation and key, so a long key leaves its value less room.
    Write(*it, indent + 2, prefix.size(), out);
    if (i + 1 < value.size()) out += ',';
    out += '\n';
  }
  out += std::string(indent, ' ') + (isObject ? "}" : "]");
}
