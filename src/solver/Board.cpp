#include "solver/Board.h"

namespace solver {

Board::Board(const Lot& lot)
    : lot_(lot), occupants_(static_cast<size_t>(lot.Width()) * lot.Height(), kFree) {
  for (int y = 0; y < lot.Height(); ++y) {
    for (int x = 0; x < lot.Width(); ++x) {
      if (lot.IsWall({x, y})) occupants_[IndexOf({x, y})] = kWall;
    }
  }
}

int16_t Board::OccupantAt(Cell cell) const {
  return occupants_[IndexOf(cell)];
}

bool Board::TryPlace(int car, int position) {
  const std::vector<Cell> cells = lot_.Car(car).Cells(position);
  for (const Cell& cell : cells) {
    if (!lot_.Contains(cell) || !IsFree(cell)) return false;
  }
  for (const Cell& cell : cells) occupants_[IndexOf(cell)] = static_cast<int16_t>(car);
  return true;
}

void Board::Remove(int car, int position) {
  for (const Cell& cell : lot_.Car(car).Cells(position)) {
    if (lot_.Contains(cell) && OccupantAt(cell) == car) occupants_[IndexOf(cell)] = kFree;
  }
}

SlideOutcome Board::Slide(int car, int position, Direction direction) const {
  const LotCar& lotCar = lot_.Car(car);
  const int span = lot_.Span(car);
  const bool positive = direction == Direction::Positive;
  // The line of two cells just beyond the car's front, stepped one cell per move.
  const int front = positive ? position + lotCar.length - 1 : position;
  const int step = positive ? 1 : -1;
  for (int moved = 1; moved <= kMaxSlideCells; ++moved) {
    const int along = front + step * moved;
    if (along < 0 || along >= span) return {moved, true};
    if (!LineIsFree(lotCar, along)) return {moved - 1, false};
  }
  return {kMaxSlideCells, false};
}

size_t Board::IndexOf(Cell cell) const {
  return static_cast<size_t>(cell.y) * lot_.Width() + cell.x;
}

bool Board::LineIsFree(const LotCar& car, int along) const {
  for (int across = car.lane; across < car.lane + LotCar::kWidth; ++across) {
    const Cell cell = car.axis == Axis::X ? Cell{along, across} : Cell{across, along};
    if (!IsFree(cell)) return false;
  }
  return true;
}

}  // namespace solver
