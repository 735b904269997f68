#pragma once

#include <cstdint>
#include <span>

// The save layer's one checksum: FNV-1a over 64 bits. It guards against torn or altered
// files, not against anyone who means harm, and is cheap enough to run on every save.
class Checksum {
 public:
  static std::uint64_t Fnv1a(std::span<const std::uint8_t> bytes);
};
