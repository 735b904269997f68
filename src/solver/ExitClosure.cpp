#include "solver/ExitClosure.h"

#include "solver/Board.h"

namespace solver {

ExitClosure ExitClosure::From(const Lot& lot, const LotState& state) {
  ExitClosure closure;
  closure.remaining_ = state;
  LotState& now = closure.remaining_;
  Board board(lot);
  for (int car = 0; car < lot.CarCount(); ++car) {
    if (!now.left[car]) board.TryPlace(car, now.positions[car]);
  }
  for (bool progress = true; progress;) {
    progress = false;
    for (int car = 0; car < lot.CarCount(); ++car) {
      if (now.left[car]) continue;
      for (Direction direction : {Direction::Positive, Direction::Negative}) {
        if (!board.Slide(car, now.positions[car], direction).leaves) continue;
        board.Remove(car, now.positions[car]);
        now.left[car] = true;
        closure.exits_.push_back({car, direction});
        progress = true;
        break;
      }
    }
  }
  return closure;
}

}  // namespace solver
