/*
 * Builds the input that resource tests load: files in a temporary folder, and PNG, WAV and Ogg
 * bytes in memory. For WAV, the little-endian Put helpers feed FormatChunk and PutChunk, and
 * EncodeWav wraps the chunks in a RIFF header. For Ogg, ShippedOgg reads a real file, OggPages
 * finds its pages and MendOggChecksums rewrites their checksums after a test has changed the
 * bytes.
 */
#include "AssetFolder.h"

#include <stb/stb_image_write.h>

#include <bit>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

#include "engine/resources/Resources.h"
#include "engine/resources/VorbisDecoder.h"

namespace engine::testing {
namespace {

// Low byte first, as RIFF stores numbers: 0x1234 goes out as 34 12.
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

std::vector<uint8_t> FormatChunk(const WavSpec& layout) {
  std::vector<uint8_t> fmt;
  // Bytes in one frame across all channels: 2 channels of 16 bits give 4, and 22050 frames a
  // second then make 88200 bytes a second.
  const uint16_t blockAlign = static_cast<uint16_t>(layout.channels * layout.bitsPerSample / 8);
  PutU16(fmt, layout.extensible ? 0xFFFE : layout.formatTag);
  PutU16(fmt, layout.channels);
  PutU32(fmt, layout.sampleRate);
  PutU32(fmt, layout.sampleRate * blockAlign);
  PutU16(fmt, blockAlign);
  PutU16(fmt, layout.bitsPerSample);
  if (layout.extensible) {
    // Size of the extension after this field: 2 + 4 + 2 + 14 bytes.
    PutU16(fmt, 22);
    PutU16(fmt, layout.bitsPerSample);
    // Speaker mask: 3 is front left plus front right, 4 is front centre.
    PutU32(fmt, layout.channels == 2 ? 3 : 4);
    // The tag field above holds 0xFFFE in this form, so the real format goes here, at the start of
    // the 16-byte subformat id that the tail completes.
    PutU16(fmt, layout.formatTag);
    const uint8_t tail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                              0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
    fmt.insert(fmt.end(), tail, tail + 14);
  }
  return fmt;
}

void PutChunk(std::vector<uint8_t>& out, const char* tag, const std::vector<uint8_t>& body) {
  PutTag(out, tag);
  PutU32(out, static_cast<uint32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  // RIFF chunks are padded to an even length, but the size field leaves the pad out: a 5-byte body
  // is stored as 6 bytes with size 5.
  if (body.size() % 2) out.push_back(0);
}

// Write callback for stb: context is the vector passed to stbi_write_png_to_func, and each call
// adds to its end.
void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  auto* bytes = static_cast<uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

AssetFolder::AssetFolder() {
  std::random_device device;
  root_ = std::filesystem::temp_directory_path() /
          ("unpark-resources-" + std::to_string(device()) + "-" + std::to_string(device()));
  std::filesystem::create_directories(root_);
}

AssetFolder::~AssetFolder() {
  // The overload with an error code reports failure without throwing, which a destructor must not
  // do.
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

void AssetFolder::Write(std::string_view file, std::string_view text) const {
  Write(file, std::vector<uint8_t>(text.begin(), text.end()));
}

void AssetFolder::Write(std::string_view file, const std::vector<uint8_t>& bytes) const {
  // Keep the name relative: joining an absolute path would replace root_ altogether.
  const std::filesystem::path path = root_ / file;
  // An ofstream does not create missing folders, so they must exist before it opens the file.
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

void AssetFolder::WritePng(std::string_view file, int width, int height,
                           const std::vector<Rgba8>& pixels) const {
  Write(file, EncodePng(width, height, pixels));
}

void AssetFolder::Remove(std::string_view file) const {
  std::filesystem::remove(root_ / file);
}

std::vector<uint8_t> EncodePng(int width, int height, const std::vector<Rgba8>& pixels) {
  std::vector<uint8_t> png;
  // Nothing checks the pixel count, so pixels must hold at least width * height entries of four
  // bytes each.
  if (!stbi_write_png_to_func(AppendBytes, &png, width, height, 4, pixels.data(), width * 4))
    throw std::runtime_error("stbi_write_png_to_func failed");
  return png;
}

std::vector<uint8_t> EncodeWav(const WavSpec& layout) {
  std::vector<uint8_t> chunks;
  if (layout.dataBeforeFormat) PutChunk(chunks, "data", layout.data);
  PutChunk(chunks, "fmt ", FormatChunk(layout));
  if (!layout.dataBeforeFormat) PutChunk(chunks, "data", layout.data);
  std::vector<uint8_t> file;
  PutTag(file, "RIFF");
  // The RIFF size leaves out its own 8-byte head but counts the WAVE tag. With 4 bytes of plain
  // PCM data the chunks take 24 + 12 = 36 bytes, the field says 40 and the file is 48 long.
  PutU32(file, static_cast<uint32_t>(chunks.size() + 4));
  PutTag(file, "WAVE");
  file.insert(file.end(), chunks.begin(), chunks.end());
  return file;
}

std::vector<uint8_t> Pcm16(const std::vector<int16_t>& samples) {
  std::vector<uint8_t> bytes;
  for (int16_t s : samples) PutU16(bytes, static_cast<uint16_t>(s));
  return bytes;
}

std::vector<uint8_t> Float32(const std::vector<float>& samples) {
  std::vector<uint8_t> bytes;
  for (float s : samples) PutU32(bytes, std::bit_cast<uint32_t>(s));
  return bytes;
}

std::vector<uint8_t> ShippedOgg(std::string_view name) {
  const std::filesystem::path path =
      std::filesystem::path(Resources::DefaultRoot()) / "Sound" / (std::string(name) + ".ogg");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<OggPage> OggPages(const std::vector<uint8_t>& bytes) {
  std::vector<OggPage> pages;
  size_t at = 0;
  // A page header is 27 bytes, the last of which counts the entries of the segment table behind
  // it. The first test must come first, as it keeps the read of that byte in range.
  while (bytes.size() - at >= 27 && bytes.size() - at >= 27u + bytes[at + 26]) {
    size_t size = 27u + bytes[at + 26];
    // The table entries add up to the body: two entries of 255 and 10 make a page of 27 + 2 + 265
    // = 294 bytes.
    for (size_t i = 0; i < bytes[at + 26]; ++i) size += bytes[at + 27 + i];
    if (size > bytes.size() - at) break;
    pages.push_back({at, size});
    at += size;
  }
  return pages;
}

void MendOggChecksums(std::vector<uint8_t>& bytes) {
  // The checksum sits at bytes 22 to 25 of a page, low byte first. It plays no part in the page
  // lengths, so the positions found beforehand stay right while it is rewritten.
  for (const OggPage& page : OggPages(bytes)) {
    const uint32_t crc = VorbisDecoder::PageChecksum(bytes.data() + page.at, page.size);
    for (int i = 0; i < 4; ++i) bytes[page.at + 22 + i] = static_cast<uint8_t>(crc >> (8 * i));
  }
}

}  // namespace engine::testing
