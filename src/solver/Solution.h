#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "solver/Flick.h"

namespace solver {

enum class SolveStatus {
  Solved,        // `flicks` is a shortest way to get every car out
  Unsolvable,    // proved: no sequence of flicks gets every car out
  GaveUp,        // the search reached its state limit; nothing is proved
  InvalidState,  // the state given does not fit the lot
};

struct Solution {
  SolveStatus status = SolveStatus::Unsolvable;
  std::vector<Flick> flicks;
  size_t statesExplored = 0;
  std::string reason;  // why it is not solved

  bool Solved() const { return status == SolveStatus::Solved; }
  int FlickCount() const { return static_cast<int>(flicks.size()); }
};

}  // namespace solver
