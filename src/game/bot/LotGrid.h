#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "solver/Cell.h"
#include "solver/LotCar.h"

// The cells of a running lot and where they stand in the world. A lot of columns 0..xMax and
// rows 0..yMax is centred on the origin, one cell per unit: cell (x, y) stands at world
// (x - xMax / 2, z = y - yMax / 2), and a car at the mean of its cells.
class LotGrid {
 public:
  LotGrid(float xMax, float yMax) : center_(xMax * 0.5f, yMax * 0.5f) {}

  // Where a car of the lot stands on the grid, and how far its body is from that place.
  struct CarPlace {
    int position = 0;  // along its axis, as solver::LotCar counts it
    float offset = 0;  // world units between the body and that grid place
  };

  engine::Vec3 CellCentre(solver::Cell cell) const;
  solver::Cell CellAt(const engine::Vec3& world) const;
  // The grid place nearest the car's body, or nothing when the body is off its lane by more
  // than half a cell (it was turned, thrown or has left the lot).
  std::optional<CarPlace> PlaceOf(const solver::LotCar& car, const engine::Vec3& world) const;
  // Every cell a car's body covers part of, standing where it is now; cells beyond the
  // lot's edge included.
  static std::vector<solver::Cell> Footprint(const solver::LotCar& car, engine::Vec2 lowerLeft);
  // The car's lower-left corner cell as a fractional cell position, from its world position.
  engine::Vec2 LowerLeftAt(const solver::LotCar& car, const engine::Vec3& world) const;

 private:
  engine::Vec2 center_;
};
