#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

using Rgba8 = std::array<uint8_t, 4>;

// A decoded image with exact 8-bit RGBA channels (no colour conversion). Pixel (x, y) counts
// x from the left and y from the BOTTOM row, as level images are read.
struct Texture {
  std::string path;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // row-major from the TOP row, as decoded
  uint32_t revision = 0;      // bumped when pixels change, so the renderer re-uploads

  // False for a texture whose file is still on its way (see Resources): nothing to draw yet.
  bool HasPixels() const { return width > 0 && height > 0; }

  Rgba8 GetPixel(int x, int y) const;
  Color GetPixelColor(int x, int y) const;
};

// A rectangle of a texture shown by user-interface images.
struct Sprite {
  std::string path;
  std::shared_ptr<Texture> texture;
  Vec4 rect{0.0f};  // x, y, width, height in texture pixels (y from the bottom)
  Vec2 pivot{0.5f, 0.5f};
  Vec4 border{0.0f};  // left, bottom, right, top: the nine-slice margins in pixels
  float pixelsPerUnit = 100.0f;

  Vec2 Size() const { return {rect.z, rect.w}; }
  // Its picture is still on its way: drawn as nothing, not as a plain rectangle.
  bool Waiting() const { return texture && !texture->HasPixels(); }
};

// Decoded sound: interleaved float samples in [-1, 1].
struct AudioClip {
  std::string path;
  std::string name;
  int sampleRate = 44100;
  int channels = 1;
  std::vector<float> samples;

  size_t FrameCount() const { return channels > 0 ? samples.size() / channels : 0; }
  float Length() const {
    return sampleRate > 0 ? static_cast<float>(FrameCount()) / sampleRate : 0.0f;
  }
};

struct TextAsset {
  std::string path;
  std::string text;
};

}  // namespace engine
