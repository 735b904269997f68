#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// A bounds-checked little-endian cursor over the bytes of a message. The first failure is kept
// with the offset where it happened; after it every read returns zero, so a parser can check once
// per record instead of after every field.
class NrbfInput {
 public:
  // Strings longer than maxString bytes are refused as errors.
  explicit NrbfInput(std::span<const std::uint8_t> bytes, std::int32_t maxString = INT32_MAX)
      : bytes_(bytes), maxString_(maxString) {}

  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }
  std::size_t Offset() const { return offset_; }
  std::size_t Remaining() const { return bytes_.size() - offset_; }

  std::uint8_t Byte(const char* what) { return Need(1, what) ? bytes_[offset_++] : 0; }
  std::int32_t Int32(const char* what) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(Fixed(4, what)));
  }
  // A fixed-size value of 1 to 8 bytes as a little-endian number.
  std::uint64_t Fixed(int size, const char* what) {
    auto count = static_cast<std::size_t>(size);
    if (!Need(count, what)) return 0;
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
      value |= static_cast<std::uint64_t>(bytes_[offset_ + i]) << (8 * i);
    }
    offset_ += count;
    return value;
  }
  // A string whose UTF-8 length comes first as a 7-bit encoded integer.
  std::string LengthPrefixedString(const char* what);
  // One UTF-8 encoded character: its bytes, first byte lowest.
  std::uint64_t Utf8Char(const char* what);

  // Records a failure at the current offset unless an earlier one is already recorded.
  void Fail(const std::string& message) { FailAt(offset_, message); }
  // The same for a failure about the byte just read.
  void FailAtLastByte(const std::string& message) {
    FailAt(offset_ > 0 ? offset_ - 1 : 0, message);
  }
  // Fails unless `count` items of at least `itemSize` bytes each can still follow.
  bool CheckRoom(std::int64_t count, std::size_t itemSize, const char* what);

 private:
  void FailAt(std::size_t offset, const std::string& message);
  bool Need(std::size_t size, const char* what) {
    return error_.empty() && Remaining() >= size ? true : NeedFailed(size, what);
  }
  bool NeedFailed(std::size_t size, const char* what);
  std::int32_t VarLength(const char* what);

  std::span<const std::uint8_t> bytes_;
  std::int32_t maxString_;
  std::size_t offset_ = 0;
  std::string error_;
};
