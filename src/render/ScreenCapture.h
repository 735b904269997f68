#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace render {

// The pixels of the bound framebuffer, read back after drawing.
struct ScreenCapture {
  glm::ivec2 size{0};
  std::vector<uint8_t> rgba;  // rows from the TOP, as image files store them

  static ScreenCapture Read(glm::ivec2 size);
  // The pixel at (x, y) counted from the bottom left, as the screen counts.
  glm::u8vec4 At(int x, int y) const;
  // Writes a PNG; false with the reason in error when the file cannot be written.
  bool WritePng(const std::string& path, std::string& error) const;
};

}  // namespace render
