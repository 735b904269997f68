#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Appends little-endian fields of a message to a byte buffer.
class NrbfOutput {
 public:
  explicit NrbfOutput(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

  void Byte(std::uint8_t value) { bytes_.push_back(value); }
  void Int32(std::int32_t value) { Fixed(static_cast<std::uint32_t>(value), 4); }
  void Fixed(std::uint64_t value, int size) {
    std::size_t at = bytes_.size();
    bytes_.resize(at + static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i)
      bytes_[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
  }
  void Raw(std::string_view text) { bytes_.insert(bytes_.end(), text.begin(), text.end()); }
  // The UTF-8 length as a 7-bit encoded integer, then the bytes.
  void LengthPrefixedString(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    while (length >= 0x80) {
      Byte(static_cast<std::uint8_t>(length | 0x80));
      length >>= 7;
    }
    Byte(static_cast<std::uint8_t>(length));
    Raw(text);
  }

 private:
  std::vector<std::uint8_t>& bytes_;
};
