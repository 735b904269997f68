#include "levels/WalkPlacer.h"

#include <algorithm>

#include "solver/LotState.h"
#include "solver/WalkSafety.h"

namespace levels {

using solver::Cell;

namespace {

constexpr int kTries = 300;

bool Holds(const std::vector<Cell>& cells, Cell cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

std::vector<Cell> Neighbours(Cell cell) {
  return {{cell.x, cell.y + 1}, {cell.x, cell.y - 1}, {cell.x + 1, cell.y}, {cell.x - 1, cell.y}};
}

}  // namespace

std::optional<std::vector<Cell>> WalkPlacer::Place(LotSketch& sketch, const solver::Lot& lot,
                                                   const std::vector<solver::Flick>& solution,
                                                   int cells) {
  for (int attempt = 0; attempt < kTries; ++attempt) {
    std::optional<std::vector<Cell>> chain = RandomChain(sketch, cells);
    if (!chain) continue;
    solver::Lot walked = lot;
    walked.SetWalkPath(*chain);
    if (!solver::WalkSafety::Problem(walked, solver::LotState::Start(lot), solution).empty()) {
      continue;
    }
    for (const Cell& cell : *chain) sketch.SetKind(cell, solver::CellKind::Walk);
    return chain;
  }
  return std::nullopt;
}

// A self-avoiding walk that never runs beside itself, so the red cells read back as one
// open chain: each new cell touches only the cell before it.
std::optional<std::vector<Cell>> WalkPlacer::RandomChain(const LotSketch& sketch, int cells) {
  const Cell start{random_.Range(1, sketch.Width() - 1), random_.Range(1, sketch.Height() - 1)};
  if (!sketch.IsFree(start)) return std::nullopt;
  std::vector<Cell> chain{start};
  while (static_cast<int>(chain.size()) < cells) {
    std::vector<Cell> options;
    for (const Cell& next : Neighbours(chain.back())) {
      if (Extends(sketch, chain, next)) options.push_back(next);
    }
    if (options.empty()) return std::nullopt;
    chain.push_back(options[random_.Range(0, static_cast<int>(options.size()))]);
  }
  return chain;
}

bool WalkPlacer::Extends(const LotSketch& sketch, const std::vector<Cell>& chain, Cell next) const {
  if (!sketch.Contains(next) || !sketch.IsFree(next) || Holds(chain, next)) return false;
  for (const Cell& around : Neighbours(next)) {
    if (around != chain.back() && Holds(chain, around)) return false;
  }
  return true;
}

}  // namespace levels
