#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Texture.h"

namespace engine {

// Decodes Ogg Vorbis files, mono or stereo, into interleaved float samples in [-1, 1].
//
// The Ogg pages are checked before the decoder sees them: one logical stream, every page
// inside the file with its checksum right and in sequence, the last one marked as the end. A
// damaged or cut file is refused with the page at fault rather than played as noise or cut
// short; the decoded length must also be the one the last page announces.
class VorbisDecoder {
 public:
  // Fills the clip's rate, channels and samples. False, with the reason, when the file is
  // malformed or holds more than two channels.
  static bool Decode(const std::vector<uint8_t>& bytes, AudioClip& clip, std::string& error);

  // The Ogg page checksum (CRC-32, polynomial 0x04C11DB7, unreflected) of a page whose
  // checksum field is zero, so tests can mend the pages they damage.
  static uint32_t PageChecksum(const uint8_t* page, size_t size);
};

}  // namespace engine
