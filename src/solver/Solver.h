#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "solver/Board.h"
#include "solver/Flick.h"
#include "solver/Lot.h"
#include "solver/LotState.h"
#include "solver/Solution.h"
#include "solver/StatePacker.h"
#include "solver/StateTable.h"

namespace solver {

struct SolverLimits {
  // About 40 bytes a state; the default keeps a runaway search under a few hundred megabytes.
  size_t maxStates = 8'000'000;
};

// Finds the fewest flicks that get every car out of a lot, from its start or from any state.
// The lot must outlive the solver.
//
// Every car needs exactly one flick that takes it out, so the fewest flicks are the cars in
// the lot plus the fewest flicks that only move a car within it. First, if the cars can all
// simply drive out one after another, that is a shortest solution and no search is needed.
// Otherwise the search counts only the "repositioning" flicks as cost and runs breadth-first
// in that cost (a flick that takes a car out costs nothing and is explored first): it meets
// far fewer states than a plain breadth-first search by flick count, and its first complete
// exit is a shortest one. A quick check for cars that can never leave comes before both.
class Solver {
 public:
  explicit Solver(const Lot& lot, SolverLimits limits = {});

  Solution Solve() const { return Solve(LotState::Start(lot_)); }
  Solution Solve(const LotState& from) const;
  // The first flick of a shortest solution from `from`; nothing when every car has left or
  // when no solution is known (unsolvable, search limit, or a state that does not fit).
  std::optional<Flick> NextFlick(const LotState& from) const;

 private:
  struct Search;

  const Lot& lot_;
  SolverLimits limits_;
  StatePacker packer_;
};

}  // namespace solver
