#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/bridge/Host.h"

// The page's own host: the operations of `window.unparkHost`, called by method name with the
// request's arguments. The host answers by calling `window.unpark.answer(method, argument)`,
// which reaches the AndroidHelper receiver at the start of the next frame. A method the host
// does not define is reported on the console and answers nothing, as a host that ignores it.
class WebHost : public Host {
 public:
  // Whether the page defined a host before the game started.
  static bool PageHasHost();

  std::optional<bool> Call(const std::string& method,
                           const std::vector<HostArgument>& arguments) override;

  // The arguments as a JSON array: strings as they are, integers and booleans as such.
  static std::string ArgumentsJson(const std::vector<HostArgument>& arguments);
};
