#pragma once

#include <vector>

#include "solver/Flick.h"
#include "solver/Lot.h"
#include "solver/LotState.h"

namespace solver {

// Takes out every car that can drive straight out, again and again, until none can. A car
// leaving only ever clears lanes, so the cars that get out this way, and the state left
// behind, do not depend on the order; when that empties the lot, no solution is shorter,
// since every car needs one flick to leave.
class ExitClosure {
 public:
  static ExitClosure From(const Lot& lot, const LotState& state);

  const std::vector<Flick>& Exits() const { return exits_; }
  const LotState& Remaining() const { return remaining_; }
  bool EmptiesLot() const { return remaining_.AllLeft(); }

 private:
  std::vector<Flick> exits_;
  LotState remaining_;
};

}  // namespace solver
