#pragma once

#include <string>
#include <vector>

namespace solver {

class Lot;

// Where the cars stand at one moment: each car's position along its axis (see LotCar) and
// whether it has left the lot. A car that has left has no position that matters.
struct LotState {
  std::vector<int> positions;
  std::vector<bool> left;

  static LotState Start(const Lot& lot);

  // Same cars in the lot at the same places (where a gone car was does not matter).
  bool SameAs(const LotState& other) const;
  int CarsInLot() const;
  bool AllLeft() const { return CarsInLot() == 0; }
  // Empty when the state fits the lot: one entry per car, every car on its lane inside the
  // lot, on no wall and on no other car. Otherwise says what is wrong.
  std::string Problem(const Lot& lot) const;
};

}  // namespace solver
