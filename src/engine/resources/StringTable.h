#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/FieldSet.h"

namespace engine {

// The texts of one language, by key: a flat JSON object of strings,
//   { "win.title": "恭喜过关", "sign.day": "第{0}天" }
// where "{0}", "{1}"... stand for the arguments the game fills in.
class StringTable {
 public:
  // Empty (with `error` filled) when the JSON is not an object of strings.
  static std::optional<StringTable> FromJson(const Json& json, std::string& error);

  const std::string* Find(std::string_view key) const;
  const std::map<std::string, std::string, std::less<>>& Entries() const { return entries_; }

  // The pattern with "{n}" replaced by args[n]; a placeholder without its argument stays.
  static std::string Fill(std::string_view pattern, const std::vector<std::string>& args);

 private:
  std::map<std::string, std::string, std::less<>> entries_;
};

}  // namespace engine
