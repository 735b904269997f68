/*
 * Walks the reachable states with an explicit stack instead of recursion. Each turn of Run puts
 * the board in the state on top of path_, takes that step's next untried flick, packs the outcome
 * into scratch_ and inserts it in table_. A new state goes on the stack, a known one is skipped,
 * and a step with no flicks left is popped. While the search runs, path_ holds one entry more than
 * flicks_, and positions_, board_ and inLot_ describe the state numbered standingOn_.
 */
#include "solver/AnyWaySearch.h"

#include <algorithm>

namespace solver {

AnyWaySearch::AnyWaySearch(const Lot& lot, const StatePacker& packer, size_t capacity)
    : lot_(lot),
      packer_(packer),
      table_(packer.Words(), capacity),
      board_(lot),
      scratch_(packer.Words()),
      positions_(lot.CarCount(), StatePacker::kGone) {}

Solution AnyWaySearch::Find(const Lot& lot, const StatePacker& packer, const LotState& from,
                            size_t capacity) {
  return AnyWaySearch(lot, packer, capacity).Run(from);
}

Solution AnyWaySearch::Run(const LotState& from) {
  const std::optional<StateTable::Inserted> start = table_.Insert(packer_.Pack(from).data());
  if (!start) return Ended(SolveStatus::GaveUp);
  path_.push_back({start->index});
  while (!path_.empty()) {
    StandOn(path_.back().state);
    Flick flick;
    SlideOutcome outcome;
    if (!NextMove(path_.back(), flick, outcome)) {
      path_.pop_back();
      // No flick led to the starting state, so popping it finds flicks_ already empty.
      if (!flicks_.empty()) flicks_.pop_back();
      continue;
    }
    // The emptied lot is never inserted in the table, so statesExplored doesn't count it.
    if (outcome.leaves && inLot_ == 1) {
      Solution solution = Ended(SolveStatus::Solved);
      solution.flicks = Path(flick);
      return solution;
    }
    const int from = positions_[flick.car];
    const int sign = flick.direction == Direction::Positive ? 1 : -1;
    std::copy_n(table_.State(path_.back().state), packer_.Words(), scratch_.begin());
    packer_.SetPosition(scratch_.data(), flick.car,
                        outcome.leaves ? StatePacker::kGone : from + sign * outcome.distance);
    const std::optional<StateTable::Inserted> next = table_.Insert(scratch_.data());
    if (!next) return Ended(SolveStatus::GaveUp);
    // The top step has already moved past this flick, so the next turn tries its following one on
    // the same board.
    if (!next->isNew) continue;
    path_.push_back({next->index});
    flicks_.push_back(flick);
  }
  Solution solution = Ended(SolveStatus::Unsolvable);
  solution.reason = "no sequence of flicks gets every car out (" +
                    std::to_string(solution.statesExplored) + " states tried)";
  return solution;
}

void AnyWaySearch::StandOn(uint32_t state) {
  if (state == standingOn_) return;
  // Lifts every car before placing any, since a car's new cells may be ones another car held in
  // the old state.
  for (int car = 0; car < lot_.CarCount(); ++car) {
    if (positions_[car] != StatePacker::kGone) board_.Remove(car, positions_[car]);
  }
  const uint64_t* words = table_.State(state);
  inLot_ = 0;
  for (int car = 0; car < lot_.CarCount(); ++car) {
    positions_[car] = packer_.PositionOf(words, car);
    if (positions_[car] == StatePacker::kGone) continue;
    board_.TryPlace(car, positions_[car]);
    ++inLot_;
  }
  standingOn_ = state;
}

// Moves are numbered pass by pass: first every car's two flicks that take it out, then every
// car's two flicks that only move it.
bool AnyWaySearch::NextMove(Step& step, Flick& flick, SlideOutcome& outcome) const {
  const int perPass = 2 * lot_.CarCount();
  for (; step.nextMove < 2 * perPass; ++step.nextMove) {
    const bool exitsPass = step.nextMove < perPass;
    // With 3 cars a pass has 6 numbers, so 9 falls in the second pass: 9 % 6 = 3 gives car 1, and
    // being odd, Negative.
    const int car = (step.nextMove % perPass) / 2;
    if (positions_[car] == StatePacker::kGone) continue;
    const Direction direction = step.nextMove % 2 == 0 ? Direction::Positive : Direction::Negative;
    outcome = board_.Slide(car, positions_[car], direction);
    if (!outcome.Moved() || outcome.leaves != exitsPass) continue;
    flick = {car, direction};
    ++step.nextMove;
    return true;
  }
  return false;
}

std::vector<Flick> AnyWaySearch::Path(const Flick& last) const {
  std::vector<Flick> flicks = flicks_;
  flicks.push_back(last);
  return flicks;
}

Solution AnyWaySearch::Ended(SolveStatus status) const {
  Solution solution;
  solution.status = status;
  solution.statesExplored = table_.Size();
  return solution;
}

}  // namespace solver
