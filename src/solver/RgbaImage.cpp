/*
 * Converts pictures between PNG bytes and pixels stored bottom row first, leaving the format work
 * to stb. LoadPng reads the file and hands its bytes to DecodePng, which checks signature, bit
 * depth and size before it decodes any pixels. DecodePng and SavePng both flip the rows, so a
 * picture saved and loaded again keeps its orientation. Failed checks and failed stb calls come
 * back as messages.
 */
#include "solver/RgbaImage.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "storage/InputFile.h"

namespace solver {

namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

bool HasPngSignature(const std::vector<unsigned char>& bytes) {
  return bytes.size() >= sizeof kPngSignature &&
         std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) == 0;
}

}  // namespace

// Negative sides become 0, giving an image with no pixels; pixels_ is declared after the sides, so
// it is sized from the clamped values.
RgbaImage::RgbaImage(int width, int height, Rgba fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * height_, fill) {}

Result<RgbaImage> RgbaImage::LoadPng(const std::string& path, int maxSide) {
  auto bytes = InputFile::Read(path, kMaxFileBytes, "a picture");
  if (!bytes) return Result<RgbaImage>::Fail(bytes.error);
  auto image = DecodePng(*bytes.value, maxSide);
  if (!image) return Result<RgbaImage>::Fail(path + ": " + image.error());
  return image;
}

Result<RgbaImage> RgbaImage::DecodePng(const std::vector<unsigned char>& bytes, int maxSide) {
  if (bytes.empty()) return Result<RgbaImage>::Fail("the file is empty");
  if (!HasPngSignature(bytes)) return Result<RgbaImage>::Fail("not a PNG image");
  // stb takes the length as an int, so a larger size is capped rather than wrapping to a negative
  // one.
  const int size = static_cast<int>(std::min<size_t>(bytes.size(), INT32_MAX));
  if (stbi_is_16_bit_from_memory(bytes.data(), size)) {
    return Result<RgbaImage>::Fail("16-bit PNG; level images need exact 8-bit channels");
  }
  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(bytes.data(), size, &width, &height, &channels)) {
    return Result<RgbaImage>::Fail(std::string("cannot decode the PNG: ") + stbi_failure_reason());
  }
  if (width > maxSide || height > maxSide) {
    return Result<RgbaImage>::Fail("the image is " + std::to_string(width) + " x " +
                                   std::to_string(height) + " pixels, larger than " +
                                   std::to_string(maxSide) + " on a side");
  }
  // The final 4 asks for four channels whatever the file holds, so the loop below can step 4 bytes
  // per pixel; a file without transparency gets alpha 255.
  unsigned char* data = stbi_load_from_memory(bytes.data(), size, &width, &height, &channels, 4);
  if (data == nullptr) {
    return Result<RgbaImage>::Fail(std::string("cannot decode the PNG: ") + stbi_failure_reason());
  }
  RgbaImage image(width, height);
  for (int row = 0; row < height; ++row) {
    for (int x = 0; x < width; ++x) {
      const unsigned char* p = data + (static_cast<size_t>(row) * width + x) * 4;
      // PNG row 0 is the top: in an image 3 high it lands on y = 2, and row 2 on y = 0.
      image.Set({x, height - 1 - row}, Rgba{p[0], p[1], p[2], p[3]});
    }
  }
  stbi_image_free(data);
  return Result<RgbaImage>::Ok(std::move(image));
}

std::string RgbaImage::SavePng(const std::string& path) const {
  if (width_ == 0 || height_ == 0) return path + ": cannot write an empty image";
  std::vector<unsigned char> rows(pixels_.size() * 4);
  for (int row = 0; row < height_; ++row) {
    for (int x = 0; x < width_; ++x) {
      const Rgba c = At({x, height_ - 1 - row});
      unsigned char* p = rows.data() + (static_cast<size_t>(row) * width_ + x) * 4;
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
      p[3] = c.a;
    }
  }
  // The last argument is the number of bytes from one row to the next; rows has no padding.
  if (!stbi_write_png(path.c_str(), width_, height_, 4, rows.data(), width_ * 4)) {
    return path + ": cannot write the PNG";
  }
  return {};
}

bool RgbaImage::Contains(Cell cell) const {
  return cell.x >= 0 && cell.y >= 0 && cell.x < width_ && cell.y < height_;
}

// Unchecked, like Set: the cell must satisfy Contains.
Rgba RgbaImage::At(Cell cell) const {
  return pixels_[IndexOf(cell)];
}

void RgbaImage::Set(Cell cell, Rgba colour) {
  pixels_[IndexOf(cell)] = colour;
}

// With width 5, cell (2, 3) is at 3 * 5 + 2 = 17.
size_t RgbaImage::IndexOf(Cell cell) const {
  return static_cast<size_t>(cell.y) * width_ + cell.x;
}

}  // namespace solver
