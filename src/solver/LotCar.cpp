#include "solver/LotCar.h"

#include <algorithm>

namespace solver {

Cell LotCar::LowerLeft(int position) const {
  return axis == Axis::X ? Cell{position, lane} : Cell{lane, position};
}

std::vector<Cell> LotCar::Cells(int position) const {
  std::vector<Cell> cells;
  cells.reserve(static_cast<size_t>(length) * kWidth);
  const Cell origin = LowerLeft(position);
  const int columns = axis == Axis::X ? length : kWidth;
  const int rows = axis == Axis::X ? kWidth : length;
  for (int dx = 0; dx < columns; ++dx) {
    for (int dy = 0; dy < rows; ++dy) cells.push_back({origin.x + dx, origin.y + dy});
  }
  return cells;
}

bool LotCar::Covers(int position, Cell cell) const {
  const int along = axis == Axis::X ? cell.x : cell.y;
  const int across = axis == Axis::X ? cell.y : cell.x;
  return along >= position && along < position + length && across >= lane && across < lane + kWidth;
}

std::vector<Cell> LotCar::CellsAhead(int position, Direction direction, int span) const {
  const bool positive = direction == Direction::Positive;
  const int step = positive ? 1 : -1;
  std::vector<Cell> cells;
  for (int along = positive ? position + length : position - 1; along >= 0 && along < span;
       along += step) {
    for (int across = lane; across < lane + kWidth; ++across) {
      cells.push_back(axis == Axis::X ? Cell{along, across} : Cell{across, along});
    }
  }
  return cells;
}

std::vector<Cell> LotCar::SweptCells(int position, Direction direction, int distance,
                                     int span) const {
  int first = position;
  int last = position + length - 1;
  if (direction == Direction::Positive) {
    last += distance;
  } else {
    first -= distance;
  }
  first = std::max(first, 0);
  last = std::min(last, span - 1);
  std::vector<Cell> cells;
  for (int along = first; along <= last; ++along) {
    for (int across = lane; across < lane + kWidth; ++across) {
      cells.push_back(axis == Axis::X ? Cell{along, across} : Cell{across, along});
    }
  }
  return cells;
}

}  // namespace solver
