#pragma once

#include <vector>

#include "solver/Axis.h"
#include "solver/Cell.h"
#include "solver/Rgba.h"

namespace solver {

// A car as the level image draws it: two cells wide, `length` cells long, confined to its
// lane. The lane is the pair of rows (X car) or columns (Z car) starting at `lane`; its place
// along the axis is a single number, the car's smallest x (X car) or y (Z car).
struct LotCar {
  Axis axis = Axis::Z;
  int length = 2;
  int lane = 0;
  int start = 0;  // position along the axis when the level begins
  Rgba colour;

  static constexpr int kWidth = 2;

  Cell LowerLeft(int position) const;
  std::vector<Cell> Cells(int position) const;
  bool Covers(int position, Cell cell) const;
  // The cells of the car's lane from just beyond its front to the edge of an axis of `span`
  // cells, nearest first: what lies between the car and its way out.
  std::vector<Cell> CellsAhead(int position, Direction direction, int span) const;
  // Every cell the car covers at some moment of a slide of `distance` cells (clipped to an
  // axis of `span` cells): where the pedestrian must not be while it runs.
  std::vector<Cell> SweptCells(int position, Direction direction, int distance, int span) const;
};

}  // namespace solver
