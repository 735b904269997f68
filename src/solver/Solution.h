#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "solver/Flick.h"

namespace solver {

enum class SolveStatus {
  Solved,        // `flicks` gets every car out: a shortest way, unless FindAnyWay found it
  Unsolvable,    // proved: no sequence of flicks gets every car out
  GaveUp,        // the search ran out of the room it was given; nothing is proved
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
