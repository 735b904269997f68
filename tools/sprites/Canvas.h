#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "Paint.h"
#include "Shape.h"

// A picture being drawn: premultiplied RGBA pixels addressed in drawing units, so a design
// can be written once (say 100 units wide) and rendered at any pixel size. Edges are
// anti-aliased by the coverage of each pixel centre's signed distance.
class Canvas {
 public:
  Canvas(int widthPixels, int heightPixels, float unitsWide);

  int Width() const { return width_; }
  int Height() const { return height_; }
  float UnitsHigh() const { return height_ / pixelsPerUnit_; }

  void Fill(const Shape& shape, const Paint& paint, float opacity = 1.0f);
  // A blurred copy of the shape under what is drawn next: drop shadows, glows, blush.
  void Soft(const Shape& shape, Paint::Colour colour, float softness);
  // Keeps only what lies inside the shape (rounded picture corners).
  void Mask(const Shape& shape);
  // Rewrites every pixel's straight colour, keeping its opacity.
  void Recolour(const std::function<Paint::Colour(Paint::Colour)>& change);
  // Places another canvas's pixels over this one, its top-left corner at `topLeft` pixels.
  void Draw(const Canvas& other, glm::ivec2 topLeft);

  void SetPixel(int x, int y, Paint::Colour straight);
  Paint::Colour Pixel(int x, int y) const;  // straight colour

  // Writes an 8-bit RGBA PNG; false (with `error` filled) when the file cannot be written.
  bool SavePng(const std::string& path, std::string& error) const;

 private:
  glm::vec2 UnitsAt(int x, int y) const;
  void Blend(int x, int y, Paint::Colour straight, float coverage);

  int width_;
  int height_;
  float pixelsPerUnit_;
  std::vector<glm::vec4> pixels_;  // premultiplied
};
