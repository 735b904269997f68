#pragma once

#include <algorithm>
#include <cstdint>

// Sums of saved counters that stop at the ends of their range instead of wrapping: a balance at
// the top of the range stays there rather than turning negative.
class Saturating {
 public:
  static int Add(int value, int amount, int low = INT32_MIN, int high = INT32_MAX) {
    auto sum = static_cast<std::int64_t>(value) + amount;
    return static_cast<int>(std::clamp<std::int64_t>(sum, low, high));
  }
};
