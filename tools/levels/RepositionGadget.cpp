#include "levels/RepositionGadget.h"

#include <algorithm>
#include <map>

namespace levels {

using solver::Axis;
using solver::Cell;
using solver::CellKind;
using solver::LotCar;

namespace {

constexpr int kVariants = 2;
constexpr int kOrientations = 8;
constexpr int kTries = 200;

// The cells of each car of a drawing, and its fence cells, in the drawing's own frame
// (y counted from the bottom row).
struct Parts {
  std::map<char, std::vector<Cell>> cars;
  std::vector<Cell> walls;
};

Parts Read(const std::vector<std::string>& drawing) {
  Parts parts;
  const int height = static_cast<int>(drawing.size());
  for (int row = 0; row < height; ++row) {
    for (int x = 0; x < static_cast<int>(drawing[row].size()); ++x) {
      const char c = drawing[row][x];
      const Cell cell{x, height - 1 - row};
      if (c == '#') parts.walls.push_back(cell);
      if (c != '#' && c != '.') parts.cars[c].push_back(cell);
    }
  }
  return parts;
}

LotCar CarCovering(const std::vector<Cell>& cells) {
  int minX = cells[0].x, maxX = minX, minY = cells[0].y, maxY = minY;
  for (const Cell& cell : cells) {
    minX = std::min(minX, cell.x);
    maxX = std::max(maxX, cell.x);
    minY = std::min(minY, cell.y);
    maxY = std::max(maxY, cell.y);
  }
  LotCar car;
  const bool alongY = maxX - minX + 1 == LotCar::kWidth;
  car.axis = alongY ? Axis::Z : Axis::X;
  car.length = alongY ? maxY - minY + 1 : maxX - minX + 1;
  car.lane = alongY ? minX : minY;
  car.start = alongY ? minY : minX;
  return car;
}

}  // namespace

std::vector<std::string> RepositionGadget::Drawing(int variant) {
  if (variant == 0) {
    // X moves up under S to let Y by.
    return {"....##..", "#SSSQQ..", "#SSSQQ..", "....QQ..", "........",
            "..XXYYY#", "..XXYYY#", "........", "..##...."};
  }
  // X moves down onto its fence to let Y by.
  return {"....##..", "#SSSQQ..", "#SSSQQ..", "..XXYYY#",
          "..XXYYY#", "........", "........", "..##...."};
}

Cell RepositionGadget::Turn(Cell cell, int orientation, int width, int height) {
  if (orientation & 1) cell.x = width - 1 - cell.x;
  if (orientation & 2) cell.y = height - 1 - cell.y;
  if (orientation & 4) std::swap(cell.x, cell.y);
  return cell;
}

bool RepositionGadget::Embed(LotSketch& sketch, engine::Random& random) {
  for (int attempt = 0; attempt < kTries; ++attempt) {
    const std::vector<std::string> drawing = Drawing(random.Range(0, kVariants));
    const int orientation = random.Range(0, kOrientations);
    const bool swapped = orientation & 4;
    const int width = static_cast<int>(swapped ? drawing.size() : drawing[0].size());
    const int height = static_cast<int>(swapped ? drawing[0].size() : drawing.size());
    if (width > sketch.Width() || height > sketch.Height()) continue;
    const Cell offset{random.Range(0, sketch.Width() - width + 1),
                      random.Range(0, sketch.Height() - height + 1)};
    if (TryEmbed(sketch, drawing, orientation, offset)) return true;
  }
  return false;
}

bool RepositionGadget::TryEmbed(LotSketch& sketch, const std::vector<std::string>& drawing,
                                int orientation, Cell offset) {
  const Parts parts = Read(drawing);
  const int width = static_cast<int>(drawing[0].size());
  const int height = static_cast<int>(drawing.size());
  const auto place = [&](Cell cell) {
    const Cell turned = Turn(cell, orientation, width, height);
    return Cell{turned.x + offset.x, turned.y + offset.y};
  };
  std::vector<Cell> walls;
  for (const Cell& wall : parts.walls) {
    const Cell at = place(wall);
    if (sketch.KindAt(at) != CellKind::Wall && !sketch.IsFree(at)) return false;
    walls.push_back(at);
  }
  std::vector<LotCar> cars;
  for (const auto& [name, cells] : parts.cars) {
    std::vector<Cell> turned;
    for (const Cell& cell : cells) turned.push_back(place(cell));
    cars.push_back(CarCovering(turned));
    for (const Cell& cell : turned) {
      if (!sketch.IsFree(cell)) return false;
    }
  }
  for (const Cell& wall : walls) sketch.SetKind(wall, CellKind::Wall);
  for (const LotCar& car : cars) sketch.Place(car);
  return true;
}

}  // namespace levels
