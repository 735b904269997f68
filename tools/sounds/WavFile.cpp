/*
 * Assembles a complete WAV image in memory, a 44-byte header followed by the samples, and writes
 * it in one call. The Put helpers append to the same buffer, so the order of calls is the file's
 * layout.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace {

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  // Lowest byte first, as RIFF requires, whatever the machine's own byte order.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
  out.insert(out.end(), tag, tag + 4);
}

}  // namespace

bool WavFile::Write(const std::string& path, const Wave& wave, std::string& error) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(wave.Size() * 2);
  std::vector<std::uint8_t> bytes;
  bytes.reserve(44 + dataBytes);
  PutTag(bytes, "RIFF");
  // The RIFF size leaves out the tag and the size field itself: 44 - 8 = 36.
  PutU32(bytes, 36 + dataBytes);
  PutTag(bytes, "WAVE");
  PutTag(bytes, "fmt ");
  PutU32(bytes, 16);
  PutU16(bytes, 1);  // PCM
  PutU16(bytes, 1);  // mono
  PutU32(bytes, Wave::kRate);
  PutU32(bytes, Wave::kRate * 2);
  PutU16(bytes, 2);
  PutU16(bytes, 16);
  PutTag(bytes, "data");
  PutU32(bytes, dataBytes);
  for (float s : wave.Samples()) {
    // Clamping first prevents wraparound in the 16-bit cast; 1.5 becomes 32767.
    long value = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    PutU16(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(value)));
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // A failed open also leaves the stream in a failed state, so it is reported here.
  if (!file) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}
