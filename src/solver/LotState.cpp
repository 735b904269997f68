#include "solver/LotState.h"

#include <algorithm>

#include "solver/Board.h"
#include "solver/Lot.h"

namespace solver {

LotState LotState::Start(const Lot& lot) {
  LotState state;
  for (const LotCar& car : lot.Cars()) state.positions.push_back(car.start);
  state.left.assign(lot.Cars().size(), false);
  return state;
}

bool LotState::SameAs(const LotState& other) const {
  if (left != other.left || positions.size() != other.positions.size()) return false;
  for (size_t car = 0; car < positions.size(); ++car) {
    if (!left[car] && positions[car] != other.positions[car]) return false;
  }
  return true;
}

int LotState::CarsInLot() const {
  return static_cast<int>(std::count(left.begin(), left.end(), false));
}

std::string LotState::Problem(const Lot& lot) const {
  const size_t cars = lot.Cars().size();
  if (positions.size() != cars || left.size() != cars) {
    return "the state lists " + std::to_string(positions.size()) + " positions and " +
           std::to_string(left.size()) + " left flags for a lot of " + std::to_string(cars) +
           " cars";
  }
  Board board(lot);
  for (size_t car = 0; car < cars; ++car) {
    if (left[car]) continue;
    const int position = positions[car];
    const int index = static_cast<int>(car);
    if (position < 0 || position + lot.Car(index).length > lot.Span(index)) {
      return "car " + std::to_string(car) + " at position " + std::to_string(position) +
             " is outside the lot";
    }
    if (!board.TryPlace(index, position)) {
      return "car " + std::to_string(car) + " at position " + std::to_string(position) +
             " overlaps a wall or another car";
    }
  }
  return {};
}

}  // namespace solver
