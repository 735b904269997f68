#pragma once

#include <cstdint>
#include <vector>

#include "solver/Axis.h"
#include "solver/Cell.h"
#include "solver/Lot.h"

namespace solver {

// How a flick ends: the car moved `distance` cells and either stopped in the lot or crossed
// its edge and left.
struct SlideOutcome {
  int distance = 0;
  bool leaves = false;

  bool Moved() const { return distance > 0 || leaves; }
};

// The lot's cells with what stands on them at one moment: walls and the cars still in the
// lot. Answers how far a flick slides.
class Board {
 public:
  // A flick launches a car this many cells; if nothing stops it and it has not reached the
  // edge by then, it comes to rest there.
  static constexpr int kMaxSlideCells = 15;
  static constexpr int16_t kFree = -1;
  static constexpr int16_t kWall = -2;

  explicit Board(const Lot& lot);

  const Lot& GetLot() const { return lot_; }
  int16_t OccupantAt(Cell cell) const;
  bool IsFree(Cell cell) const { return OccupantAt(cell) == kFree; }

  // False (and nothing placed) when one of the car's cells is outside the lot or taken.
  bool TryPlace(int car, int position);
  void Remove(int car, int position);

  SlideOutcome Slide(int car, int position, Direction direction) const;

 private:
  size_t IndexOf(Cell cell) const;
  bool LineIsFree(const LotCar& car, int along) const;

  const Lot& lot_;
  std::vector<int16_t> occupants_;
};

}  // namespace solver
