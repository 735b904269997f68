#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "solver/Cell.h"
#include "solver/Result.h"
#include "solver/Rgba.h"

namespace solver {

// An image with exact 8-bit channels, addressed the way level images are read: x from the
// left, y from the BOTTOM. A PNG stores its top row first, so PNG row r is y = height-1-r.
class RgbaImage {
 public:
  RgbaImage(int width, int height, Rgba fill = Rgba::Black());

  // Only 8-bit PNGs are accepted: any other format could change colours on the way in
  // (lossy compression, 16-bit channels rounded down), and a car's colour is its identity.
  // Level images are one pixel per cell; anything this large is not one.
  static constexpr int kMaxSide = 4096;
  // The game reads no picture file larger than this; a level image is a few hundred bytes.
  static constexpr std::uintmax_t kMaxFileBytes = 16u << 20;
  // An image whose header declares more than maxSide pixels on a side is refused before it is
  // decoded.
  static Result<RgbaImage> LoadPng(const std::string& path, int maxSide = kMaxSide);
  static Result<RgbaImage> DecodePng(const std::vector<unsigned char>& bytes,
                                     int maxSide = kMaxSide);

  // Returns an error message naming the path, or an empty string on success.
  std::string SavePng(const std::string& path) const;

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Contains(Cell cell) const;
  Rgba At(Cell cell) const;
  void Set(Cell cell, Rgba colour);

 private:
  size_t IndexOf(Cell cell) const;

  int width_;
  int height_;
  std::vector<Rgba> pixels_;  // bottom row first
};

}  // namespace solver
