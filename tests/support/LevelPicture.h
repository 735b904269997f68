#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Texture.h"

// The colour of one cell of a level image drawn as characters: '.' black (empty), '#' white
// (railing or obstacle), '*' red (the pedestrian's path), any other character a car cell with
// a colour of its own, never black, white or the path's red.
inline engine::Rgba8 CellColour(char c) {
  if (c == '.') return {0, 0, 0, 255};
  if (c == '#') return {255, 255, 255, 255};
  if (c == '*') return {255, 0, 0, 255};
  const int k = static_cast<unsigned char>(c);
  return {static_cast<uint8_t>(40 + (k * 53) % 200), static_cast<uint8_t>(60 + (k * 97) % 180),
          static_cast<uint8_t>(30 + (k * 149) % 210), 255};
}

// A level image drawn as rows of characters, top row first (see CellColour). Built in memory,
// so a test shows its lot where it is used.
inline std::shared_ptr<engine::Texture> LevelPicture(const std::vector<std::string>& rows) {
  auto texture = std::make_shared<engine::Texture>();
  texture->path = "test picture";
  texture->height = static_cast<int>(rows.size());
  texture->width = rows.empty() ? 0 : static_cast<int>(rows.front().size());
  for (const std::string& row : rows) {
    for (char c : row) {
      const engine::Rgba8 pixel = CellColour(c);
      texture->rgba.insert(texture->rgba.end(), pixel.begin(), pixel.end());
    }
  }
  return texture;
}
