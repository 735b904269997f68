#include "solver/Solver.h"

#include <algorithm>
#include <deque>
#include <string>

#include "solver/AnyWaySearch.h"
#include "solver/ExitClosure.h"
#include "solver/TrapCheck.h"

namespace solver {

namespace {

// The low bit holds the direction and the rest the car: car 3 going Negative is 3 * 2 + 1 = 7, and
// DecodeFlick(7) gives car 3, Negative again.
uint16_t EncodeFlick(int car, Direction direction) {
  return static_cast<uint16_t>(car * 2 + (direction == Direction::Negative ? 1 : 0));
}

Flick DecodeFlick(uint16_t code) {
  return {code / 2, (code & 1) ? Direction::Negative : Direction::Positive};
}

constexpr uint32_t kNoParent = UINT32_MAX;
// What either search keeps beside the table for each state, an array counted at up to three
// times its length while it grows: the breadth-first search's parent, flick, cost, expanded
// flag and place in the frontier (39 bytes), the depth-first search's step and flick (48).
constexpr size_t kSearchBytesPerState = 48;
constexpr Direction kDirections[] = {Direction::Positive, Direction::Negative};

}  // namespace

// One run of the search: the states met, how each was first reached at its lowest cost, and
// the frontier, ordered by cost (repositioning flicks) with zero-cost successors in front.
struct Solver::Search {
  explicit Search(const Solver& solver)
      : lot(solver.lot_),
        packer(solver.packer_),
        table(solver.packer_.Words(), solver.StateCapacity()),
        board(solver.lot_),
        scratch(solver.packer_.Words()) {}

  const Lot& lot;
  const StatePacker& packer;
  StateTable table;
  Board board;
  std::vector<uint32_t> parent;
  std::vector<uint16_t> flick;
  std::vector<uint32_t> cost;
  std::vector<bool> expanded;
  std::deque<uint32_t> frontier;
  std::vector<uint64_t> scratch;
  std::vector<int> positions;
  bool full = false;

  // Records a state reached from `from` and queues it; returns its index when it was new or
  // is now reached at a lower cost, nothing when the search already knew a way as cheap or
  // has no room left (then `full` is set).
  std::optional<uint32_t> Reach(const uint64_t* state, uint32_t from, uint16_t code,
                                uint32_t newCost) {
    const std::optional<StateTable::Inserted> inserted = table.Insert(state);
    if (!inserted || frontier.size() >= table.Capacity()) {
      full = true;
      return std::nullopt;
    }
    const uint32_t index = inserted->index;
    if (inserted->isNew) {
      parent.push_back(from);
      flick.push_back(code);
      cost.push_back(newCost);
      expanded.push_back(false);
    } else if (expanded[index] || cost[index] <= newCost) {
      return std::nullopt;
    } else {
      parent[index] = from;
      flick[index] = code;
      cost[index] = newCost;
    }
    const bool free = from != kNoParent && newCost == cost[from];
    free ? frontier.push_front(index) : frontier.push_back(index);
    return index;
  }

  // Fills `positions` as well as the board; LiftCars relies on it to take the same cars off again,
  // so the two calls must pair up with `positions` unchanged between them.
  void PlaceCars(const uint64_t* state) {
    positions.resize(lot.CarCount());
    for (int car = 0; car < lot.CarCount(); ++car) {
      positions[car] = packer.PositionOf(state, car);
      if (positions[car] != StatePacker::kGone) board.TryPlace(car, positions[car]);
    }
  }

  void LiftCars() {
    for (int car = 0; car < lot.CarCount(); ++car) {
      if (positions[car] != StatePacker::kGone) board.Remove(car, positions[car]);
    }
  }

  // Expands one state; returns the goal's index once the last car can leave.
  std::optional<uint32_t> Expand(uint32_t index) {
    expanded[index] = true;
    std::copy_n(table.State(index), packer.Words(), scratch.begin());
    PlaceCars(scratch.data());
    const int inLot =
        static_cast<int>(std::count_if(positions.begin(), positions.end(), [](int position) {
          return position != StatePacker::kGone;
        }));
    std::optional<uint32_t> goal;
    for (int car = 0; car < lot.CarCount() && !goal && !full; ++car) {
      if (positions[car] == StatePacker::kGone) continue;
      for (Direction direction : kDirections) {
        const SlideOutcome outcome = board.Slide(car, positions[car], direction);
        if (!outcome.Moved()) continue;
        const int sign = direction == Direction::Positive ? 1 : -1;
        packer.SetPosition(
            scratch.data(), car,
            outcome.leaves ? StatePacker::kGone : positions[car] + sign * outcome.distance);
        const uint32_t newCost = cost[index] + (outcome.leaves ? 0 : 1);
        const std::optional<uint32_t> reached =
            Reach(scratch.data(), index, EncodeFlick(car, direction), newCost);
        // The last car out: nothing queued can be cheaper than the state expanded now.
        if (outcome.leaves && inLot == 1) {
          goal = reached;
          break;
        }
        packer.SetPosition(scratch.data(), car, positions[car]);
      }
    }
    LiftCars();
    return goal;
  }

  // The parents lead from the goal to the start, so the flicks come out last first and are
  // reversed. The start's own flick code is a filler that is not read.
  std::vector<Flick> PathTo(uint32_t goal) const {
    std::vector<Flick> flicks;
    for (uint32_t at = goal; parent[at] != kNoParent; at = parent[at]) {
      flicks.push_back(DecodeFlick(flick[at]));
    }
    std::reverse(flicks.begin(), flicks.end());
    return flicks;
  }
};

Solver::Solver(const Lot& lot, SolverLimits limits) : lot_(lot), limits_(limits), packer_(lot) {}

size_t Solver::StateCapacity() const {
  const size_t perState = StateTable::BytesPerState(packer_.Words()) + kSearchBytesPerState;
  return std::min(limits_.maxStates, limits_.memoryBytes / perState);
}

std::string Solver::GaveUpReason(size_t states) const {
  const bool byMemory = StateCapacity() < limits_.maxStates;
  const std::string bound =
      byMemory
          ? "the most a search may hold in " + std::to_string(limits_.memoryBytes >> 20) + " MB"
          : "the search's limit of " + std::to_string(limits_.maxStates) + " states";
  return "gave up after " + std::to_string(states) + " states without finding a way out (" + bound +
         ")";
}

std::optional<Solution> Solver::AnswerWithoutSearch(const LotState& from) const {
  Solution solution;
  if (std::string problem = from.Problem(lot_); !problem.empty()) {
    solution.status = SolveStatus::InvalidState;
    solution.reason = problem;
    return solution;
  }
  if (from.AllLeft()) {
    solution.status = SolveStatus::Solved;
    return solution;
  }
  if (std::string trapped = TrapCheck::FindTrappedCar(lot_, from); !trapped.empty()) {
    solution.reason = trapped;
    return solution;
  }
  if (const ExitClosure exits = ExitClosure::From(lot_, from); exits.EmptiesLot()) {
    solution.status = SolveStatus::Solved;
    solution.flicks = exits.Exits();
    solution.statesExplored = solution.flicks.size() + 1;
    return solution;
  }
  return std::nullopt;
}

Solution Solver::Solve(const LotState& from) const {
  if (std::optional<Solution> answer = AnswerWithoutSearch(from)) return *answer;
  Solution solution;
  Search search(*this);
  search.Reach(packer_.Pack(from).data(), kNoParent, 0, 0);
  while (!search.frontier.empty() && !search.full) {
    const uint32_t index = search.frontier.front();
    search.frontier.pop_front();
    if (search.expanded[index]) continue;
    if (std::optional<uint32_t> goal = search.Expand(index)) {
      solution.status = SolveStatus::Solved;
      solution.flicks = search.PathTo(*goal);
      solution.statesExplored = search.table.Size();
      return solution;
    }
  }
  solution.statesExplored = search.table.Size();
  if (search.full) {
    solution.status = SolveStatus::GaveUp;
    solution.reason = GaveUpReason(solution.statesExplored);
    return solution;
  }
  solution.reason = "no sequence of flicks gets every car out (" +
                    std::to_string(solution.statesExplored) + " states tried)";
  return solution;
}

Solution Solver::FindAnyWay(const LotState& from) const {
  if (std::optional<Solution> answer = AnswerWithoutSearch(from)) return *answer;
  Solution solution = AnyWaySearch::Find(lot_, packer_, from, StateCapacity());
  if (solution.status == SolveStatus::GaveUp)
    solution.reason = GaveUpReason(solution.statesExplored);
  return solution;
}

// Runs a complete Solve on each call and keeps just the first flick.
std::optional<Flick> Solver::NextFlick(const LotState& from) const {
  const Solution solution = Solve(from);
  if (!solution.Solved() || solution.flicks.empty()) return std::nullopt;
  return solution.flicks.front();
}

}  // namespace solver
