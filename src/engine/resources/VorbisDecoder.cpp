/*
 * Decodes a whole Ogg Vorbis file in memory into interleaved float samples. Before the decoder
 * sees a byte, CheckPages walks the container page by page, verifying bounds, checksums and
 * sequence while gathering the header packets and the announced frame count in Stream. Decode then
 * opens stb_vorbis under a memory cap, checks channels, rate and duration, and lets DecodeFrames
 * fill the clip. The decoded length has to equal the announced one exactly, otherwise the load
 * fails.
 */
#include "engine/resources/VorbisDecoder.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/resources/ByteReading.h"
#include "engine/resources/VorbisHeap.h"

namespace engine {
namespace {

// The fixed part of an Ogg page header. Its last byte, at offset 26, counts the segments, and one
// length byte per segment follows it.
constexpr size_t kPageHeaderBytes = 27;
constexpr size_t kChecksumAt = 22;
constexpr uint8_t kFirstPage = 0x02;
constexpr uint8_t kLastPage = 0x04;
// No sound of the game comes near ten minutes; a stream that claims more is a mistake, and
// decoding it would take memory the game needs.
constexpr uint64_t kMaxSeconds = 600;
// What the decoder may hold for one stream. The game's mono streams need about 200 KB and a
// rich stereo stream several times that; a damaged header can ask for far more.
constexpr size_t kMaxDecoderBytes = 16u * 1024 * 1024;

// Table for the CRC-32 Ogg uses, which works from the top bit down, hence the left shifts. Entry 1
// starts as 1 << 24, reaches the top bit after seven shifts, and the eighth turns it into
// 0x04C11DB7. It is built once, on first use.
const std::array<uint32_t, 256>& ChecksumTable() {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t value = i << 24;
      for (int bit = 0; bit < 8; ++bit)
        value = (value << 1) ^ ((value & 0x80000000u) ? 0x04C11DB7u : 0u);
      t[i] = value;
    }
    return t;
  }();
  return table;
}

std::string PageText(size_t index, size_t at) {
  return "page " + std::to_string(index) + " at byte " + std::to_string(at);
}

// What the page walk learns: the frame count the last page announces, and the stream's first
// packets (the identification and comment headers) as far as they have been gathered.
struct Stream {
  uint64_t frames = 0;
  // Starts with one empty packet so that back() is valid; the last element is the packet still
  // being gathered.
  std::vector<std::vector<uint8_t>> headers{1};
};

// Gathering stops once headers holds more than this many entries, because a third entry exists
// only after the second packet has ended.
constexpr size_t kHeaderPackets = 2;

// Gathers the page's segments into the first packets: a segment shorter than 255 bytes ends
// its packet.
void GatherHeaders(const uint8_t* page, Stream& stream) {
  const size_t segments = page[26];
  const uint8_t* data = page + kPageHeaderBytes + segments;
  // A 300-byte packet arrives as segments of 255 and 45, and one of exactly 255 bytes as 255 and
  // 0. A packet still open at the end of a page carries on with the next page, since stream
  // outlives the call.
  for (size_t i = 0; i < segments && stream.headers.size() <= kHeaderPackets; ++i) {
    const size_t length = page[kPageHeaderBytes + i];
    stream.headers.back().insert(stream.headers.back().end(), data, data + length);
    data += length;
    if (length < 255) stream.headers.emplace_back();
  }
}

// The decoder trusts the comment header's counts and, when one is too large to allocate,
// walks a table it never made. Every count must fit the bytes that are really there.
bool CheckComments(const Stream& stream, std::string& error) {
  // A size of two would mean that the comment packet was begun but never ended.
  if (stream.headers.size() <= kHeaderPackets) return Fail(error, "no comment header");
  const std::vector<uint8_t>& packet = stream.headers[1];
  size_t at = 7;  // packet type and "vorbis"
  // Reads a 32-bit value and advances only if four bytes remain. Success therefore guarantees at
  // <= packet.size(), which keeps the subtractions below from wrapping around.
  auto take = [&](uint32_t& value) {
    if (packet.size() < at + 4) return false;
    value = ReadU32(packet.data() + at);
    at += 4;
    return true;
  };
  uint32_t vendor = 0, comments = 0;
  // The order matters: vendor is bounded before at skips over it. Each comment takes at least its
  // 4-byte length, so with 10 bytes left at most 2 can be claimed.
  if (!take(vendor) || vendor > packet.size() - at || !(at += vendor, take(comments)) ||
      comments > (packet.size() - at) / 4)
    return Fail(error, "the comment header's lengths run past its " +
                           std::to_string(packet.size()) + " bytes");
  for (uint32_t i = 0; i < comments; ++i) {
    uint32_t length = 0;
    if (!take(length) || length > packet.size() - at)
      return Fail(error, "comment " + std::to_string(i) + " runs past the comment header");
    at += length;
  }
  return true;
}

// One page at `at`; false, with the reason, when it is not a sound page of the stream.
bool CheckPage(const std::vector<uint8_t>& bytes, size_t at, size_t index, uint32_t& serial,
               uint32_t& firstSequence, size_t& size, std::string& error) {
  const uint8_t* page = bytes.data() + at;
  const size_t left = bytes.size() - at;
  // The length test comes first, so memcmp never reads past the end; an empty file also stops
  // here.
  if (left < kPageHeaderBytes || std::memcmp(page, "OggS", 4) != 0)
    return Fail(error, index == 0 ? std::string("not an Ogg file")
                                  : "no Ogg page at byte " + std::to_string(at) +
                                        " (damaged or cut file?)");
  if (page[4] != 0) return Fail(error, PageText(index, at) + " has unknown Ogg version");
  const size_t segments = page[26];
  if (left < kPageHeaderBytes + segments)
    return Fail(error, PageText(index, at) + " is cut short in its header");
  // The page size is the header, the segment table and the sum of the segment lengths. It must be
  // known to fit before the checksum runs over it.
  size = kPageHeaderBytes + segments;
  for (size_t i = 0; i < segments; ++i) size += page[kPageHeaderBytes + i];
  if (size > left)
    return Fail(error, PageText(index, at) + " runs past the end of the file (" +
                           std::to_string(size) + " bytes, " + std::to_string(left) + " left)");
  if (VorbisDecoder::PageChecksum(page, size) != ReadU32(page + kChecksumAt))
    return Fail(error, PageText(index, at) + " fails its checksum (damaged file)");
  const uint32_t pageSerial = ReadU32(page + 14);
  const uint32_t sequence = ReadU32(page + 18);
  const bool first = (page[5] & kFirstPage) != 0;
  // The first page fixes the serial and the starting sequence number that later pages are compared
  // with.
  if (index == 0) {
    if (!first) return Fail(error, "the first page does not start a stream");
    serial = pageSerial;
    firstSequence = sequence;
  } else if (first || pageSerial != serial) {
    return Fail(error,
                PageText(index, at) +
                    " belongs to another stream (chained or multiplexed files are not read)");
  }
  // Numbering may start anywhere: if the first page is 5, index 2 must be 7. Unsigned subtraction
  // keeps this right when the counter wraps.
  if (sequence - firstSequence != index)
    return Fail(error, PageText(index, at) + " is out of sequence (a page is missing)");
  return true;
}

bool CheckPages(const std::vector<uint8_t>& bytes, Stream& stream, std::string& error) {
  uint32_t serial = 0, firstSequence = 0;
  bool ended = false;
  size_t at = 0;
  // The index == 0 clause sends an empty file through CheckPage, so it gets a proper error
  // message.
  for (size_t index = 0; at < bytes.size() || index == 0; ++index) {
    if (ended)
      return Fail(error, "bytes follow the stream's last page at byte " + std::to_string(at));
    size_t size = 0;
    if (!CheckPage(bytes, at, index, serial, firstSequence, size, error)) return false;
    // Runs only after CheckPage has succeeded, because it follows the segment lengths without
    // bounds checks of its own.
    GatherHeaders(bytes.data() + at, stream);
    if (bytes[at + 5] & kLastPage) {
      ended = true;
      stream.frames = ReadU64(bytes.data() + at + 6);
    }
    at += size;
  }
  if (!ended) return Fail(error, "the last page does not end the stream (cut file?)");
  // Left until the walk is over, since header packets may span several pages.
  return CheckComments(stream, error);
}

std::string DecoderError(int code) {
  switch (code) {
    case VORBIS_outofmem:
      return "needs more than " + std::to_string(kMaxDecoderBytes / (1024 * 1024)) +
             " MB to decode";
    case VORBIS_feature_not_supported:
      return "uses a feature the decoder lacks (floor type 0)";
    case VORBIS_too_many_channels:
      return "too many channels";
    case VORBIS_unexpected_eof:
      return "data ends inside a packet";
    case VORBIS_invalid_setup:
      return "invalid setup header";
    case VORBIS_invalid_stream:
      return "invalid audio packet";
    case VORBIS_invalid_first_page:
    case VORBIS_bad_packet_type:
      return "not a Vorbis stream";
    case VORBIS_ogg_skeleton_not_supported:
      return "Ogg skeleton streams are not read";
    default:
      return "decoder error " + std::to_string(code);
  }
}

// Lets unique_ptr close the decoder on every return path.
struct Closer {
  void operator()(stb_vorbis* decoder) const { stb_vorbis_close(decoder); }
};
using DecoderPtr = std::unique_ptr<stb_vorbis, Closer>;

float Playable(float value) {
  // A NaN or an out-of-range value would poison the mixer; keep what is playable.
  return std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
}

bool DecodeFrames(stb_vorbis* decoder, const Stream& stream, AudioClip& clip, std::string& error) {
  const size_t channels = static_cast<size_t>(clip.channels);
  clip.samples.clear();
  // The caller has already limited the frame count, so this reservation is bounded. Ten seconds of
  // stereo at 44100 Hz reserve 882000 floats.
  clip.samples.reserve(static_cast<size_t>(stream.frames) * channels);
  uint64_t frames = 0;
  for (;;) {
    float** outputs = nullptr;
    int outputChannels = 0;
    const int count = stb_vorbis_get_frame_float(decoder, &outputChannels, &outputs);
    if (count <= 0) break;
    if (static_cast<size_t>(outputChannels) != channels)
      return Fail(error, "channel count changes inside the stream");
    frames += static_cast<uint64_t>(count);
    // Leaves before storing the excess block, so samples never outgrow the reservation; the
    // mismatch is reported below.
    if (frames > stream.frames) break;
    // The decoder returns one array per channel, and the clip wants them interleaved: left 0,
    // right 0, left 1, right 1.
    for (int i = 0; i < count; ++i)
      for (size_t c = 0; c < channels; ++c) clip.samples.push_back(Playable(outputs[c][i]));
  }
  if (frames != stream.frames) {
    const int code = stb_vorbis_get_error(decoder);
    return Fail(error, "decodes to " + std::to_string(frames) + " frames where the last page " +
                           "announces " + std::to_string(stream.frames) +
                           (code ? " (" + DecoderError(code) + ")" : std::string()));
  }
  return true;
}

}  // namespace

// The stored checksum was computed with its own four bytes as zero, so they are read as zero here
// too. The sum starts at 0 and gets no final inversion.
uint32_t VorbisDecoder::PageChecksum(const uint8_t* page, size_t size) {
  const std::array<uint32_t, 256>& table = ChecksumTable();
  uint32_t crc = 0;
  for (size_t i = 0; i < size; ++i) {
    const uint8_t byte = (i >= kChecksumAt && i < kChecksumAt + 4) ? 0 : page[i];
    crc = (crc << 8) ^ table[((crc >> 24) ^ byte) & 0xFF];
  }
  return crc;
}

bool VorbisDecoder::Decode(const std::vector<uint8_t>& bytes, AudioClip& clip, std::string& error) {
  // stb_vorbis takes the length as an int, so a larger size could not be passed on.
  if (bytes.size() > static_cast<size_t>(INT_MAX))
    return Fail(error, "file of " + std::to_string(bytes.size()) + " bytes is too large");
  Stream stream;
  if (!CheckPages(bytes, stream, error)) return false;
  int code = 0;
  VorbisHeap heap(kMaxDecoderBytes);  // outlives the decoder
  DecoderPtr decoder(
      stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &code, nullptr));
  if (!decoder) return Fail(error, "cannot read the Vorbis headers: " + DecoderError(code));
  const stb_vorbis_info info = stb_vorbis_get_info(decoder.get());
  if (info.channels != 1 && info.channels != 2)
    return Fail(error, std::to_string(info.channels) + " channels (mono and stereo are read)");
  if (info.sample_rate == 0 || info.sample_rate > kMaxSampleRate)
    return Fail(error, "sample rate " + std::to_string(info.sample_rate) + " is out of range");
  // Tested before any samples are reserved. At 44100 Hz the limit is 26460000 frames, and the
  // 64-bit product cannot overflow.
  if (stream.frames > kMaxSeconds * info.sample_rate)
    return Fail(error, "the stream's " + std::to_string(stream.frames) +
                           " frames last longer than " + std::to_string(kMaxSeconds) + " seconds");
  // The clip is untouched until this point. Channels must be set before DecodeFrames, which reads
  // it to size and interleave the samples.
  clip.sampleRate = static_cast<int>(info.sample_rate);
  clip.channels = info.channels;
  return DecodeFrames(decoder.get(), stream, clip, error);
}

}  // namespace engine
