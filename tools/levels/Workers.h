#pragma once

#include <cstddef>
#include <functional>

namespace levels {

// Runs independent jobs side by side, one worker per core (at most 16), each taking the next
// job number until none are left. Jobs must only touch their own results.
class Workers {
 public:
  static void Run(size_t jobs, const std::function<void(size_t)>& job);
};

}  // namespace levels
