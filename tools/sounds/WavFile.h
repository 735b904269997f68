#pragma once

#include <string>

#include "Wave.h"

// Writes a wave as a 16-bit PCM mono WAV file at the wave's rate.
class WavFile {
 public:
  // False, with `error` naming the file, when it cannot be written completely.
  static bool Write(const std::string& path, const Wave& wave, std::string& error);
};
