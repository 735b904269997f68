#pragma once

#include <string>
#include <vector>

#include "game/bridge/Host.h"

// A host for tests and headless runs: records every call; answers only when told to, through
// AndroidHelper, so a test decides whether a video completes, closes or fails.
class ScriptedHost : public Host {
 public:
  struct Call {
    std::string method;
    std::vector<HostArgument> arguments;
    std::string FirstString() const;
  };

  std::optional<bool> Call(const std::string& method,
                           const std::vector<HostArgument>& arguments) override;

  const std::vector<struct Call>& Calls() const { return calls_; }
  // Calls of one method whose first argument equals `first` (any when empty).
  int Count(const std::string& method, const std::string& first = {}) const;
  void Clear() { calls_.clear(); }
  bool hasRewardVideo = true;

 private:
  std::vector<struct Call> calls_;
};
