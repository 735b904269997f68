#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Model.h"

// An 8-bit RGBA picture, rows from the top.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

// Draws a model for its build row: seen from the front left and above like the house camera
// sees it, without perspective, lit by one light, outlined, on a soft ground shadow, filling
// a square picture with a transparent background. Edges are smoothed by supersampling.
class PictureRenderer {
 public:
  explicit PictureRenderer(int size) : size_(size) {}

  Picture Render(const Model& model) const;

 private:
  int size_;
};

// Writes a picture as PNG; false (with error filled) when the file cannot be written.
bool SavePng(const Picture& picture, const std::string& path, std::string& error);
