/*
 * Feeds noise and damaged copies of valid PNG, WAV, Ogg and template files to the decoders and the
 * template loader. The decoder tests accept either a consistent result or a refusal with a reason,
 * while the template test also builds what loads and runs a scene frame. Input chooses between
 * noise and mutation by round number, and the PNG and Ogg tests mend checksums on odd rounds. The
 * last test swaps random damage for extremely deep nesting.
 */
#include <gtest/gtest.h>

#include <random>

#include "AssetFolder.h"
#include "TestPart.h"
#include "engine/base/Log.h"
#include "engine/resources/PngDecoder.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/resources/VorbisDecoder.h"
#include "engine/resources/WavDecoder.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Bad files must be refused or read, never crash or read out of bounds (the sanitizer build
// runs these too). Each input is either random bytes or a valid file with bytes changed or
// cut, which gets much further into the decoders.
class FuzzTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The echo setting is static, so TearDown has to turn it back on for the tests that follow.
    Log::SetEchoToStderr(false);
    testing::RegisterTestComponents();
    resources.SetRoot(folder.Root());
  }
  void TearDown() override { Log::SetEchoToStderr(true); }

  std::vector<uint8_t> RandomBytes(size_t maxSize) {
    // The size may be 0, so empty input is covered as well.
    std::vector<uint8_t> bytes(std::uniform_int_distribution<size_t>(0, maxSize)(random));
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
    return bytes;
  }
  // Overwrites one to six bytes at random places. Places can repeat and a new byte can equal the
  // old one, so the result is sometimes still the valid file.
  std::vector<uint8_t> Mutate(std::vector<uint8_t> bytes) {
    const int flips = std::uniform_int_distribution<int>(1, 6)(random);
    for (int i = 0; i < flips && !bytes.empty(); ++i)
      bytes[random() % bytes.size()] = static_cast<uint8_t>(random());
    // One time in three the file is cut. The + 1 allows every length from 0 to the full size and
    // avoids a remainder by zero when there are no bytes.
    if (random() % 3 == 0) bytes.resize(random() % (bytes.size() + 1));
    return bytes;
  }
  // Alternates random bytes and mutations of a valid file.
  std::vector<uint8_t> Input(int round, const std::vector<uint8_t>& valid) {
    // Rounds 0, 4, 8 and so on are noise. Those are even, so the mending on odd rounds only ever
    // touches mutated files.
    return round % 4 == 0 ? RandomBytes(600) : Mutate(valid);
  }

  // Each test gets a new fixture and so starts from the same seed; adding rounds to one test does
  // not shift the input of another.
  std::mt19937 random{20240611};
  testing::AssetFolder folder;
  Scene scene;
  // Refers to an object obtained from scene, so scene has to be declared first.
  Resources& resources = scene.System<Resources>();
  LogCapture log;
};

TEST_F(FuzzTest, DamagedPngsNeverCrash) {
  // Every other mutation gets its checksums mended, so the damage reaches the decoder
  // behind the chunk checks.
  auto mend = [](std::vector<uint8_t> bytes) {
    // Starts behind the 8-byte signature. A chunk takes 12 bytes besides its data: length, type
    // and checksum.
    for (size_t pos = 8; pos + 12 <= bytes.size();) {
      const uint32_t length = (uint32_t{bytes[pos]} << 24) | (uint32_t{bytes[pos + 1]} << 16) |
                              (uint32_t{bytes[pos + 2]} << 8) | bytes[pos + 3];
      // The loop condition keeps this subtraction from wrapping. Adding to length instead could
      // overflow, since damage can make it anything up to 2^32 - 1.
      if (length > bytes.size() - pos - 12) break;
      // The checksum covers the type and the data but not the length, and is stored high byte
      // first.
      const uint32_t crc = PngDecoder::Checksum(bytes.data() + pos + 4, length + 4);
      for (int i = 0; i < 4; ++i)
        bytes[pos + 8 + length + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
      pos += 12 + length;
    }
    return bytes;
  };
  std::vector<Rgba8> pixels(64);
  for (size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = {static_cast<uint8_t>(i * 4), static_cast<uint8_t>(255 - i), 7, 200};
  const std::vector<uint8_t> valid = testing::EncodePng(8, 8, pixels);
  int decoded = 0;
  for (int round = 0; round < 3000; ++round) {
    Texture texture;
    std::string error;
    std::vector<uint8_t> bytes = Input(round, valid);
    if (round % 2) bytes = mend(std::move(bytes));
    if (PngDecoder::Decode(bytes, texture, error)) {
      ++decoded;
      EXPECT_EQ(texture.rgba.size(), static_cast<size_t>(texture.width * texture.height * 4));
    } else {
      EXPECT_FALSE(error.empty());
    }
  }
  EXPECT_GT(decoded, 0);  // some damage leaves a readable image
}

TEST_F(FuzzTest, DamagedWavsNeverCrash) {
  testing::WavSpec layout;
  layout.channels = 2;
  // Eight samples make four stereo frames and include both ends of the 16-bit range, where scaling
  // would first leave -1 to 1.
  layout.data = testing::Pcm16({1, -1, 300, -300, 32767, -32768, 0, 5});
  const std::vector<uint8_t> valid = testing::EncodeWav(layout);
  for (int round = 0; round < 5000; ++round) {
    AudioClip clip;
    std::string error;
    if (WavDecoder::Decode(Input(round, valid), clip, error)) {
      // Samples must come in whole frames. The remainder also relies on a successful decode
      // reporting at least one channel.
      EXPECT_EQ(clip.samples.size() % static_cast<size_t>(clip.channels), 0u);
      // A NaN fails this too, since it compares false with both bounds.
      for (float s : clip.samples) EXPECT_TRUE(s >= -1.0f && s <= 1.0f);
    } else {
      EXPECT_FALSE(error.empty());
    }
  }
}

TEST_F(FuzzTest, DamagedOggsNeverCrash) {
  // Every other mutation gets its page checksums mended, so the damage reaches the Vorbis
  // decoder behind the page checks.
  const std::vector<uint8_t> valid = testing::ShippedOgg("onButtonClick");
  int decoded = 0;
  for (int round = 0; round < 1500; ++round) {
    AudioClip clip;
    std::string error;
    std::vector<uint8_t> bytes = Input(round, valid);
    if (round % 2) testing::MendOggChecksums(bytes);
    if (VorbisDecoder::Decode(bytes, clip, error)) {
      ++decoded;
      EXPECT_EQ(clip.samples.size() % static_cast<size_t>(clip.channels), 0u);
      // ASSERT stops at the first bad sample, so a wrong decode does not report thousands of them.
      for (float s : clip.samples) ASSERT_TRUE(s >= -1.0f && s <= 1.0f);
    } else {
      EXPECT_FALSE(error.empty());
    }
  }
  EXPECT_GT(decoded, 0);  // damage to the sound data itself still decodes
}

TEST_F(FuzzTest, DamagedTemplatesNeverCrash) {
  // The file that the damaged template refers to as Car/Body; it stays intact through all rounds.
  folder.Write("Car/Body.json", R"({"components": [{"type": "TestPart", "target": "W"}],
                                    "children": [{"name": "W"}]})");
  const std::string text = R"({"name": "Car", "tag": "Car", "position": [1, 2, 3],
    "components": [{"type": "TestPart", "count": 3, "target": "Body/W", "partner": "Body",
                    "colors": [[1, 0, 0, 1]], "targets": ["", "Body"], "strict": {"value": 2},
                    "offset": [0, 1, 0], "enabled": true},
                   {"type": "TestMarker", "note": "n"}],
    "children": [{"template": "Car/Body", "name": "Body", "fields": {"TestPart": {"count": 1}}},
                 {"name": "Door", "active": false, "rotation": [0, 90, 0]}]})";
  const std::vector<uint8_t> valid(text.begin(), text.end());
  int built = 0;
  for (int round = 0; round < 3000; ++round) {
    folder.Write("Car/3x2.json", Input(round, valid));
    // Every round reuses one path, so without this a template that loaded earlier could come back
    // in place of the new bytes.
    resources.ClearCache();
    if (std::shared_ptr<Template> loaded = resources.LoadTemplate("Car/3x2")) {
      GameObject* car = loaded->Instantiate(scene);
      ASSERT_TRUE(car);
      scene.Destroy(*car);
      ++built;
    }
    scene.Frame(0.02f);
    // Keeps the captured messages from piling up over 3000 rounds.
    log.Clear();
  }
  EXPECT_GT(built, 0);
}

TEST_F(FuzzTest, DeepJsonIsRefusedWithoutExhaustingTheStack) {
  // Balanced brackets, so the text is well-formed JSON and depth is the only unusual thing about
  // it.
  const std::string deepArray = std::string(200000, '[') + std::string(200000, ']');
  std::string deepNodes;
  for (int i = 0; i < 5000; ++i) deepNodes += R"({"children": [)";
  // The innermost node, wrapped in 5000 levels of children.
  deepNodes += "{}";
  for (int i = 0; i < 5000; ++i) deepNodes += "]}";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {deepArray, "root: a node must be an object"},
      {R"({"components": [{"type": "TestPart", "colors": )" + deepArray + "}]}",
       "TestPart.colors: expected an array of [r, g, b, a] colours"},
      {deepNodes, "nested deeper than 64"},
  };
  for (const auto& [text, reason] : cases) {
    folder.Write("Car/Deep.json", text);
    resources.ClearCache();
    log.Clear();
    // The complaint may come from loading or from building, so both run before the log is checked.
    if (std::shared_ptr<Template> loaded = resources.LoadTemplate("Car/Deep"))
      loaded->Instantiate(scene);
    EXPECT_TRUE(log.Contains(reason)) << ::testing::PrintToString(log.Texts());
  }
}

}  // namespace
}  // namespace engine
