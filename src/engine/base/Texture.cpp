#include "engine/base/Texture.h"

namespace engine {

Rgba8 Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  const size_t row = static_cast<size_t>(height - 1 - y);
  const size_t i = (row * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

Color Texture::GetPixelColor(int x, int y) const {
  const Rgba8 p = GetPixel(x, y);
  return Color(p[0], p[1], p[2], p[3]) / 255.0f;
}

}  // namespace engine
