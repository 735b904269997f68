#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

// One argument of a host call: strings as they are, integers and the one boolean boxed.
using HostArgument = std::variant<std::string, int, bool>;

// The application the game runs inside (the phone's app shell, later a web page). It takes
// named calls; it answers later through the AndroidHelper receiver by method name.
class Host {
 public:
  virtual ~Host() = default;
  // Returns the host method's boolean result where it has one ("hasRewardVideo").
  virtual std::optional<bool> Call(const std::string& method,
                                   const std::vector<HostArgument>& arguments) = 0;
};
