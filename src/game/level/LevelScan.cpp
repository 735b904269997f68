#include "game/level/LevelScan.h"

#include <algorithm>

namespace {

constexpr engine::Rgba8 kBlack{0, 0, 0, 255};
constexpr engine::Rgba8 kWhite{255, 255, 255, 255};
constexpr engine::Rgba8 kRed{255, 0, 0, 255};

engine::Color ToColor(const engine::Rgba8& pixel) {
  return engine::Color(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.0f;
}

}  // namespace

LevelScan LevelScan::Read(const engine::Texture& image) {
  LevelScan scan;
  for (int x = image.width - 1; x >= 0; --x)
    for (int y = 0; y < image.height; ++y) scan.Add(x, y, image.GetPixel(x, y));
  return scan;
}

void LevelScan::Add(int x, int y, const engine::Rgba8& pixel) {
  if (pixel == kBlack) return;
  const engine::Vec2 cell(static_cast<float>(x), static_cast<float>(y));
  const engine::Color color = ToColor(pixel);
  if (pixel == kWhite)
    railingList.emplace_back(cell.x, cell.y, 0.0f);
  else if (pixel == kRed)
    womanList.push_back(cell);
  else
    NoteCarColor(color);
  cells.emplace_back(cell, color);
}

void LevelScan::NoteCarColor(const engine::Color& color) {
  // Colours come from 8-bit channels through one conversion, so equal pixels give equal
  // floats and the comparison is exact.
  if (std::find(carColors.begin(), carColors.end(), color) == carColors.end())
    carColors.push_back(color);
}

engine::Vec2 LevelScan::Extent(const std::vector<engine::Vec2>& cells) {
  engine::Vec2 extent(0.0f);
  for (const engine::Vec2& cell : cells) extent = glm::max(extent, cell);
  return extent;
}
