/*
 * Checks PNG decoding on a 2 x 2 image whose bytes are then edited by hand. Chunk builds a chunk
 * with a correct checksum and InsertAt splices it in, so a refusal comes from the chunk's place or
 * content and not from a bad checksum. ErrorOf expects a refusal and returns its reason for
 * comparison.
 */
#include <gtest/gtest.h>

#include "AssetFolder.h"
#include "engine/resources/PngDecoder.h"

namespace engine {
namespace {

// Two rows, top first. Decoded textures count y from the bottom, so the first pixel is found at
// (0, 1).
const std::vector<Rgba8> kPixels = {{1, 2, 3, 4}, {0, 0, 0, 0}, {255, 0, 0, 255}, {9, 8, 7, 6}};

std::vector<uint8_t> Chunk(const char* type, const std::vector<uint8_t>& data) {
  std::vector<uint8_t> chunk;
  auto put32 = [&](uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) chunk.push_back(static_cast<uint8_t>(v >> shift));
  };
  put32(static_cast<uint32_t>(data.size()));
  for (int i = 0; i < 4; ++i) chunk.push_back(static_cast<uint8_t>(type[i]));
  chunk.insert(chunk.end(), data.begin(), data.end());
  // Skips the 4 length bytes, which the checksum does not cover.
  put32(PngDecoder::Checksum(chunk.data() + 4, data.size() + 4));
  return chunk;
}

std::vector<uint8_t> InsertAt(std::vector<uint8_t> bytes, size_t at,
                              const std::vector<uint8_t>& more) {
  bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), more.begin(), more.end());
  return bytes;
}

std::string ErrorOf(const std::vector<uint8_t>& bytes) {
  Texture texture;
  std::string error;
  // ASSERT needs a function returning void, so a wrong success is recorded here and the caller
  // goes on.
  EXPECT_FALSE(PngDecoder::Decode(bytes, texture, error));
  return error;
}

// The chunk is 25 bytes long: 4 for the length, 4 for the type, 13 of data and 4 for the checksum.
constexpr size_t kAfterHeader = 8 + 25;  // the signature, then the 13-byte IHDR chunk

TEST(PngDecoder, HarmlessExtrasDecodeToTheSamePixels) {
  const std::vector<uint8_t> valid = testing::EncodePng(2, 2, kPixels);
  const std::vector<std::pair<const char*, std::vector<uint8_t>>> cases = {
      {"as written", valid},
      {"empty image data chunk first", InsertAt(valid, kAfterHeader, Chunk("IDAT", {}))},
      {"text chunk", InsertAt(valid, kAfterHeader, Chunk("tEXt", {'a', 0, 'b'}))},
      {"bytes after the end", InsertAt(valid, valid.size(), {1, 2, 3})},
  };
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    Texture texture;
    std::string error;
    ASSERT_TRUE(PngDecoder::Decode(bytes, texture, error)) << error;
    EXPECT_EQ(texture.GetPixel(0, 1), kPixels[0]);
    EXPECT_EQ(texture.GetPixel(1, 1), kPixels[1]);
    EXPECT_EQ(texture.GetPixel(0, 0), kPixels[2]);
    EXPECT_EQ(texture.GetPixel(1, 0), kPixels[3]);
  }
}

TEST(PngDecoder, DamagedFilesAreRefusedWithTheReason) {
  const std::vector<uint8_t> valid = testing::EncodePng(2, 2, kPixels);
  std::vector<uint8_t> flipped = valid;
  // The chunk's data starts 8 bytes in, so this changes its third byte while the stored checksum
  // stays as it was.
  flipped[kAfterHeader + 10] ^= 0x40;  // inside the image data
  std::vector<uint8_t> huge = valid;
  // 10000 x 10000: within what the decoder itself takes, but not a picture this game uses.
  const std::vector<uint8_t> wide = {0, 0, 0x27, 0x10, 0, 0, 0x27, 0x10, 8, 6, 0, 0, 0};
  const std::vector<uint8_t> header = Chunk("IHDR", wide);
  // The new header is as long as the old one and has its own valid checksum, so only the size is
  // wrong: 0x2710 is 10000.
  std::copy(header.begin(), header.end(), huge.begin() + 8);
  const std::vector<std::pair<std::vector<uint8_t>, std::string>> cases = {
      {flipped, "checksum mismatch in chunk 'IDAT'"},
      {InsertAt(valid, 8, Chunk("tEXt", {'a'})), "IHDR must be the first chunk"},
      {InsertAt(valid, kAfterHeader, Chunk("IHDR", {1})), "IHDR must be the first chunk"},
      {huge, "image of 10000 x 10000 pixels is larger than allowed"},
      {std::vector<uint8_t>(valid.begin(), valid.begin() + 8), "no IEND chunk"},
      {Chunk("IHDR", {}), "not a PNG file"},
  };
  for (const auto& [bytes, reason] : cases) {
    SCOPED_TRACE(reason);
    const std::string error = ErrorOf(bytes);
    EXPECT_NE(error.find(reason), std::string::npos) << error;
  }
}

TEST(PngDecoder, EveryShortenedFileIsRefused) {
  const std::vector<uint8_t> valid = testing::EncodePng(2, 2, kPixels);
  // Runs from the empty file to one lacking just its last byte, which belongs to the checksum of
  // IEND.
  for (size_t size = 0; size < valid.size(); ++size) {
    SCOPED_TRACE(size);
    EXPECT_FALSE(ErrorOf(std::vector<uint8_t>(valid.begin(), valid.begin() + size)).empty());
  }
}

}  // namespace
}  // namespace engine
