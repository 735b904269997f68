#include "solver/Lot.h"

#include <algorithm>
#include <cmath>

namespace solver {

Lot::Lot(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      kinds_(static_cast<size_t>(width_) * height_, CellKind::Open) {}

bool Lot::Contains(Cell cell) const {
  return cell.x >= 0 && cell.y >= 0 && cell.x < width_ && cell.y < height_;
}

CellKind Lot::KindAt(Cell cell) const {
  return kinds_[static_cast<size_t>(cell.y) * width_ + cell.x];
}

void Lot::SetKind(Cell cell, CellKind kind) {
  kinds_[static_cast<size_t>(cell.y) * width_ + cell.x] = kind;
}

int Lot::Span(int car) const {
  return cars_[car].axis == Axis::X ? width_ : height_;
}

std::optional<int> Lot::PositionOf(int car, Cell lowerLeft) const {
  const LotCar& lotCar = cars_[car];
  const int across = lotCar.axis == Axis::X ? lowerLeft.y : lowerLeft.x;
  const int along = lotCar.axis == Axis::X ? lowerLeft.x : lowerLeft.y;
  if (across != lotCar.lane) return std::nullopt;
  if (along < 0 || along + lotCar.length > Span(car)) return std::nullopt;
  return along;
}

std::optional<int> Lot::PositionAt(int car, double x, double y) const {
  const LotCar& lotCar = cars_[car];
  const double across = lotCar.axis == Axis::X ? y : x;
  const double along = lotCar.axis == Axis::X ? x : y;
  const double laneCentre = lotCar.lane + (LotCar::kWidth - 1) / 2.0;
  if (std::abs(across - laneCentre) > 0.5) return std::nullopt;
  const double lowest = along - (lotCar.length - 1) / 2.0;
  const int position = static_cast<int>(std::lround(lowest));
  if (std::abs(lowest - position) > 0.5) return std::nullopt;
  if (position < 0 || position + lotCar.length > Span(car)) return std::nullopt;
  return position;
}

}  // namespace solver
