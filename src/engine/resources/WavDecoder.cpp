#include "engine/resources/WavDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "compat/Std.h"
#include "engine/resources/ByteReading.h"

namespace engine {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
// The tail shared by every WAVE_FORMAT_EXTENSIBLE sub-format GUID; its first two bytes are
// the plain format tag.
constexpr uint8_t kSubFormatTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                        0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

bool TagIs(const uint8_t* p, const char* tag) {
  return std::memcmp(p, tag, 4) == 0;
}

std::string TagText(const uint8_t* p) {
  std::string tag;
  for (int i = 0; i < 4; ++i) tag += (p[i] >= 0x20 && p[i] < 0x7F) ? static_cast<char>(p[i]) : '?';
  return tag;
}

struct SampleFormat {
  uint16_t tag = 0;
  uint16_t channels = 0;
  uint32_t sampleRate = 0;
  uint16_t blockAlign = 0;
  uint16_t bitsPerSample = 0;
};

struct Chunk {
  const uint8_t* data;
  uint32_t size;
};

std::optional<uint16_t> ExtensibleSubFormat(const Chunk& fmt, std::string& error) {
  if (fmt.size < 40 || ReadU16(fmt.data + 16) < 22) {
    error = "extensible fmt chunk of " + std::to_string(fmt.size) + " bytes is too short";
    return std::nullopt;
  }
  const uint8_t* guid = fmt.data + 24;
  if (std::memcmp(guid + 2, kSubFormatTail, sizeof kSubFormatTail) != 0) {
    error = "unknown extensible sub-format";
    return std::nullopt;
  }
  return ReadU16(guid);
}

bool ReadFormat(const Chunk& fmt, SampleFormat& format, std::string& error) {
  if (fmt.size < 16)
    return Fail(error, "fmt chunk of " + std::to_string(fmt.size) + " bytes is shorter than 16");
  format.tag = ReadU16(fmt.data);
  format.channels = ReadU16(fmt.data + 2);
  format.sampleRate = ReadU32(fmt.data + 4);
  format.blockAlign = ReadU16(fmt.data + 12);
  format.bitsPerSample = ReadU16(fmt.data + 14);
  if (format.tag == kFormatExtensible) {
    const std::optional<uint16_t> sub = ExtensibleSubFormat(fmt, error);
    if (!sub) return false;
    format.tag = *sub;
  }
  const bool pcm16 = format.tag == kFormatPcm && format.bitsPerSample == 16;
  const bool float32 = format.tag == kFormatFloat && format.bitsPerSample == 32;
  if (!pcm16 && !float32)
    return Fail(error, "unsupported sample format " + std::to_string(format.tag) + " with " +
                           std::to_string(format.bitsPerSample) +
                           " bits (16-bit PCM and 32-bit float are read)");
  if (format.channels != 1 && format.channels != 2)
    return Fail(error, std::to_string(format.channels) + " channels (mono and stereo are read)");
  if (format.sampleRate == 0 || format.sampleRate > kMaxSampleRate)
    return Fail(error, "sample rate " + std::to_string(format.sampleRate) + " is out of range");
  if (format.blockAlign != format.channels * format.bitsPerSample / 8)
    return Fail(error, "block size " + std::to_string(format.blockAlign) + " does not match " +
                           std::to_string(format.channels) + " channels of " +
                           std::to_string(format.bitsPerSample) + " bits");
  return true;
}

float FloatSample(const uint8_t* p) {
  const float value = std::bit_cast<float>(ReadU32(p));
  // A NaN or an out-of-range value would poison the mixer; keep what is playable.
  return std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
}

void DecodeSamples(const Chunk& data, const SampleFormat& format, AudioClip& clip) {
  const size_t bytesPerSample = format.bitsPerSample / 8;
  const size_t count = data.size / bytesPerSample;
  clip.samples.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* p = data.data + i * bytesPerSample;
    clip.samples[i] = format.tag == kFormatPcm
                          ? static_cast<float>(static_cast<int16_t>(ReadU16(p))) / 32768.0f
                          : FloatSample(p);
  }
}

// Walks the chunks inside the RIFF form and picks out "fmt " and "data".
bool FindChunks(const std::vector<uint8_t>& bytes, size_t end, std::optional<Chunk>& fmt,
                std::optional<Chunk>& data, std::string& error) {
  size_t pos = 12;
  while (pos < end) {
    if (end - pos < 8) return Fail(error, "truncated chunk header at byte " + std::to_string(pos));
    const uint8_t* header = bytes.data() + pos;
    const uint32_t size = ReadU32(header + 4);
    if (size > end - pos - 8)
      return Fail(error, "chunk '" + TagText(header) + "' of " + std::to_string(size) +
                             " bytes at byte " + std::to_string(pos) +
                             " runs past the end of the file (" + std::to_string(end - pos - 8) +
                             " bytes left)");
    const Chunk chunk{header + 8, size};
    if (TagIs(header, "fmt ")) {
      if (fmt) return Fail(error, "more than one fmt chunk");
      fmt = chunk;
    } else if (TagIs(header, "data")) {
      if (!fmt) return Fail(error, "data chunk comes before the fmt chunk");
      if (data) return Fail(error, "more than one data chunk");
      data = chunk;
    }
    // Chunks are padded to an even size; a writer may drop the pad after the last one.
    pos = std::min(end, pos + 8 + size + (size & 1u));
  }
  if (!fmt) return Fail(error, "no fmt chunk");
  if (!data) return Fail(error, "no data chunk");
  return true;
}

}  // namespace

bool WavDecoder::Decode(const std::vector<uint8_t>& bytes, AudioClip& clip, std::string& error) {
  if (bytes.size() < 12)
    return Fail(error,
                "file of " + std::to_string(bytes.size()) + " bytes is too short for a WAV header");
  if (!TagIs(bytes.data(), "RIFF") || !TagIs(bytes.data() + 8, "WAVE"))
    return Fail(error, "not a RIFF/WAVE file");
  const uint32_t riffSize = ReadU32(bytes.data() + 4);
  if (riffSize < 4 || riffSize > bytes.size() - 8)
    return Fail(error, "RIFF size " + std::to_string(riffSize) + " does not fit the file of " +
                           std::to_string(bytes.size()) + " bytes (truncated?)");
  std::optional<Chunk> fmt, data;
  if (!FindChunks(bytes, 8 + static_cast<size_t>(riffSize), fmt, data, error)) return false;
  SampleFormat format;
  if (!ReadFormat(*fmt, format, error)) return false;
  if (data->size % format.blockAlign != 0)
    return Fail(error, "data chunk of " + std::to_string(data->size) +
                           " bytes is not a whole number of " + std::to_string(format.blockAlign) +
                           "-byte frames");
  clip.sampleRate = static_cast<int>(format.sampleRate);
  clip.channels = format.channels;
  DecodeSamples(*data, format, clip);
  return true;
}

}  // namespace engine
