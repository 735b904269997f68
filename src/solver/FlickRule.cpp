#include "solver/FlickRule.h"

namespace solver {

std::optional<FlickStep> FlickRule::Apply(const Lot& lot, const LotState& state, Flick flick) {
  if (!state.Problem(lot).empty()) return std::nullopt;
  if (flick.car < 0 || flick.car >= lot.CarCount() || state.left[flick.car]) return std::nullopt;
  Board board(lot);
  for (int car = 0; car < lot.CarCount(); ++car) {
    if (!state.left[car]) board.TryPlace(car, state.positions[car]);
  }
  FlickStep step{state, state.positions[flick.car], {}};
  step.outcome = board.Slide(flick.car, step.from, flick.direction);
  if (!step.outcome.Moved()) return std::nullopt;
  if (step.outcome.leaves) {
    step.after.left[flick.car] = true;
  } else {
    const int sign = flick.direction == Direction::Positive ? 1 : -1;
    step.after.positions[flick.car] = step.from + sign * step.outcome.distance;
  }
  return step;
}

}  // namespace solver
