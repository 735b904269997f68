#pragma once

#include <optional>

#include "solver/Board.h"
#include "solver/Flick.h"
#include "solver/Lot.h"
#include "solver/LotState.h"

namespace solver {

// What one flick does to a state.
struct FlickStep {
  LotState after;
  int from = 0;  // the car's position before the flick
  SlideOutcome outcome;
};

// Plays single flicks on whole states: for replaying a solution, checking the pedestrian's
// safety along it, and predicting what the game will do.
class FlickRule {
 public:
  // Nothing when the flick does not apply: the car has left, is not a car of the lot, or
  // would not move at all (a flick that moves nothing is not a move).
  static std::optional<FlickStep> Apply(const Lot& lot, const LotState& state, Flick flick);
};

}  // namespace solver
