#pragma once

#include <string>
#include <vector>

namespace levels {

// The first levels, drawn by hand because each teaches one thing: a single flick, clearing
// the way, a chain of cars, cars of every length across each other, a fence that sends a car
// the long way. Drawn as solver::LotText, top row first.
class TeachingLevels {
 public:
  static int Count();
  static const std::vector<std::string>& Drawing(int number);
};

}  // namespace levels
