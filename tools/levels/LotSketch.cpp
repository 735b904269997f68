#include "levels/LotSketch.h"

#include "solver/CarPalette.h"
#include "solver/LotDecoder.h"

namespace levels {

using solver::Cell;
using solver::CellKind;
using solver::LotCar;

LotSketch::LotSketch(int width, int height)
    : width_(width),
      height_(height),
      kinds_(static_cast<size_t>(width) * height, CellKind::Open),
      carAt_(static_cast<size_t>(width) * height, -1) {}

bool LotSketch::Contains(Cell cell) const {
  return cell.x >= 0 && cell.y >= 0 && cell.x < width_ && cell.y < height_;
}

bool LotSketch::IsFree(Cell cell) const {
  return KindAt(cell) == CellKind::Open && CarAt(cell) < 0;
}

bool LotSketch::Fits(const LotCar& car) const {
  for (const Cell& cell : car.Cells(car.start)) {
    if (!Contains(cell) || !IsFree(cell)) return false;
  }
  return true;
}

bool LotSketch::Place(const LotCar& car) {
  if (!Fits(car)) return false;
  cars_.push_back(car);
  Mark(car, static_cast<int>(cars_.size()) - 1);
  return true;
}

void LotSketch::RemoveCar(int index) {
  for (const LotCar& car : cars_) Mark(car, -1);
  cars_.erase(cars_.begin() + index);
  for (size_t i = 0; i < cars_.size(); ++i) Mark(cars_[i], static_cast<int>(i));
}

solver::RgbaImage LotSketch::ToImage() const {
  solver::RgbaImage image(width_, height_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const CellKind kind = KindAt({x, y});
      if (kind == CellKind::Wall) image.Set({x, y}, solver::Rgba::White());
      if (kind == CellKind::Walk) image.Set({x, y}, solver::Rgba::Red());
    }
  }
  for (size_t i = 0; i < cars_.size(); ++i) {
    for (const Cell& cell : cars_[i].Cells(cars_[i].start)) {
      image.Set(cell, solver::CarPalette::Colour(static_cast<int>(i)));
    }
  }
  return image;
}

solver::Result<solver::Lot> LotSketch::ToLot() const {
  return solver::LotDecoder::Decode(ToImage());
}

size_t LotSketch::IndexOf(Cell cell) const {
  return static_cast<size_t>(cell.y) * width_ + cell.x;
}

void LotSketch::Mark(const LotCar& car, int value) {
  for (const Cell& cell : car.Cells(car.start)) carAt_[IndexOf(cell)] = value;
}

}  // namespace levels
