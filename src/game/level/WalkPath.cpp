#include "game/level/WalkPath.h"

#include <algorithm>

bool WalkPath::Contains(const std::vector<engine::Vec2>& cells, engine::Vec2 cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

bool WalkPath::CheckPos(std::vector<engine::Vec2>& path, engine::Vec2 pos,
                        const std::vector<engine::Vec2>& red) {
  if (Contains(path, pos) || !Contains(red, pos)) return false;
  path.push_back(pos);
  return true;
}

engine::Vec2 WalkPath::Start(const std::vector<engine::Vec2>& red) {
  for (const engine::Vec2& cell : red) {
    int redNeighbours = 0;
    for (const engine::Vec2& step : kSteps)
      if (Contains(red, cell + step)) ++redNeighbours;
    if (redNeighbours == 1) return cell;
  }
  return engine::Vec2(0.0f);
}

std::vector<engine::Vec2> WalkPath::Order(const std::vector<engine::Vec2>& red) {
  if (red.empty()) return {};
  std::vector<engine::Vec2> path{Start(red)};
  engine::Vec2 current = path.front();
  for (size_t i = 0; i < red.size(); ++i) {
    for (const engine::Vec2& step : kSteps) {
      if (CheckPos(path, current + step, red)) {
        current = path.back();
        break;
      }
    }
  }
  return path;
}
