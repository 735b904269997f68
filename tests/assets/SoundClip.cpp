#include "SoundClip.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "AssetFile.h"

SoundClip::SoundClip(const std::string& name) {
  std::string path = AssetFile::Path("Sound/" + name + ".wav").string();
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error_ = path + " cannot be opened";
    return;
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
  Parse(bytes);
  if (!error_.empty()) error_ = path + ": " + error_;
}

void SoundClip::Parse(const std::vector<std::uint8_t>& bytes) {
  auto u32 = [&](size_t at) {
    return static_cast<std::uint32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                                      static_cast<std::uint32_t>(bytes[at + 3]) << 24);
  };
  auto u16 = [&](size_t at) { return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8); };
  auto tag = [&](size_t at, const char* expected) {
    return std::memcmp(&bytes[at], expected, 4) == 0;
  };
  if (bytes.size() < 12 || !tag(0, "RIFF") || !tag(8, "WAVE")) {
    error_ = "not a RIFF WAVE file";
    return;
  }
  if (u32(4) != bytes.size() - 8) {
    error_ = "RIFF size does not match the file";
    return;
  }
  bool haveFormat = false;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    std::uint32_t size = u32(at + 4);
    size_t body = at + 8;
    if (body + size > bytes.size()) {
      error_ = "chunk runs past the end of the file";
      return;
    }
    if (tag(at, "fmt ")) {
      if (size < 16 || u16(body) != 1 || u16(body + 2) != 1 || u32(body + 4) != 44100 ||
          u32(body + 8) != 88200 || u16(body + 12) != 2 || u16(body + 14) != 16) {
        error_ = "format is not 16-bit PCM mono at 44100 Hz";
        return;
      }
      haveFormat = true;
    } else if (tag(at, "data")) {
      if (!haveFormat) {
        error_ = "data comes before the format";
        return;
      }
      samples_.resize(size / 2);
      for (size_t i = 0; i < samples_.size(); ++i) {
        samples_[i] = static_cast<std::int16_t>(u16(body + 2 * i));
      }
      return;
    }
    at = body + size + (size & 1);
  }
  error_ = "no data chunk";
}
