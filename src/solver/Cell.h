#pragma once

namespace solver {

// A cell of the lot: x counted from the image's left edge, y from its bottom edge.
struct Cell {
  int x = 0;
  int y = 0;

  friend bool operator==(const Cell&, const Cell&) = default;
};

}  // namespace solver
