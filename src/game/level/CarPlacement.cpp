#include "game/level/CarPlacement.h"

#include <algorithm>

std::vector<engine::Vec2> CarPlacement::CellsOf(const CellColors& table,
                                                const engine::Color& color) {
  std::vector<engine::Vec2> cells;
  for (const auto& [cell, cellColor] : table)
    if (cellColor == color) cells.push_back(cell);
  return cells;
}

CarPlacement CarPlacement::FromCells(const std::vector<engine::Vec2>& cells, engine::Vec2 center) {
  CarPlacement placement;
  if (cells.empty()) return placement;
  engine::Vec2 sum(0.0f);
  std::vector<float> columns;
  for (const engine::Vec2& cell : cells) {
    sum += cell;
    if (std::find(columns.begin(), columns.end(), cell.x) == columns.end())
      columns.push_back(cell.x);
  }
  placement.axis = columns.size() < 3 ? CarState::Z : CarState::X;
  placement.length = static_cast<int>(cells.size()) / 2;
  const engine::Vec2 mean = sum / static_cast<float>(cells.size());
  placement.position = {mean.x - center.x, kHeight, mean.y - center.y};
  placement.rotation = {0.0f, placement.axis == CarState::Z ? 90.0f : 0.0f, 0.0f};
  return placement;
}

std::string CarPlacement::TemplatePath() const {
  return "Car/" + std::to_string(length) + "x2";
}
