#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "game/level/LevelScan.h"
#include "game/play/CarState.h"

// Where and how a car stands, worked out from the cells of its colour. Every car is two
// cells wide, so its length is half its cell count; a car drawn over fewer than three columns
// runs along z, any other along x.
struct CarPlacement {
  // Cars stand with their centre half a unit above the ground.
  static constexpr float kHeight = 0.5f;

  // The cells of one colour, in the table's order.
  static std::vector<engine::Vec2> CellsOf(const CellColors& table, const engine::Color& color);
  // cells: the cells of one car in scan order; center: the lot's centre.
  static CarPlacement FromCells(const std::vector<engine::Vec2>& cells, engine::Vec2 center);

  // "Car/<length>x2".
  std::string TemplatePath() const;

  CarState axis = CarState::Z;
  int length = 0;
  engine::Vec3 position{0.0f};
  engine::Vec3 rotation{0.0f};  // Euler degrees: the car model's length runs along local x
};
