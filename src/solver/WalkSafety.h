#pragma once

#include <string>
#include <vector>

#include "solver/Cell.h"
#include "solver/Flick.h"
#include "solver/Lot.h"
#include "solver/LotState.h"

namespace solver {

// Whether a plan can be played while the pedestrian walks her path back and forth, one cell
// a second, waiting whenever a car stands on the cell she is heading for.
//
// A flick is safe to time when the cells its car sweeps leave her at least two cells at one
// end of her path: she spends over two seconds there on every round, longer than any slide
// takes. A plan is safe when every flick is, and no flick parks a car on her path, so she
// never stands waiting inside a lane that is still to be swept.
class WalkSafety {
 public:
  // Empty when the plan, played from `from`, is safe; otherwise names the first bad flick.
  static std::string Problem(const Lot& lot, const LotState& from,
                             const std::vector<Flick>& flicks);
  // True when `swept` leaves two cells at one end of `path` uncovered (or misses it).
  static bool LeavesAnEndClear(const std::vector<Cell>& path, const std::vector<Cell>& swept);
};

}  // namespace solver
