/*
 * Builds each picture in memory as a square of four-byte pixels, then has stb encode it into a
 * string of PNG bytes. Bays and Concrete both start from the same position-based speckle. Bays
 * then lays paint over it, and Png turns either buffer into the returned bytes. No state is kept
 * between calls.
 */
#include "GroundTextures.h"

#include <stb/stb_image_write.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int kSize = 64;

// Four bytes in this order with no padding, which lets the pixel buffer be passed to Png as plain
// RGBA bytes.
struct Pixel {
  uint8_t r, g, b, a;
};

void Put(std::vector<Pixel>& image, int x, int y, Pixel p) {
  image[y * kSize + x] = p;
}

// A fixed hash, so the speckle is the same on every run.
uint8_t Speckle(int x, int y) {
  // Unsigned arithmetic wraps on overflow by definition, so the large multipliers are well
  // defined.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  // The top byte modulo 9 gives a step from 0 to 8.
  return static_cast<uint8_t>((h >> 24) % 9);
}

}  // namespace

std::string GroundTextures::Png(int width, int height, const unsigned char* rgba) {
  std::string bytes;
  stbi_write_png_to_func(
      [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), size);
      },
      &bytes, width, height, 4, rgba, width * 4);
  return bytes;
}

std::string GroundTextures::Bays() {
  std::vector<Pixel> image(kSize * kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const uint8_t grey = static_cast<uint8_t>(112 + Speckle(x, y));
      Put(image, x, y, {grey, grey, static_cast<uint8_t>(grey + 4), 255});
    }
  // Painted after the speckle, so the lines replace it.
  const Pixel paint{246, 246, 240, 255};
  for (int x = 0; x < kSize; ++x)
    for (int y = 0; y < 3; ++y) Put(image, x, y, paint);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < 3; ++x) Put(image, x, y, paint);
  return Png(kSize, kSize, reinterpret_cast<const unsigned char*>(image.data()));
}

std::string GroundTextures::Concrete() {
  std::vector<Pixel> image(kSize * kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // Grey runs from 150 to 166 and blue reaches 169, so the casts lose nothing.
      const uint8_t grey = static_cast<uint8_t>(150 + Speckle(x, y) * 2);
      Put(image, x, y, {grey, grey, static_cast<uint8_t>(grey + 3), 255});
    }
  return Png(kSize, kSize, reinterpret_cast<const unsigned char*>(image.data()));
}
