/*
 * Replays a list of flicks from a given state and reports the first one that does not apply or
 * that gets in the pedestrian's way. Each flick is judged twice against her path: by the cells the
 * car sweeps while moving and by the cells it rests on afterwards. The state after one flick is
 * the starting point for the next, so the order of the list matters.
 */
#include "solver/WalkSafety.h"

#include <algorithm>

#include "solver/FlickRule.h"

namespace solver {

namespace {

bool Covers(const std::vector<Cell>& cells, Cell cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

bool Touches(const std::vector<Cell>& path, const std::vector<Cell>& cells) {
  return std::any_of(cells.begin(), cells.end(),
                     [&](const Cell& cell) { return Covers(path, cell); });
}

// Flicks are counted from 1 in messages, while cars keep their number from 0.
std::string Describe(int index, const Flick& flick) {
  return "flick " + std::to_string(index + 1) + " (car " + std::to_string(flick.car) +
         (flick.direction == Direction::Positive ? ", positive" : ", negative") + ")";
}

}  // namespace

std::string WalkSafety::Problem(const Lot& lot, const LotState& from,
                                const std::vector<Flick>& flicks) {
  const std::vector<Cell>& path = lot.WalkPath();
  LotState state = from;
  for (size_t index = 0; index < flicks.size(); ++index) {
    const Flick& flick = flicks[index];
    const auto step = FlickRule::Apply(lot, state, flick);
    if (!step) return Describe(static_cast<int>(index), flick) + " does not apply";
    // Without a path, flicks are still checked for whether they apply.
    if (!path.empty()) {
      const LotCar& car = lot.Car(flick.car);
      const std::vector<Cell> swept =
          car.SweptCells(step->from, flick.direction, step->outcome.distance, lot.Span(flick.car));
      if (!LeavesAnEndClear(path, swept)) {
        return Describe(static_cast<int>(index), flick) +
               " sweeps the pedestrian's path without leaving two cells at an end clear";
      }
      // A car that leaves comes to rest nowhere in the lot, so only its sweep counts.
      if (!step->outcome.leaves && Touches(path, car.Cells(step->after.positions[flick.car]))) {
        return Describe(static_cast<int>(index), flick) + " parks on the pedestrian's path";
      }
    }
    state = step->after;
  }
  return {};
}

bool WalkSafety::LeavesAnEndClear(const std::vector<Cell>& path, const std::vector<Cell>& swept) {
  if (path.size() < 2) return true;
  const auto clear = [&](size_t i) { return !Covers(swept, path[i]); };
  const size_t last = path.size() - 1;
  // The two clear cells must be neighbours at one end. On a path of 5 cells, a sweep over cell 2
  // passes, but one over cells 1 and 3 fails although 0, 2 and 4 are clear.
  return (clear(0) && clear(1)) || (clear(last) && clear(last - 1));
}

}  // namespace solver
