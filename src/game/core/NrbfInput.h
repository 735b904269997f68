#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// A bounds-checked little-endian cursor over the bytes of a message. The first failure is kept
// with the offset where it happened; after it every read returns zero, so a parser can check once
// per record instead of after every field.
class NrbfInput {
 public:
  explicit NrbfInput(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }
  std::size_t Offset() const { return offset_; }
  std::size_t Remaining() const { return bytes_.size() - offset_; }

  std::uint8_t Byte(const char* what);
  std::int32_t Int32(const char* what);
  // A fixed-size value of 1 to 8 bytes as a little-endian number.
  std::uint64_t Fixed(int size, const char* what);
  // A string whose UTF-8 length comes first as a 7-bit encoded integer.
  std::string LengthPrefixedString(const char* what);
  // One UTF-8 encoded character, kept as its bytes.
  std::string Utf8Char(const char* what);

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
  bool Need(std::size_t size, const char* what);
  std::int32_t VarLength(const char* what);

  std::span<const std::uint8_t> bytes_;
  std::size_t offset_ = 0;
  std::string error_;
};
