/*
 * Turns an unordered set of red cells into a walk in two passes. Trace first counts each cell's
 * red neighbours, which rules out lone cells and forks and finds an end to start from. Follow then
 * steps from that end to unvisited neighbours, and comparing its length with the input reveals
 * separate pieces.
 */
#include "solver/WalkPathTracer.h"

#include <algorithm>
#include <array>
#include <string>

namespace solver {

namespace {

bool Holds(const std::vector<Cell>& cells, Cell cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

std::string Describe(Cell cell) {
  return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")";
}

// The order in which the game tries a cell's neighbours when it follows the path.
std::array<Cell, 4> NeighboursOf(Cell cell) {
  return {Cell{cell.x, cell.y + 1}, Cell{cell.x, cell.y - 1}, Cell{cell.x + 1, cell.y},
          Cell{cell.x - 1, cell.y}};
}

}  // namespace

Result<std::vector<Cell>> WalkPathTracer::Trace(const std::vector<Cell>& red) {
  using PathResult = Result<std::vector<Cell>>;
  if (red.empty()) return PathResult::Ok({});
  if (red.size() == 1) {
    return PathResult::Fail("a single red cell " + Describe(red[0]) +
                            ": the pedestrian needs a path of at least two cells");
  }
  // Points into `red`, and the first cell with a single neighbour wins, so the order of the input
  // decides which end the walk starts from.
  const Cell* firstEnd = nullptr;
  for (const Cell& cell : red) {
    const int neighbours = RedNeighbours(red, cell);
    if (neighbours == 0) {
      return PathResult::Fail("red cell " + Describe(cell) + " touches no other red cell");
    }
    if (neighbours > 2) {
      return PathResult::Fail("the red path forks at " + Describe(cell));
    }
    if (neighbours == 1 && firstEnd == nullptr) firstEnd = &cell;
  }
  // At this point each cell has exactly two red neighbours, so there is no end to start from.
  if (firstEnd == nullptr) {
    return PathResult::Fail("the red cells form a ring; the pedestrian's path needs two ends");
  }
  std::vector<Cell> path = Follow(red, *firstEnd);
  // The neighbour counts alone cannot show this: a chain of 3 cells apart from a 2 x 2 block
  // passes them, since each block cell has two neighbours, but Follow returns 3 of 7.
  if (path.size() != red.size()) {
    return PathResult::Fail("the red cells form more than one piece; the path from " +
                            Describe(path.front()) + " reaches only " +
                            std::to_string(path.size()) + " of " + std::to_string(red.size()));
  }
  return PathResult::Ok(std::move(path));
}

int WalkPathTracer::RedNeighbours(const std::vector<Cell>& red, Cell cell) {
  int count = 0;
  for (const Cell& next : NeighboursOf(cell)) count += Holds(red, next) ? 1 : 0;
  return count;
}

std::vector<Cell> WalkPathTracer::Follow(const std::vector<Cell>& red, Cell start) {
  std::vector<Cell> path{start};
  Cell current = start;
  for (size_t step = 1; step < red.size(); ++step) {
    bool advanced = false;
    for (const Cell& next : NeighboursOf(current)) {
      // Leaving out visited cells stops the walk from turning back. After Trace's checks at most
      // one candidate is left at each step, so the order of neighbours does not affect the result.
      if (Holds(red, next) && !Holds(path, next)) {
        path.push_back(next);
        current = next;
        advanced = true;
        break;
      }
    }
    if (!advanced) break;
  }
  return path;
}

}  // namespace solver
