/*
 * Looks for a car that is barred in both directions along its axis. Barrier answers for one car
 * and one direction: first it asks WallAhead, then it asks itself about the cars IsAhead reports
 * further along. Answers are remembered per direction and car, so each is worked out once for the
 * whole scan.
 */
#include "solver/TrapCheck.h"

#include <cstdlib>

namespace solver {

namespace {

int Slot(Direction direction) {
  return direction == Direction::Positive ? 0 : 1;
}

std::string Name(const Lot& lot, int car) {
  return "car " + std::to_string(car) + " (colour " + lot.Car(car).colour.Hex() + ")";
}

}  // namespace

TrapCheck::TrapCheck(const Lot& lot, const LotState& state) : lot_(lot), state_(state) {
  for (int slot = 0; slot < 2; ++slot) {
    memo_[slot].assign(lot.CarCount(), {});
    known_[slot].assign(lot.CarCount(), false);
  }
}

std::string TrapCheck::FindTrappedCar(const Lot& lot, const LotState& state) {
  TrapCheck check(lot, state);
  for (int car = 0; car < lot.CarCount(); ++car) {
    if (state.left[car]) continue;
    const std::string ahead = check.Barrier(car, Direction::Positive);
    // One open direction is enough to clear the car, so the other is then not examined.
    if (ahead.empty()) continue;
    const std::string behind = check.Barrier(car, Direction::Negative);
    if (behind.empty()) continue;
    return Name(lot, car) + " can never leave: " + ahead + " on one side and " + behind +
           " on the other";
  }
  return {};
}

// The recursion ends because each step moves to a car strictly further along in the same
// direction. With cars at 2, 5 and 9 in one lane and a wall beyond 9, asking about 2 in the
// Positive direction asks about 5, which asks about 9, and all three come out barred.
std::string TrapCheck::Barrier(int car, Direction direction) {
  const int slot = Slot(direction);
  if (known_[slot][car]) return memo_[slot][car];
  std::string barrier = WallAhead(car, direction);
  for (int other = 0; barrier.empty() && other < lot_.CarCount(); ++other) {
    if (!IsAhead(car, other, direction)) continue;
    // Names just the nearest link found and drops that car's own reason, so messages do not grow
    // along a chain.
    if (!Barrier(other, direction).empty()) barrier = Name(lot_, other) + ", itself stuck,";
  }
  known_[slot][car] = true;
  memo_[slot][car] = barrier;
  return barrier;
}

std::string TrapCheck::WallAhead(int car, Direction direction) const {
  for (const Cell& cell :
       lot_.Car(car).CellsAhead(state_.positions[car], direction, lot_.Span(car))) {
    if (lot_.IsWall(cell)) {
      return "a wall at (" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")";
    }
  }
  return {};
}

// Cars on the same axis whose lanes share a row (or column) keep their order for ever.
bool TrapCheck::IsAhead(int car, int other, Direction direction) const {
  // A car that has left bars nobody, and its stored position means nothing.
  if (other == car || state_.left[other]) return false;
  const LotCar& a = lot_.Car(car);
  const LotCar& b = lot_.Car(other);
  if (a.axis != b.axis || std::abs(a.lane - b.lane) >= LotCar::kWidth) return false;
  const bool positive = direction == Direction::Positive;
  return positive ? state_.positions[other] > state_.positions[car]
                  : state_.positions[other] < state_.positions[car];
}

}  // namespace solver
