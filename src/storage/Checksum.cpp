/*
 * XORs each byte in before multiplying; empty input returns the starting constant.
 */
#include "storage/Checksum.h"

std::uint64_t Checksum::Fnv1a(std::span<const std::uint8_t> bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (std::uint8_t byte : bytes) hash = (hash ^ byte) * 0x100000001b3ull;
  return hash;
}
