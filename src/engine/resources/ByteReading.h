#pragma once

#include <cstdint>
#include <string>
#include <utility>

// What the file readers of the resources share: little-endian integers from a byte buffer
// (RIFF and Ogg store them so), and the one way a reader reports why it refused a file.
namespace engine {

// The highest sample rate a sound file may claim; a larger one is a damaged header.
inline constexpr uint32_t kMaxSampleRate = 768000;

inline uint16_t ReadU16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

inline uint32_t ReadU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

inline uint64_t ReadU64(const uint8_t* p) {
  return static_cast<uint64_t>(ReadU32(p)) | (static_cast<uint64_t>(ReadU32(p + 4)) << 32);
}

// Sets error to message and returns false, for `return Fail(error, "...")`.
inline bool Fail(std::string& error, std::string message) {
  error = std::move(message);
  return false;
}

}  // namespace engine
