#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Texture.h"

namespace engine::testing {

// A resource root in a fresh temporary folder, removed again when the test ends.
class AssetFolder {
 public:
  AssetFolder();
  ~AssetFolder();
  AssetFolder(const AssetFolder&) = delete;
  AssetFolder& operator=(const AssetFolder&) = delete;

  std::string Root() const { return root_.string(); }
  // Writes a file at a path relative to the root (with its extension), creating folders.
  void Write(std::string_view file, std::string_view text) const;
  void Write(std::string_view file, const std::vector<uint8_t>& bytes) const;
  // Writes an RGBA PNG whose rows are given top first.
  void WritePng(std::string_view file, int width, int height,
                const std::vector<Rgba8>& pixels) const;
  void Remove(std::string_view file) const;

 private:
  std::filesystem::path root_;
};

// The bytes of a PNG file, for decoding and fuzzing without a folder.
std::vector<uint8_t> EncodePng(int width, int height, const std::vector<Rgba8>& pixels);

// A WAV file's parts, so tests can write valid files and break them on purpose.
struct WavSpec {
  uint16_t formatTag = 1;
  uint16_t channels = 1;
  uint32_t sampleRate = 22050;
  uint16_t bitsPerSample = 16;
  std::vector<uint8_t> data;
  bool dataBeforeFormat = false;
  bool extensible = false;  // write the format as WAVE_FORMAT_EXTENSIBLE
};
std::vector<uint8_t> EncodeWav(const WavSpec& layout);
std::vector<uint8_t> Pcm16(const std::vector<int16_t>& samples);
std::vector<uint8_t> Float32(const std::vector<float>& samples);

// The bytes of one of the game's shipped sound files (<asset root>/Sound/<name>.ogg), a real
// Ogg Vorbis stream to decode and damage; throws when it is missing, so no test passes
// without it.
std::vector<uint8_t> ShippedOgg(std::string_view name);
// Where each Ogg page starts and how long it is, as far as the pages hold together.
struct OggPage {
  size_t at = 0;
  size_t size = 0;
};
std::vector<OggPage> OggPages(const std::vector<uint8_t>& bytes);
// Rewrites every whole page's checksum, so that damage reaches the decoder behind the check.
void MendOggChecksums(std::vector<uint8_t>& bytes);

}  // namespace engine::testing
