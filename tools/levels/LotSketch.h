#pragma once

#include <vector>

#include "solver/Cell.h"
#include "solver/Lot.h"
#include "solver/LotCar.h"
#include "solver/Result.h"
#include "solver/RgbaImage.h"

namespace levels {

// A level being drawn: walls, path cells and cars on a grid, with the checks a designer
// needs (does a car fit here?). Becomes a level image, and a lot read back from that image
// exactly as the game will read it.
class LotSketch {
 public:
  LotSketch(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Contains(solver::Cell cell) const;
  solver::CellKind KindAt(solver::Cell cell) const { return kinds_[IndexOf(cell)]; }
  void SetKind(solver::Cell cell, solver::CellKind kind) { kinds_[IndexOf(cell)] = kind; }
  // Open ground with no car on it.
  bool IsFree(solver::Cell cell) const;
  int CarAt(solver::Cell cell) const { return carAt_[IndexOf(cell)]; }

  const std::vector<solver::LotCar>& Cars() const { return cars_; }
  bool Fits(const solver::LotCar& car) const;
  // Adds the car if it fits; returns whether it did.
  bool Place(const solver::LotCar& car);
  void RemoveCar(int index);

  solver::RgbaImage ToImage() const;
  solver::Result<solver::Lot> ToLot() const;

 private:
  size_t IndexOf(solver::Cell cell) const;
  void Mark(const solver::LotCar& car, int value);

  int width_;
  int height_;
  std::vector<solver::CellKind> kinds_;
  std::vector<int> carAt_;
  std::vector<solver::LotCar> cars_;
};

}  // namespace levels
