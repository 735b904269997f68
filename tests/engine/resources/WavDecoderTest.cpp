/*
 * Checks how WAV bytes become an AudioClip and which inputs are turned down. Most tests describe a
 * sound in a WavSpec, let EncodeWav build the bytes and pass them to WavDecoder through
 * DecodeOrFail or ErrorOf. Other damage is done afterwards by patching, cutting or inserting at
 * fixed byte offsets, so these tests depend on the encoder's layout. The last test goes through
 * Resources and files in an AssetFolder instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "AssetFolder.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/WavDecoder.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

using testing::EncodeWav;
using testing::Float32;
using testing::Pcm16;
using testing::WavSpec;

// A failed decode is recorded without ending the test, so the caller still gets the clip in
// whatever state Decode left it.
AudioClip DecodeOrFail(const std::vector<uint8_t>& bytes) {
  AudioClip clip;
  std::string error;
  EXPECT_TRUE(WavDecoder::Decode(bytes, clip, error)) << error;
  return clip;
}

std::string ErrorOf(const std::vector<uint8_t>& bytes) {
  AudioClip clip;
  std::string error;
  EXPECT_FALSE(WavDecoder::Decode(bytes, clip, error));
  return error;
}

// Writes the low byte first, as WAV stores its numbers: 4 becomes 04 00. Both bytes must already
// exist, since the index is not checked.
void PatchU16(std::vector<uint8_t>& bytes, size_t at, uint16_t value) {
  bytes[at] = static_cast<uint8_t>(value);
  bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}

void PatchU32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

TEST(WavDecoder, Pcm16BecomesFloatsInRange) {
  WavSpec layout;
  layout.sampleRate = 8000;
  // Samples are divided by 32768, so 16384 gives 0.5 and -32768 gives -1, while 32767 stays just
  // below 1. Dividing by a power of two is exact here, which lets the test compare without a
  // tolerance.
  layout.data = Pcm16({0, 16384, -32768, 32767});
  const AudioClip clip = DecodeOrFail(EncodeWav(layout));
  EXPECT_EQ(clip.sampleRate, 8000);
  EXPECT_EQ(clip.channels, 1);
  EXPECT_EQ(clip.samples, (std::vector<float>{0.0f, 0.5f, -1.0f, 32767.0f / 32768.0f}));
  EXPECT_FLOAT_EQ(clip.Length(), 4.0f / 8000);
}

TEST(WavDecoder, StereoFloatStaysInterleaved) {
  for (bool extensible : {false, true}) {
    SCOPED_TRACE(extensible ? "extensible" : "plain");
    WavSpec layout;
    layout.formatTag = 3;
    layout.bitsPerSample = 32;
    layout.channels = 2;
    layout.extensible = extensible;
    layout.data = Float32({0.25f, -0.25f, 1.0f, -1.0f, 0.0f, 0.5f});
    const AudioClip clip = DecodeOrFail(EncodeWav(layout));
    EXPECT_EQ(clip.channels, 2);
    EXPECT_EQ(clip.FrameCount(), 3u);
    EXPECT_EQ(clip.samples, (std::vector<float>{0.25f, -0.25f, 1.0f, -1.0f, 0.0f, 0.5f}));
  }
}

TEST(WavDecoder, UnplayableFloatSamplesAreTamed) {
  WavSpec layout;
  layout.formatTag = 3;
  layout.bitsPerSample = 32;
  // Finite values are clamped to [-1, 1], but NaN and infinity turn into silence: infinity becomes
  // 0, not 1.
  layout.data = Float32({2.0f, -7.0f, std::numeric_limits<float>::quiet_NaN(),
                         std::numeric_limits<float>::infinity()});
  EXPECT_EQ(DecodeOrFail(EncodeWav(layout)).samples, (std::vector<float>{1.0f, -1.0f, 0.0f, 0.0f}));
}

TEST(WavDecoder, SkipsOtherChunksAndTheirPadding) {
  WavSpec layout;
  layout.data = Pcm16({100, -100});
  std::vector<uint8_t> bytes = EncodeWav(layout);
  // Insert an odd-sized "LIST" chunk, padded to even, between the header and "fmt ".
  const std::vector<uint8_t> list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
  // The chunk declares 3 bytes but occupies 4, so a reader that skipped only 3 would take the
  // padding byte for the start of "fmt ".
  bytes.insert(bytes.begin() + 12, list.begin(), list.end());
  // The RIFF size counts what follows its own field, hence the 8 bytes less.
  PatchU32(bytes, 4, static_cast<uint32_t>(bytes.size() - 8));
  EXPECT_EQ(DecodeOrFail(bytes).samples.size(), 2u);
}

TEST(WavDecoder, MalformedFilesAreRefusedWithTheReason) {
  WavSpec good;
  good.data = Pcm16({1, 2, 3, 4});
  const std::vector<uint8_t> valid = EncodeWav(good);
  auto with = [&](auto change) {
    WavSpec layout = good;
    change(layout);
    return EncodeWav(layout);
  };
  auto patched = [&](size_t at, uint32_t value) {
    std::vector<uint8_t> bytes = valid;
    PatchU32(bytes, at, value);
    return bytes;
  };
  // The header is 12 bytes, "fmt " is 8 + 16, so the data chunk's size sits at byte 40.
  std::vector<uint8_t> truncated(valid.begin(), valid.end() - 3);
  // With the RIFF size matching the shortened file, only the data chunk's own size gives the loss
  // away: it declares 8 bytes where 5 are left.
  std::vector<uint8_t> truncatedConsistently = truncated;
  PatchU32(truncatedConsistently, 4, static_cast<uint32_t>(truncated.size() - 8));
  // Corrects the RIFF size after cutting, so that the missing chunk is reported and not the
  // length. Size 16 leaves 4 bytes of an 8-byte chunk header, 36 ends right after "fmt ", and 12
  // leaves no chunk at all.
  auto cut = [&](size_t size) {
    std::vector<uint8_t> bytes(valid.begin(), valid.begin() + size);
    PatchU32(bytes, 4, static_cast<uint32_t>(size - 8));
    return bytes;
  };
  // One 16-bit channel makes frames of 2 bytes, so a block size of 4 contradicts the other fields.
  std::vector<uint8_t> blockSize4 = valid;
  PatchU16(blockSize4, 32, 4);
  // A 14-byte fmt chunk: the bits-per-sample field taken out.
  std::vector<uint8_t> shortFormat = valid;
  shortFormat.erase(shortFormat.begin() + 34, shortFormat.begin() + 36);
  PatchU32(shortFormat, 16, 14);
  PatchU32(shortFormat, 4, static_cast<uint32_t>(shortFormat.size() - 8));
  // Each input is paired with a fragment of its message. The data size 0xFFFFFFF0 also guards
  // against wrapping: added to offset 44 in 32 bits it would give 28, which lies inside the file.
  const std::vector<std::pair<std::vector<uint8_t>, std::string>> cases = {
      {{}, "too short"},
      {std::vector<uint8_t>(valid.begin(), valid.begin() + 11), "too short"},
      {std::vector<uint8_t>(20, 'x'), "not a RIFF/WAVE file"},
      {truncated, "truncated"},
      {truncatedConsistently, "runs past the end"},
      {cut(16), "truncated chunk header"},
      {patched(4, 2), "RIFF size 2"},
      {patched(4, 0xFFFFFFFF), "RIFF size"},
      {patched(40, 0xFFFFFFF0), "runs past the end"},
      {shortFormat, "fmt chunk of 14 bytes"},
      {with([](WavSpec& s) { s.dataBeforeFormat = true; }), "before the fmt chunk"},
      {with([](WavSpec& s) { s.bitsPerSample = 8; }), "unsupported sample format 1 with 8 bits"},
      {with([](WavSpec& s) { s.bitsPerSample = 24; }), "unsupported sample format"},
      {with([](WavSpec& s) { s.formatTag = 3; }), "unsupported sample format 3 with 16 bits"},
      {with([](WavSpec& s) { s.formatTag = 2; }), "unsupported sample format 2"},
      {with([](WavSpec& s) { s.channels = 3; }), "3 channels"},
      {with([](WavSpec& s) { s.channels = 0; }), "0 channels"},
      {with([](WavSpec& s) { s.sampleRate = 0; }), "sample rate 0"},
      {with([](WavSpec& s) {
         s.data = {1, 2, 3};
       }),
       "not a whole number"},
      {with([](WavSpec& s) {
         // A stereo 16-bit frame takes 4 bytes, so 6 bytes hold whole samples but only one and a
         // half frames.
         s.channels = 2;
         s.data = {1, 2, 3, 4, 5, 6};
       }),
       "not a whole number"},
      {blockSize4, "block size 4"},
      {cut(36), "no data chunk"},
      {cut(12), "no fmt chunk"},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE("case " + std::to_string(i) + ": " + cases[i].second);
    const std::string error = ErrorOf(cases[i].first);
    EXPECT_NE(error.find(cases[i].second), std::string::npos) << error;
  }
}

TEST(WavDecoder, ClipLoadedByPathKeepsItsName) {
  // The failed load below is expected, so its message is kept off stderr and looked for in the
  // LogCapture.
  Log::SetEchoToStderr(false);
  LogCapture log;
  testing::AssetFolder folder;
  Scene scene;
  Resources& resources = scene.System<Resources>();
  resources.SetRoot(folder.Root());
  WavSpec layout;
  layout.data = Pcm16({1, 2});
  const std::vector<uint8_t> bytes = EncodeWav(layout);
  folder.Write("Sound/carHit.wav", bytes);
  folder.Write("Sound/cut.wav", std::vector<uint8_t>(bytes.begin(), bytes.end() - 1));

  std::shared_ptr<AudioClip> clip = resources.LoadClip("Sound/carHit");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name, "carHit");
  EXPECT_EQ(clip->path, "Sound/carHit");
  EXPECT_EQ(clip->samples.size(), 2u);

  EXPECT_FALSE(resources.LoadClip("Sound/cut"));
  EXPECT_TRUE(log.Contains("cannot load clip 'Sound/cut'"));
  EXPECT_TRUE(log.Contains("truncated"));
  Log::SetEchoToStderr(true);
}

}  // namespace
}  // namespace engine
