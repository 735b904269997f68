#include "solver/FlickPlan.h"

#include "solver/FlickRule.h"

namespace solver {

FlickPlan::FlickPlan(const Lot& lot, SolverLimits limits) : lot_(lot), solver_(lot, limits) {}

std::optional<Flick> FlickPlan::Next(const LotState& now) {
  for (size_t k = 0; k < expected_.size(); ++k) {
    if (expected_[k].SameAs(now)) return lastSearch_.flicks[k];
  }
  PlanFrom(now);
  if (!lastSearch_.Solved() || lastSearch_.flicks.empty()) return std::nullopt;
  return lastSearch_.flicks.front();
}

void FlickPlan::PlanFrom(const LotState& now) {
  if (shortestGaveUp_.empty()) {
    lastSearch_ = solver_.Solve(now);
    if (lastSearch_.status == SolveStatus::GaveUp) shortestGaveUp_ = lastSearch_.reason;
  }
  if (!shortestGaveUp_.empty()) {
    lastSearch_ = solver_.FindAnyWay(now);
    if (!lastSearch_.Solved())
      lastSearch_.reason = "the search for a shortest way " + shortestGaveUp_ +
                           "; the search for any way: " + lastSearch_.reason;
  }
  expected_.clear();
  if (!lastSearch_.Solved()) return;
  LotState state = now;
  for (const Flick& flick : lastSearch_.flicks) {
    expected_.push_back(state);
    state = FlickRule::Apply(lot_, state, flick)->after;
  }
}

}  // namespace solver
