/*
 * Decodes a shipped Ogg Vorbis sound, then damaged variants of it, and checks the clip or the
 * reason for refusal; a last test loads clips through Resources. The damaged variants start as
 * copies of the same bytes, so page offsets measured once on the original fit them too. Variants
 * that alter a header field recompute the page checksums afterwards, or the checksum test would
 * refuse them before the check they are meant to reach.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "AssetFolder.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/VorbisDecoder.h"
#include "engine/resources/WavDecoder.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

using testing::MendOggChecksums;
using testing::OggPage;
using testing::OggPages;
using testing::ShippedOgg;

// The shortest of the game's sounds: a real stream of several pages.
const std::vector<uint8_t>& Click() {
  // Read once and kept for the whole run, so references and iterators into it stay valid across
  // calls.
  static const std::vector<uint8_t> bytes = ShippedOgg("onButtonClick");
  return bytes;
}

// Reads the last page's granule position, which for Vorbis is the stream's total number of frames.
// It is eight bytes from offset 6 of the page, lowest first, so the loop runs from the highest
// down: bytes 10 02 00 ... in hex give 0x0210, or 528 frames.
uint64_t AnnouncedFrames(const std::vector<uint8_t>& bytes) {
  const OggPage last = OggPages(bytes).back();
  uint64_t granule = 0;
  for (int i = 7; i >= 0; --i) granule = (granule << 8) | bytes[last.at + 6 + i];
  return granule;
}

TEST(VorbisDecoder, DecodesAShippedClipToItsAnnouncedLength) {
  AudioClip clip;
  std::string error;
  ASSERT_TRUE(VorbisDecoder::Decode(Click(), clip, error)) << error;
  EXPECT_EQ(clip.channels, 1);
  EXPECT_EQ(clip.sampleRate, 44100);
  ASSERT_GE(OggPages(Click()).size(), 3u);
  EXPECT_EQ(clip.FrameCount(), AnnouncedFrames(Click()));
  float peak = 0.0f;
  for (float s : clip.samples) peak = std::max(peak, std::abs(s));
  // A decoder that returned silence of the right length would pass the checks above; this one
  // needs audible samples.
  EXPECT_GT(peak, 0.3f);
  EXPECT_LE(peak, 1.0f);
}

// Where the comment header's packet starts: the first packet of the second page.
size_t CommentHeaderAt(const std::vector<uint8_t>& bytes) {
  // A page header has 27 fixed bytes, the last of which counts the entries of the segment table
  // that follows. With 3 entries the packet starts 27 + 3 = 30 bytes into the page.
  const OggPage page = OggPages(bytes).at(1);
  return page.at + 27 + bytes[page.at + 26];
}

// Applies the change to a copy, so the shared bytes of Click stay intact for the other cases.
std::vector<uint8_t> Changed(const std::function<void(std::vector<uint8_t>&)>& change) {
  std::vector<uint8_t> bytes = Click();
  change(bytes);
  return bytes;
}

// Erases whole pages [first, last] and renumbers nothing.
void ErasePages(std::vector<uint8_t>& bytes, size_t first, size_t last) {
  const std::vector<OggPage> pages = OggPages(bytes);
  // The end is the first byte after the last page, so that page is erased too. Its successors keep
  // their sequence numbers, which leaves the gap the test relies on.
  bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(pages[first].at),
              bytes.begin() + static_cast<std::ptrdiff_t>(pages[last].at + pages[last].size));
}

TEST(VorbisDecoder, RefusesDamagedFilesWithTheReason) {
  const std::vector<OggPage> pages = OggPages(Click());
  // Ensures that the page erased at index 1 is not the last one, which would be a different fault.
  ASSERT_GE(pages.size(), 3u);
  const OggPage& lastPage = pages.back();
  const std::vector<std::pair<std::vector<uint8_t>, std::string>> cases = {
      {{}, "not an Ogg file"},
      {{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, "not an Ogg file"},
      {Changed([](auto& b) { b.resize(b.size() - 10); }), "runs past the end of the file"},
      {Changed([&](auto& b) { b.resize(lastPage.at); }), "does not end the stream"},
      {Changed([&](auto& b) { b[lastPage.at + lastPage.size / 2] ^= 0x40; }), "checksum"},
      {Changed([](auto& b) { ErasePages(b, 1, 1); }), "out of sequence"},
      {Changed([](auto& b) { b.insert(b.end(), Click().begin(), Click().end()); }),
       "bytes follow the stream's last page"},
      {Changed([&](auto& b) {
         b[lastPage.at + 14] ^= 1;  // another stream's serial number
         MendOggChecksums(b);
       }),
       "belongs to another stream"},
      {Changed([&](auto& b) {
         b[lastPage.at + 8] += 1;  // 65536 frames more than the stream holds
         MendOggChecksums(b);
       }),
       "where the last page announces"},
      {Changed([](auto& b) {
         b[28] = 'X';  // the identification header's "vorbis"
         MendOggChecksums(b);
       }),
       "cannot read the Vorbis headers"},
      // Counts in the comment header that its bytes cannot hold: the decoder would try to
      // allocate them, and on failure walk a table it never made.
      {Changed([&](auto& b) {
         // The length fills bytes 7 to 10 of the packet, lowest first. Setting byte 10 to 0x7F
         // makes it at least 0x7F000000, about 2.1 billion.
         b[CommentHeaderAt(b) + 10] = 0x7F;  // the vendor string's length
         MendOggChecksums(b);
       }),
       "comment header's lengths run past"},
      {Changed([&](auto& b) {
         const size_t at = CommentHeaderAt(b);
         // The two low bytes of the vendor length are enough to step over the vendor text. The
         // number of comments follows it, at offset 11 + vendor.
         const size_t vendor = b[at + 7] | (b[at + 8] << 8);
         // Offset 2 is the third byte of that number, so 0x40 there adds 0x400000, or 4,194,304
         // comments.
         b[at + 11 + vendor + 2] = 0x40;  // the number of comments
         MendOggChecksums(b);
       }),
       "comment header's lengths run past"},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE("case " + std::to_string(i) + ": " + cases[i].second);
    // Declared inside the loop so that no error text from an earlier case can satisfy this one.
    AudioClip clip;
    std::string error;
    EXPECT_FALSE(VorbisDecoder::Decode(cases[i].first, clip, error));
    EXPECT_NE(error.find(cases[i].second), std::string::npos) << error;
  }
}

// A clip's path names no format: the compressed file wins, a WAV still plays on its own.
TEST(VorbisDecoder, ClipsLoadFromOggBeforeWav) {
  Log::SetEchoToStderr(false);
  LogCapture log;
  testing::AssetFolder folder;
  Scene scene;
  Resources& resources = scene.System<Resources>();
  resources.SetRoot(folder.Root());
  testing::WavSpec layout;
  // Three samples, far from the length of the Ogg sound, so the frame count alone tells which file
  // a clip came from.
  layout.data = testing::Pcm16({1, 2, 3});
  folder.Write("Sound/click.ogg", Click());
  folder.Write("Sound/click.wav", testing::EncodeWav(layout));
  folder.Write("Sound/old.wav", testing::EncodeWav(layout));
  // One missing byte is enough: the last page then runs past the end of the file.
  folder.Write("Sound/cut.ogg", std::vector<uint8_t>(Click().begin(), Click().end() - 1));

  std::shared_ptr<AudioClip> click = resources.LoadClip("Sound/click");
  ASSERT_TRUE(click);
  EXPECT_EQ(click->name, "click");
  EXPECT_EQ(click->FrameCount(), AnnouncedFrames(Click()));
  std::shared_ptr<AudioClip> old = resources.LoadClip("Sound/old");
  ASSERT_TRUE(old);
  EXPECT_EQ(old->samples.size(), 3u);

  // The log has to name the .ogg file, so a damaged file is reported differently from an absent
  // one, whose message mentions both formats.
  EXPECT_FALSE(resources.LoadClip("Sound/cut"));
  EXPECT_TRUE(log.Contains("cannot load clip 'Sound/cut'"));
  EXPECT_TRUE(log.Contains("cut.ogg"));
  EXPECT_FALSE(resources.LoadClip("Sound/none"));
  EXPECT_TRUE(log.Contains("neither .ogg nor .wav"));
  Log::SetEchoToStderr(true);
}

}  // namespace
}  // namespace engine
