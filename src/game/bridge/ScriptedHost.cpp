#include "game/bridge/ScriptedHost.h"

std::string ScriptedHost::Call::FirstString() const {
  if (arguments.empty()) return {};
  if (const auto* s = std::get_if<std::string>(&arguments.front())) return *s;
  if (const auto* i = std::get_if<int>(&arguments.front())) return std::to_string(*i);
  return std::get<bool>(arguments.front()) ? "true" : "false";
}

std::optional<bool> ScriptedHost::Call(const std::string& method,
                                       const std::vector<HostArgument>& arguments) {
  calls_.push_back({method, arguments});
  if (method == "hasRewardVideo") return hasRewardVideo;
  return std::nullopt;
}

int ScriptedHost::Count(const std::string& method, const std::string& first) const {
  int n = 0;
  for (const auto& c : calls_)
    if (c.method == method && (first.empty() || c.FirstString() == first)) ++n;
  return n;
}
