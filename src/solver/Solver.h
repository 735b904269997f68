#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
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
  // The most memory one search may hold: the states it met, the way back to each and what is
  // still to look at. A state of a large lot takes a kilobyte or more, so a count of states
  // alone would not bound it.
  size_t memoryBytes = size_t{256} << 20;
  // A lower bound still, for callers that want an answer quickly (the level generator).
  size_t maxStates = SIZE_MAX;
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
  // Some way out from `from`, not necessarily a shortest one, for when Solve gives up: a
  // depth-first search that takes cars out before anything else, within the same limits.
  // Solved, or GaveUp or Unsolvable with the reason.
  Solution FindAnyWay(const LotState& from) const;
  // How many states one search may hold within the limits.
  size_t StateCapacity() const;

 private:
  struct Search;

  // The answer when no search is needed: a state that does not fit, a trapped car, or cars
  // that can all simply drive out.
  std::optional<Solution> AnswerWithoutSearch(const LotState& from) const;
  std::string GaveUpReason(size_t states) const;

  const Lot& lot_;
  SolverLimits limits_;
  StatePacker packer_;
};

}  // namespace solver
