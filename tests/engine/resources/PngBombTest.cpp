// A small PNG whose header declares a huge image: refused from the header, before the decoder
// spends hundreds of MiB on pixels nobody can use.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "AssetFolder.h"
#include "engine/base/Log.h"
#include "engine/resources/PngDecoder.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Bits written least significant first, as deflate packs them.
class BitWriter {
 public:
  void Bits(uint32_t value, int count) {
    for (int i = 0; i < count; ++i) Bit((value >> i) & 1);
  }
  // Huffman codes go most significant bit first.
  void Code(uint32_t code, int length) {
    for (int i = length - 1; i >= 0; --i) Bit((code >> i) & 1);
  }
  std::vector<uint8_t> Done() {
    if (used_) bytes_.push_back(current_);
    return std::move(bytes_);
  }

 private:
  void Bit(uint32_t bit) {
    current_ |= static_cast<uint8_t>(bit << used_);
    if (++used_ == 8) {
      bytes_.push_back(current_);
      current_ = 0;
      used_ = 0;
    }
  }
  std::vector<uint8_t> bytes_;
  uint8_t current_ = 0;
  int used_ = 0;
};

// A zlib stream of `size` zero bytes: one literal, then copies of 258 bytes at distance 1.
std::vector<uint8_t> ZerosCompressed(uint64_t size) {
  BitWriter out;
  out.Bits(0x78, 8);
  out.Bits(0x01, 8);
  out.Bits(1, 1);     // final block
  out.Bits(1, 2);     // fixed codes
  out.Code(0x30, 8);  // literal 0
  uint64_t left = size - 1;
  for (; left >= 258; left -= 258) {
    out.Code(0xC5, 8);  // length 258
    out.Code(0, 5);     // distance 1
  }
  for (; left > 0; --left) out.Code(0x30, 8);
  out.Code(0, 7);  // end of block
  std::vector<uint8_t> bytes = out.Done();
  const uint32_t adler = (static_cast<uint32_t>(size % 65521) << 16) | 1;
  for (int shift = 24; shift >= 0; shift -= 8)
    bytes.push_back(static_cast<uint8_t>(adler >> shift));
  return bytes;
}

void Chunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
  for (int shift = 24; shift >= 0; shift -= 8)
    png.push_back(static_cast<uint8_t>(data.size() >> shift));
  const size_t start = png.size();
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), data.begin(), data.end());
  const uint32_t crc = PngDecoder::Checksum(png.data() + start, png.size() - start);
  for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<uint8_t>(crc >> shift));
}

// A valid black RGBA image of side × side pixels.
std::vector<uint8_t> BlackSquare(uint32_t side) {
  std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  for (uint32_t value : {side, side}) {
    for (int shift = 24; shift >= 0; shift -= 8)
      header.push_back(static_cast<uint8_t>(value >> shift));
  }
  header.insert(header.end(), {8, 6, 0, 0, 0});
  Chunk(png, "IHDR", header);
  Chunk(png, "IDAT", ZerosCompressed(static_cast<uint64_t>(side) * (1 + 4ull * side)));
  Chunk(png, "IEND", {});
  return png;
}

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

TEST(PngBomb, ALevelImageDeclaring8192SquareIsRefusedFromItsHeader) {
  Log::SetEchoToStderr(false);
  testing::AssetFolder folder;
  std::vector<uint8_t> bomb = BlackSquare(8192);
  ASSERT_LT(bomb.size(), 2u << 20) << "a small file";
  folder.Write("Level/1.png", bomb);
  folder.Write("Big.png", BlackSquare(PngDecoder::kMaxSide + 1));
  std::vector<uint8_t> huge = BlackSquare(64);
  huge.resize(17u << 20);  // stale bytes after IEND: a valid picture in a far too large file
  folder.Write("Huge.png", huge);
  Texture small;
  std::string error;
  ASSERT_TRUE(PngDecoder::Decode(BlackSquare(64), small, error)) << error;

  // In a child, so its high-water mark of memory is the load's alone.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Scene scene;
    Resources& resources = scene.System<Resources>();
    resources.SetRoot(folder.Root());
    resources.LimitTextureSide("Level/", 64);
    LogCapture log;
    const long before = PeakKilobytes();
    bool refused = resources.LoadTexture("Level/1") == nullptr &&
                   resources.LoadTexture("Big") == nullptr &&
                   resources.LoadTexture("Huge") == nullptr &&
                   log.Contains("file larger than 16777216 bytes") &&
                   log.Contains("8192 x 8192 pixels is larger than allowed (64 a side") &&
                   log.Contains("it was not decoded");
    const long grown = PeakKilobytes() - before;
    std::printf("peak resident memory grew by %ld KiB loading the bombs\n", grown);
    std::fflush(stdout);
    ::_exit(!refused ? 1 : grown >= 64 * 1024 ? 2 : 0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_NE(WEXITSTATUS(status), 1) << "the bombs were not refused with the reason";
  EXPECT_NE(WEXITSTATUS(status), 2) << "loading them took 64 MiB or more";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  Log::SetEchoToStderr(true);
}

}  // namespace
}  // namespace engine
