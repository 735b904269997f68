#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Texture.h"

namespace engine {

// Decodes RIFF/WAVE files of 16-bit integer PCM or 32-bit float samples, mono or stereo,
// into interleaved float samples in [-1, 1]. Every size in the file is checked against the
// bytes that are really there: a malformed or truncated file is refused, never read past.
class WavDecoder {
 public:
  // Fills the clip's rate, channels and samples. False, with the reason, when the file is
  // malformed or holds another sample format.
  static bool Decode(const std::vector<uint8_t>& bytes, AudioClip& clip, std::string& error);
};

}  // namespace engine
