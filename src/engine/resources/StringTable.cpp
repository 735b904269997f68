/*
 * Keeps key and text pairs in a sorted map and substitutes numbered arguments into patterns. One
 * value that is not a string rejects the whole table.
 */
#include "engine/resources/StringTable.h"

#include <nlohmann/json.hpp>

namespace engine {

std::optional<StringTable> StringTable::FromJson(const Json& json, std::string& error) {
  if (!json.is_object()) {
    error = "expected an object of key: text";
    return std::nullopt;
  }
  StringTable table;
  for (const auto& [key, value] : json.items()) {
    if (!value.is_string()) {
      error = "the value of '" + key + "' is not a string";
      return std::nullopt;
    }
    table.entries_.emplace(key, value.get<std::string>());
  }
  return table;
}

// The map's transparent std::less<> lets a string_view be looked up without building a string. The
// pointer refers into the table, so it must not outlive it.
const std::string* StringTable::Find(std::string_view key) const {
  const auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second;
}

std::string StringTable::Fill(std::string_view pattern, const std::vector<std::string>& args) {
  std::string filled;
  filled.reserve(pattern.size());
  for (size_t at = 0; at < pattern.size();) {
    const size_t close = pattern[at] == '{' ? pattern.find('}', at) : std::string_view::npos;
    const std::string_view inside = close == std::string_view::npos
                                        ? std::string_view()
                                        : pattern.substr(at + 1, close - at - 1);
    size_t index = 0;
    // At most two digits count, so the highest index is 99; "{12}" gives 1 * 10 + 2 = 12.
    bool digits = !inside.empty() && inside.size() < 3;
    for (char c : inside) {
      digits = digits && c >= '0' && c <= '9';
      index = index * 10 + static_cast<size_t>(c - '0');
    }
    if (digits && index < args.size()) {
      filled += args[index];
      at = close + 1;
    } else {
      // Copies just this one character, so in "{a{0}" the inner "{0}" is still filled.
      filled += pattern[at++];
    }
  }
  return filled;
}

}  // namespace engine
