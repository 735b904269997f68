#pragma once

#include <vector>

#include "engine/base/Math.h"

// Orders the red cells of a level image into the pedestrian's walk: from the first end cell
// in scan order (a red cell with exactly one red neighbour) along the chain, trying the
// neighbours up, down, right, left, and taking the first red cell not yet on the path. At a
// fork the walk keeps to the first free branch; without any end cell it starts at (0, 0).
class WalkPath {
 public:
  static std::vector<engine::Vec2> Order(const std::vector<engine::Vec2>& red);

  // Appends pos to path when it is a red cell not yet on the path.
  static bool CheckPos(std::vector<engine::Vec2>& path, engine::Vec2 pos,
                       const std::vector<engine::Vec2>& red);

  // Up, down, right, left: the order in which the walk tries a cell's neighbours.
  static constexpr engine::Vec2 kSteps[4] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};

 private:
  static engine::Vec2 Start(const std::vector<engine::Vec2>& red);
  static bool Contains(const std::vector<engine::Vec2>& cells, engine::Vec2 cell);
};
