#pragma once

#include <optional>
#include <string>
#include <vector>

#include "solver/Flick.h"
#include "solver/Lot.h"
#include "solver/LotState.h"
#include "solver/Solution.h"
#include "solver/Solver.h"

namespace solver {

// Answers "which flick next?" flick after flick at the cost of one search per level: it
// follows a shortest solution while the lot is where that solution expects it, and solves
// again from the state it is given when it is not (a flick that went elsewhere). Where the
// shortest search runs out of room, it follows any way out the depth-first search finds
// instead, and goes straight to that search for the rest of the level. The lot must outlive
// the plan.
class FlickPlan {
 public:
  explicit FlickPlan(const Lot& lot, SolverLimits limits = {});

  // The next flick of a shortest way out from `now`; nothing when every car has left or no
  // way is known (see Solver::NextFlick).
  std::optional<Flick> Next(const LotState& now);
  // The search behind the current plan, for its status and reason.
  const Solution& LastSearch() const { return lastSearch_; }

 private:
  void PlanFrom(const LotState& now);

  const Lot& lot_;
  Solver solver_;
  Solution lastSearch_;
  std::vector<LotState> expected_;  // expected_[k]: the lot before flick k of the plan
  std::string shortestGaveUp_;      // why the shortest search gave up on this lot, once it has
};

}  // namespace solver
