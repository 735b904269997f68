/*
 * Copies the framebuffer into memory with its rows turned over, then looks up single pixels in
 * that copy or writes it as a PNG.
 */
#include "render/ScreenCapture.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "render/Gl.h"

namespace render {

ScreenCapture ScreenCapture::Read(glm::ivec2 size) {
  ScreenCapture capture;
  capture.size = size;
  const size_t row = static_cast<size_t>(size.x) * 4;
  std::vector<uint8_t> bottomUp(row * size.y);
  // Makes GL pack the rows without padding, as the row arithmetic assumes, whatever alignment was
  // set before.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  capture.rgba.resize(bottomUp.size());
  for (int y = 0; y < size.y; ++y)
    std::copy_n(bottomUp.data() + (size.y - 1 - y) * row, row, capture.rgba.data() + y * row);
  for (size_t i = 3; i < capture.rgba.size(); i += 4) capture.rgba[i] = 255;  // opaque screen
  return capture;
}

glm::u8vec4 ScreenCapture::At(int x, int y) const {
  // Turns y back into a row from the top: with a height of 10, y = 0 reads row 9. The caller keeps
  // x and y inside size.
  const size_t at = (static_cast<size_t>(size.y - 1 - y) * size.x + x) * 4;
  return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

bool ScreenCapture::WritePng(const std::string& path, std::string& error) const {
  // Cleared first so that a code left by an earlier call is not reported as the reason.
  errno = 0;
  if (!stbi_write_png(path.c_str(), size.x, size.y, 4, rgba.data(), size.x * 4)) {
    error = "cannot write the screenshot '" + path + "'" +
            (errno ? std::string(": ") + std::strerror(errno) : std::string());
    return false;
  }
  return true;
}

}  // namespace render
