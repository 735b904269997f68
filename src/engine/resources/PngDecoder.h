#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Texture.h"

namespace engine {

// Decodes PNG files into textures with the exact 8-bit RGBA values stored in the file: no
// gamma or colour-profile conversion and no premultiplication, because level images are read
// pixel by pixel as a colour code.
class PngDecoder {
 public:
  // Images beyond these sizes are refused before decoding, so a corrupt header cannot ask
  // for gigabytes.
  // The game's largest picture is a few hundred pixels wide; these bound a decoded image to
  // 64 MiB.
  static constexpr int kMaxSide = 4096;
  static constexpr long long kMaxPixels = 16LL * 1024 * 1024;

  // Fills the texture's size and pixels. False, with the reason, when the bytes are not a
  // PNG image that can be decoded, or when its header declares more than maxSide pixels on a
  // side: that is read from the header before anything is decoded.
  static bool Decode(const std::vector<uint8_t>& bytes, Texture& texture, std::string& error,
                     int maxSide = kMaxSide);

  // The CRC-32 that PNG chunks carry, over a chunk's type and data.
  static uint32_t Checksum(const uint8_t* data, size_t size);

 private:
  // Decodes a file whose chunk structure has been checked.
  static bool DecodeChecked(const std::vector<uint8_t>& bytes, Texture& texture, std::string& error,
                            int maxSide);
};

}  // namespace engine
