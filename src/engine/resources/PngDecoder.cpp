#include "engine/resources/PngDecoder.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>

namespace engine {
namespace {

constexpr std::array<uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool HasPngSignature(const std::vector<uint8_t>& bytes) {
  return bytes.size() >= kPngSignature.size() &&
         std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin());
}

uint32_t ReadBigEndian32(const uint8_t* p) {
  return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
         (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]);
}

std::string ChunkName(const uint8_t* type) {
  std::string name;
  for (int i = 0; i < 4; ++i)
    name += (type[i] >= 0x20 && type[i] < 0x7F) ? static_cast<char>(type[i]) : '?';
  return name;
}

// Walks the chunks: each must lie inside the file and match its checksum, IHDR first and
// IEND last. The decoder checks none of this, and a level image that is silently damaged
// would build a different level. Notes whether an empty image-data chunk is present.
std::string CheckChunks(const std::vector<uint8_t>& bytes, bool& emptyData) {
  size_t pos = kPngSignature.size();
  for (bool first = true;; first = false) {
    if (bytes.size() - pos < 12)
      return "truncated at byte " + std::to_string(pos) + " (no IEND chunk)";
    const uint32_t length = ReadBigEndian32(bytes.data() + pos);
    const uint8_t* type = bytes.data() + pos + 4;
    if (length > bytes.size() - pos - 12)
      return "chunk '" + ChunkName(type) + "' of " + std::to_string(length) + " bytes at byte " +
             std::to_string(pos) + " runs past the end of the file";
    if (PngDecoder::Checksum(type, length + 4) != ReadBigEndian32(type + 4 + length))
      return "checksum mismatch in chunk '" + ChunkName(type) + "' at byte " + std::to_string(pos);
    const std::string name = ChunkName(type);
    if (first != (name == "IHDR")) return "IHDR must be the first chunk, and only the first";
    if (name == "IDAT" && length == 0) emptyData = true;
    if (name == "IEND") return {};
    pos += 12 + length;
  }
}

// The same file without empty image-data chunks: they carry nothing, and the decoder copies
// from a null buffer when one comes first.
std::vector<uint8_t> WithoutEmptyData(const std::vector<uint8_t>& bytes) {
  std::vector<uint8_t> kept(bytes.begin(), bytes.begin() + kPngSignature.size());
  // The chunks up to IEND have been checked; anything after it is left out.
  for (size_t pos = kPngSignature.size();;) {
    const uint32_t length = ReadBigEndian32(bytes.data() + pos);
    const std::string name = ChunkName(bytes.data() + pos + 4);
    const auto end = bytes.begin() + static_cast<std::ptrdiff_t>(pos + 12 + length);
    if (name != "IDAT" || length != 0) kept.insert(kept.end(), bytes.begin() + pos, end);
    if (name == "IEND") return kept;
    pos += 12 + length;
  }
}

std::string StbReason() {
  const char* reason = stbi_failure_reason();
  return reason ? reason : "unknown decoder error";
}

}  // namespace

uint32_t PngDecoder::Checksum(const uint8_t* data, size_t size) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

bool PngDecoder::Decode(const std::vector<uint8_t>& bytes, Texture& texture, std::string& error,
                        int maxSide) {
  // stb reads many formats; only PNG is accepted so a file is what its name says.
  if (!HasPngSignature(bytes)) {
    error = "not a PNG file (no PNG signature)";
    return false;
  }
  if (bytes.size() > static_cast<size_t>(INT_MAX)) {
    error = "file too large";
    return false;
  }
  bool emptyData = false;
  error = CheckChunks(bytes, emptyData);
  if (!error.empty()) return false;
  if (emptyData) return DecodeChecked(WithoutEmptyData(bytes), texture, error, maxSide);
  return DecodeChecked(bytes, texture, error, maxSide);
}

bool PngDecoder::DecodeChecked(const std::vector<uint8_t>& bytes, Texture& texture,
                               std::string& error, int maxSide) {
  const int length = static_cast<int>(bytes.size());
  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) {
    error = "corrupt PNG header (" + StbReason() + ")";
    return false;
  }
  const int side = std::min(maxSide, kMaxSide);
  if (width <= 0 || height <= 0 || width > side || height > side ||
      static_cast<long long>(width) * height > kMaxPixels) {
    error = "image of " + std::to_string(width) + " x " + std::to_string(height) +
            " pixels is larger than allowed (" + std::to_string(side) + " a side, " +
            std::to_string(std::min(kMaxPixels, static_cast<long long>(side) * side)) +
            " in all); it was not decoded";
    return false;
  }
  // Rows stay top first, as the texture stores them; another caller may have set stb's
  // flip flag, so it is cleared for this thread.
  stbi_set_flip_vertically_on_load_thread(0);
  std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
      stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4), &stbi_image_free);
  if (!pixels) {
    error = "corrupt PNG data (" + StbReason() + ")";
    return false;
  }
  texture.width = width;
  texture.height = height;
  const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  texture.rgba.assign(pixels.get(), pixels.get() + size);
  return true;
}

}  // namespace engine
