#pragma once

#include <optional>
#include <vector>

#include "solver/Cell.h"
#include "solver/LotCar.h"

namespace solver {

enum class CellKind : uint8_t {
  Open,  // black: free ground
  Wall,  // white: a fence on the border, an obstacle inside; never moves
  Walk,  // red: the pedestrian's path; free for sliding, she waits for cars
};

// The fixed part of a level: its size, the walls, the pedestrian's path and the cars as they
// stand at the start. Cars are numbered by colour index, the order the game builds them in.
class Lot {
 public:
  Lot(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Contains(Cell cell) const;
  CellKind KindAt(Cell cell) const;
  void SetKind(Cell cell, CellKind kind);
  bool IsWall(Cell cell) const { return KindAt(cell) == CellKind::Wall; }

  const std::vector<LotCar>& Cars() const { return cars_; }
  int CarCount() const { return static_cast<int>(cars_.size()); }
  const LotCar& Car(int index) const { return cars_[index]; }
  void AddCar(const LotCar& car) { cars_.push_back(car); }

  // The pedestrian's cells from one end of her walk to the other; empty when she is absent.
  const std::vector<Cell>& WalkPath() const { return walkPath_; }
  void SetWalkPath(std::vector<Cell> path) { walkPath_ = std::move(path); }

  // Cells along the car's axis: the width for an X car, the height for a Z car.
  int Span(int car) const;
  // The car's position along its axis when its lower-left cell is `lowerLeft`, or nothing when
  // that cell is off the car's lane or puts it outside the lot.
  std::optional<int> PositionOf(int car, Cell lowerLeft) const;
  // The car's position when the centre of its cells stands at image point (x, y), the way the
  // game places a car at the mean of its cells: the nearest whole position, or nothing when
  // the point is more than half a cell off the car's lane or its lot. For reading where the
  // cars of a running level are.
  std::optional<int> PositionAt(int car, double x, double y) const;

 private:
  int width_;
  int height_;
  std::vector<CellKind> kinds_;
  std::vector<LotCar> cars_;
  std::vector<Cell> walkPath_;
};

}  // namespace solver
