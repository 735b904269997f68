#pragma once

#include <string>
#include <vector>

#include "solver/Axis.h"
#include "solver/Lot.h"
#include "solver/LotState.h"

namespace solver {

// A quick test, before any search, for a car that can never leave whatever is done. It uses
// only what never changes: walls never move, and two cars on the same axis whose lanes
// overlap can never pass each other. So a car cannot leave towards a wall on its lane, nor
// through a car ahead of it that itself cannot leave that way. Everything else may change, so
// nothing else is concluded: a lot this passes may still be unsolvable.
class TrapCheck {
 public:
  // Why some car in the lot can never leave, or an empty string.
  static std::string FindTrappedCar(const Lot& lot, const LotState& state);

 private:
  TrapCheck(const Lot& lot, const LotState& state);

  // Empty when the car may still leave that way; otherwise what bars it.
  std::string Barrier(int car, Direction direction);
  std::string WallAhead(int car, Direction direction) const;
  bool IsAhead(int car, int other, Direction direction) const;

  const Lot& lot_;
  const LotState& state_;
  std::vector<std::string> memo_[2];
  std::vector<bool> known_[2];
};

}  // namespace solver
