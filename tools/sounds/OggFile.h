#pragma once

#include <string>

#include "Wave.h"

// Writes a wave as a mono Ogg Vorbis file at the wave's rate, through the Vorbis encoder of
// vorbis-tools (oggenc, installed by scripts/setup). The same wave and serial number give the
// same bytes, so regenerating leaves unchanged sounds unchanged.
class OggFile {
 public:
  // False, with `error` naming the file and the cause, when it cannot be written completely.
  static bool Write(const std::string& path, const Wave& wave, unsigned serial, std::string& error);
};
