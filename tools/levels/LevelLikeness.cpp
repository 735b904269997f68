#include "levels/LevelLikeness.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "solver/LotState.h"

namespace levels {

namespace {

// The eight symmetries of a rectangle, as what they do to a step (dx, dy); a cell maps the
// same way about the lot's centre.
constexpr int kSymmetries = 8;

struct Step {
  int dx;
  int dy;
};

Step Map(int symmetry, Step s) {
  const Step turned = symmetry < 4 ? s : Step{s.dy, s.dx};
  return {symmetry & 1 ? -turned.dx : turned.dx, symmetry & 2 ? -turned.dy : turned.dy};
}

solver::Cell MapCell(int symmetry, solver::Cell c, int width, int height) {
  const bool turned = symmetry >= 4;
  const solver::Cell t = turned ? solver::Cell{c.y, c.x} : c;
  const int w = turned ? height : width;
  const int h = turned ? width : height;
  return {symmetry & 1 ? w - 1 - t.x : t.x, symmetry & 2 ? h - 1 - t.y : t.y};
}

Step StepOf(const solver::LotCar& car, solver::Direction direction) {
  const int sign = direction == solver::Direction::Positive ? 1 : -1;
  return car.axis == solver::Axis::X ? Step{sign, 0} : Step{0, sign};
}

char CompassOf(Step s) {
  if (s.dx > 0) return 'E';
  if (s.dx < 0) return 'W';
  return s.dy > 0 ? 'N' : 'S';
}

// Per cell: '.' open, '#' wall, '*' path, or the number of the car standing there, + 1.
std::vector<int> StartGrid(const solver::Lot& lot) {
  std::vector<int> grid(lot.Width() * lot.Height(), 0);
  for (int y = 0; y < lot.Height(); ++y)
    for (int x = 0; x < lot.Width(); ++x) {
      const solver::CellKind kind = lot.KindAt({x, y});
      grid[y * lot.Width() + x] = kind == solver::CellKind::Wall   ? -1
                                  : kind == solver::CellKind::Walk ? -2
                                                                   : 0;
    }
  for (int car = 0; car < lot.CarCount(); ++car)
    for (solver::Cell cell : lot.Car(car).Cells(lot.Car(car).start))
      if (lot.Contains(cell)) grid[cell.y * lot.Width() + cell.x] = car + 1;
  return grid;
}

std::string LayoutUnder(int symmetry, const solver::Lot& lot, const std::vector<int>& grid) {
  const bool turned = symmetry >= 4;
  const int w = turned ? lot.Height() : lot.Width();
  const int h = turned ? lot.Width() : lot.Height();
  std::vector<int> mapped(w * h, 0);
  for (int y = 0; y < lot.Height(); ++y)
    for (int x = 0; x < lot.Width(); ++x) {
      const solver::Cell to = MapCell(symmetry, {x, y}, lot.Width(), lot.Height());
      mapped[to.y * w + to.x] = grid[y * lot.Width() + x];
    }
  // Cars are named by where they first appear, so colours do not matter.
  std::map<int, char> names;
  std::string key = std::to_string(w) + "x" + std::to_string(h) + ":";
  for (int value : mapped) {
    if (value == -1) {
      key += '#';
    } else if (value == -2) {
      key += '*';
    } else if (value == 0) {
      key += '.';
    } else {
      auto [it, added] = names.emplace(value, static_cast<char>('A' + names.size()));
      key += it->second;
    }
  }
  return key;
}

// What stands first in the way of the flick at the start: the turn in the solution of the car
// there, 'W' for a fence, '-' for nothing.
std::string FirstInTheWay(const solver::Lot& lot, const std::vector<int>& grid,
                          const std::vector<int>& turnOf, const solver::Flick& flick) {
  const solver::LotCar& car = lot.Car(flick.car);
  for (solver::Cell cell : car.CellsAhead(car.start, flick.direction, lot.Span(flick.car))) {
    const int value = grid[cell.y * lot.Width() + cell.x];
    if (value == -1) return "W";
    if (value > 0 && value - 1 != flick.car) return std::to_string(turnOf[value - 1]);
  }
  return "-";
}

}  // namespace

std::string LevelLikeness::Layout(const solver::Lot& lot) {
  const std::vector<int> grid = StartGrid(lot);
  std::string smallest;
  for (int symmetry = 0; symmetry < kSymmetries; ++symmetry) {
    std::string key = LayoutUnder(symmetry, lot, grid);
    if (smallest.empty() || key < smallest) smallest = std::move(key);
  }
  return smallest;
}

std::string LevelLikeness::Solution(const solver::Lot& lot, const solver::Solution& solution) {
  if (!solution.Solved()) return {};
  const std::vector<int> grid = StartGrid(lot);
  // Each car by the turn of its first flick.
  std::vector<int> turnOf(lot.CarCount(), -1);
  int turns = 0;
  for (const solver::Flick& flick : solution.flicks)
    if (turnOf[flick.car] < 0) turnOf[flick.car] = turns++;
  std::vector<std::string> ways;
  for (const solver::Flick& flick : solution.flicks)
    ways.push_back(std::to_string(turnOf[flick.car]) + FirstInTheWay(lot, grid, turnOf, flick));
  std::string smallest;
  for (int symmetry = 0; symmetry < kSymmetries; ++symmetry) {
    std::string key = std::to_string(lot.CarCount()) + ":";
    for (size_t i = 0; i < solution.flicks.size(); ++i) {
      const solver::Flick& flick = solution.flicks[i];
      key += CompassOf(Map(symmetry, StepOf(lot.Car(flick.car), flick.direction)));
      key += ways[i] + " ";
    }
    if (smallest.empty() || key < smallest) smallest = std::move(key);
  }
  return smallest;
}

std::vector<std::string> LevelLikeness::Keys(const solver::Lot& lot,
                                             const solver::Solution& solution) {
  return {"layout " + Layout(lot), "solution " + Solution(lot, solution)};
}

}  // namespace levels
