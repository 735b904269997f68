/*
 * Rasterises distance shapes into a float buffer of premultiplied colour. Fill, Soft and Draw work
 * out a straight colour and a coverage for a pixel and pass them to Blend, which lays them over
 * what is stored, so call order is paint order. Recolour, Draw and SavePng read back through
 * Pixel, which divides the alpha out again. Draw clips to the canvas, while Blend, SetPixel and
 * Pixel index directly and need coordinates in range.
 */
#include "Canvas.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/vec2.hpp>

namespace {

// The edges must differ, since their gap is the divisor.
float SmoothStep(float edge0, float edge1, float x) {
  float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

std::uint8_t ToByte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

// The width alone sets the scale: 200 pixels for 100 units gives 2 pixels per unit, in both
// directions.
Canvas::Canvas(int widthPixels, int heightPixels, float unitsWide)
    : width_(widthPixels),
      height_(heightPixels),
      pixelsPerUnit_(widthPixels / unitsWide),
      pixels_(static_cast<size_t>(widthPixels) * heightPixels, glm::vec4(0.0f)) {}

glm::vec2 Canvas::UnitsAt(int x, int y) const {
  return glm::vec2(x + 0.5f, y + 0.5f) / pixelsPerUnit_;
}

void Canvas::Blend(int x, int y, Paint::Colour straight, float coverage) {
  float alpha = straight.a * coverage;
  if (alpha <= 0.0f) return;
  glm::vec4& dst = pixels_[static_cast<size_t>(y) * width_ + x];
  glm::vec4 src(straight.r * alpha, straight.g * alpha, straight.b * alpha, alpha);
  // Half-opaque white over opaque black stores 0.5 + 0 * 0.5 = 0.5 in colour and 0.5 + 1 * 0.5 = 1
  // in alpha.
  dst = src + dst * (1.0f - alpha);
}

void Canvas::Fill(const Shape& shape, const Paint& paint, float opacity) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      glm::vec2 p = UnitsAt(x, y);
      // The distance is turned into pixels, so the edge ramp is one pixel wide at any scale. At 2
      // pixels per unit, a point 0.1 units outside gets 0.5 - 0.2 = 0.3.
      float coverage = std::clamp(0.5f - shape(p) * pixelsPerUnit_, 0.0f, 1.0f);
      if (coverage > 0.0f) Blend(x, y, paint(p), coverage * opacity);
    }
  }
}

void Canvas::Soft(const Shape& shape, Paint::Colour colour, float softness) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      // Coverage falls from full at `softness` units inside the edge to none as far outside, so
      // softness must be above zero.
      float coverage = 1.0f - SmoothStep(-softness, softness, shape(UnitsAt(x, y)));
      if (coverage > 0.0f) Blend(x, y, colour, coverage);
    }
  }
}

void Canvas::Mask(const Shape& shape) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      float coverage = std::clamp(0.5f - shape(UnitsAt(x, y)) * pixelsPerUnit_, 0.0f, 1.0f);
      // Scaling the four premultiplied channels together fades the pixel without shifting its
      // straight colour.
      pixels_[static_cast<size_t>(y) * width_ + x] *= coverage;
    }
  }
}

void Canvas::Recolour(const std::function<Paint::Colour(Paint::Colour)>& change) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      Paint::Colour straight = Pixel(x, y);
      if (straight.a <= 0.0f) continue;
      Paint::Colour changed = change(straight);
      // Whatever alpha the callback returns is dropped here.
      changed.a = straight.a;
      pixels_[static_cast<size_t>(y) * width_ + x] =
          glm::vec4(changed.r * changed.a, changed.g * changed.a, changed.b * changed.a, changed.a);
    }
  }
}

void Canvas::Draw(const Canvas& other, glm::ivec2 topLeft) {
  for (int y = 0; y < other.height_; ++y) {
    for (int x = 0; x < other.width_; ++x) {
      int tx = topLeft.x + x;
      int ty = topLeft.y + y;
      if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
      Blend(tx, ty, other.Pixel(x, y), 1.0f);
    }
  }
}

void Canvas::SetPixel(int x, int y, Paint::Colour straight) {
  float a = std::clamp(straight.a, 0.0f, 1.0f);
  pixels_[static_cast<size_t>(y) * width_ + x] =
      glm::vec4(straight.r * a, straight.g * a, straight.b * a, a);
}

Paint::Colour Canvas::Pixel(int x, int y) const {
  glm::vec4 p = pixels_[static_cast<size_t>(y) * width_ + x];
  if (p.a <= 0.0f) return glm::vec4(0.0f);
  return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

bool Canvas::SavePng(const std::string& path, std::string& error) const {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(pixels_.size() * 4);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      Paint::Colour c = Pixel(x, y);
      std::uint8_t alpha = ToByte(c.a);
      // Fully transparent pixels are written as transparent black so that equal pictures
      // always give equal bytes and compress well.
      if (alpha == 0) c = glm::vec4(0.0f);
      bytes.insert(bytes.end(), {ToByte(c.r), ToByte(c.g), ToByte(c.b), alpha});
    }
  }
  if (stbi_write_png(path.c_str(), width_, height_, 4, bytes.data(), width_ * 4) == 0) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}
