#include "game/core/NrbfInput.h"

void NrbfInput::FailAt(std::size_t offset, const std::string& message) {
  if (Failed()) return;
  error_ = "at byte " + std::to_string(offset) + ": " + message;
}

bool NrbfInput::NeedFailed(std::size_t size, const char* what) {
  if (Failed()) return false;
  if (Remaining() == 0) {
    Fail(std::string("the data ends before ") + what);
  } else {
    Fail("the data ends after " + std::to_string(Remaining()) + " of the " + std::to_string(size) +
         " bytes of " + what);
  }
  return false;
}

bool NrbfInput::CheckRoom(std::int64_t count, std::size_t itemSize, const char* what) {
  if (Failed()) return false;
  if (count < 0) {
    Fail(std::string(what) + " is negative (" + std::to_string(count) + ")");
    return false;
  }
  if (static_cast<std::uint64_t>(count) <= Remaining() / itemSize) return true;
  Fail(std::string(what) + " is " + std::to_string(count) + " but the data ends " +
       std::to_string(Remaining()) + " byte(s) later");
  return false;
}

std::int32_t NrbfInput::VarLength(const char* what) {
  // Seven bits per byte, low bits first, at most five bytes for a 31-bit length.
  std::uint32_t value = 0;
  for (int shift = 0; shift < 35; shift += 7) {
    std::uint8_t byte = Byte(what);
    if (Failed()) return 0;
    if (shift == 28 && byte > 0x07) {
      Fail(std::string("the length of ") + what + " does not fit in 31 bits");
      return 0;
    }
    value |= static_cast<std::uint32_t>(byte & 0x7f) << shift;
    if ((byte & 0x80) == 0) return static_cast<std::int32_t>(value);
  }
  Fail(std::string("the length of ") + what + " runs over five bytes");
  return 0;
}

std::string NrbfInput::LengthPrefixedString(const char* what) {
  std::int32_t length = VarLength(what);
  if (!CheckRoom(length, 1, what)) return {};
  if (length > maxString_) {
    Fail(std::string(what) + " is " + std::to_string(length) +
         " bytes, longer than any saved string");
    return {};
  }
  std::string text(reinterpret_cast<const char*>(bytes_.data() + offset_),
                   static_cast<std::size_t>(length));
  offset_ += static_cast<std::size_t>(length);
  return text;
}

std::uint64_t NrbfInput::Utf8Char(const char* what) {
  if (!Need(1, what)) return 0;
  std::uint8_t lead = bytes_[offset_];
  std::size_t size = lead < 0x80           ? 1
                     : (lead >> 5) == 0x06 ? 2
                     : (lead >> 4) == 0x0e ? 3
                     : (lead >> 3) == 0x1e ? 4
                                           : 0;
  if (size == 0) {
    Fail(std::string(what) + " starts with byte " + std::to_string(lead) +
         ", which cannot begin a UTF-8 character");
    return 0;
  }
  return Fixed(static_cast<int>(size), what);
}
