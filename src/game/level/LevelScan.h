#pragma once

#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Texture.h"

// Every non-black cell of a level image with its colour, in scan order. The order is part of
// the game: it decides the colour index of every car and where the pedestrian starts.
using CellColors = std::vector<std::pair<engine::Vec2, engine::Color>>;

// Reads a level image into the tables the builders work from. The image is read column by
// column from the rightmost to the leftmost, each column from the bottom up: black is an
// empty cell, white a railing or obstacle, red the pedestrian's path, and every other colour
// (transparent black included) a car.
class LevelScan {
 public:
  static LevelScan Read(const engine::Texture& image);

  // The largest x and y of the given cells, as a lot spanning columns 0..x and rows 0..y.
  static engine::Vec2 Extent(const std::vector<engine::Vec2>& cells);

  CellColors cells;
  std::vector<engine::Color> carColors;   // distinct, in order of first appearance
  std::vector<engine::Vec3> railingList;  // white cells as (x, y, 0)
  std::vector<engine::Vec2> womanList;    // red cells

 private:
  void Add(int x, int y, const engine::Rgba8& pixel);
  void NoteCarColor(const engine::Color& color);
};
