// A damaged font file must not take the game down: it is refused with its path and the reason,
// and text is simply not drawn. Run under the sanitizers this also proves no read goes astray.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "SourcePaths.h"
#include "engine/base/Log.h"
#include "render/FontFace.h"
#include "render/Renderer.h"
#include "render/TrueTypeCheck.h"
#include "render/UiAtlas.h"

namespace render {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

Bytes BundledFont() {
  std::ifstream in(Renderer::FontPathUnder(UNPARK_SOURCE_ASSETS), std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class DamagedFont : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEchoToStderr(false);
    folder = fs::temp_directory_path() / ("unpark-font-" + std::to_string(::getpid()));
    fs::create_directories(folder);
  }
  void TearDown() override {
    fs::remove_all(folder);
    engine::Log::SetEchoToStderr(true);
  }
  std::string Put(const std::string& name, const Bytes& bytes) {
    std::ofstream(folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return (folder / name).string();
  }
  // Refused, named in the log, and every query answers without touching the bytes.
  void ExpectRefused(const std::string& path, const std::string& why) {
    engine::LogCapture log;
    FontFace font(path);
    EXPECT_FALSE(font.Valid()) << path;
    EXPECT_TRUE(log.Contains(path)) << path;
    EXPECT_TRUE(log.Contains(why)) << path << ": " << (log.Texts().empty() ? "" : log.Texts()[0]);
    EXPECT_EQ(font.Advance(U'A'), 0.0f);
    EXPECT_FALSE(font.HasGlyph(U'A'));
  }

  fs::path folder;
};

TEST_F(DamagedFont, EmptyTruncatedGarbageAndSpecialFilesAreRefused) {
  Bytes font = BundledFont();
  ASSERT_GT(font.size(), 100000u);
  ASSERT_EQ(TrueTypeCheck::Problem(font), "") << "the bundled font passes";
  std::mt19937 random(3);
  Bytes garbage(4096);
  for (auto& byte : garbage) byte = static_cast<std::uint8_t>(random());
  ExpectRefused(Put("empty.ttf", {}), "too short for a font header");
  ExpectRefused(Put("garbage.ttf", garbage), "not a TrueType font");
  ExpectRefused(Put("half.ttf", Bytes(font.begin(), font.begin() + font.size() / 2)),
                "lies past the end");
  ExpectRefused(Put("header.ttf", Bytes(font.begin(), font.begin() + 300)), "lies past the end");
  fs::create_symlink("/dev/zero", folder / "zero.ttf");
  ExpectRefused((folder / "zero.ttf").string(), "not a regular file");
  ASSERT_EQ(::mkfifo((folder / "pipe.ttf").c_str(), 0644), 0);
  ExpectRefused((folder / "pipe.ttf").string(), "not a regular file");
  ExpectRefused((folder / "missing.ttf").string(), "No such file");
}

TEST_F(DamagedFont, RandomDamageIsRefusedOrReadSafely) {
  // Bytes changed anywhere: the check refuses the font or the reader can use it; either way
  // nothing reads out of bounds (the sanitizers say so) and a few glyphs can be measured.
  const Bytes font = BundledFont();
  std::mt19937 random(11);
  int refused = 0;
  for (int round = 0; round < 200; ++round) {
    Bytes bytes = font;
    // The table directory and the tables the reader indexes hold the offsets that matter.
    for (int flips = 0; flips < 8; ++flips) {
      std::size_t at = round % 2 ? random() % 2048 : random() % bytes.size();
      bytes[at] = static_cast<std::uint8_t>(random());
    }
    FontFace face(Put("damaged.ttf", bytes));
    if (!face.Valid()) {
      ++refused;
      continue;
    }
    UiAtlas atlas;
    for (char32_t c : {U'A', U'关', U'9', U'\uFFFD'}) {
      face.Advance(c);
      face.GlyphFor(c, atlas);
    }
  }
  EXPECT_GT(refused, 0) << "damage to the directory is refused";
}

}  // namespace
}  // namespace render
