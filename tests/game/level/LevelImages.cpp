/*
 * Supplies level textures to the tests, either drawn in memory from rows of characters or decoded
 * from the committed PNG files. Both ways use the same key colours, so a test can name a car by
 * its letter and compare the scanned colour with CarColor.
 */
#include "LevelImages.h"

#include <fstream>
#include <iterator>
#include <string_view>

#include "SourcePaths.h"
#include "engine/resources/PngDecoder.h"

namespace {

// A key's place in this string decides its colour, so reordering it would break the match with the
// committed images.
constexpr std::string_view kCarKeys = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

engine::Rgba8 Pixel(char key) {
  switch (key) {
    case '.':
      return {0, 0, 0, 255};
    case '#':
      return {255, 255, 255, 255};
    case '*':
      return {255, 0, 0, 255};
    default:
      return LevelImages::CarColour(key);
  }
}

}  // namespace

// 'A' has index 0 and gives (40, 60, 30); 'B' has index 1 and gives (93, 157, 179). The offsets
// and remainders keep the channels between 30 and 239, so no car can come out as the black, white
// or red that have meanings of their own.
engine::Rgba8 LevelImages::CarColour(char key) {
  // The same colours as the image script's.
  const int i = static_cast<int>(kCarKeys.find(key));
  return {static_cast<uint8_t>(40 + (i * 53) % 200), static_cast<uint8_t>(60 + (i * 97) % 180),
          static_cast<uint8_t>(30 + (i * 149) % 210), 255};
}

engine::Color LevelImages::CarColor(char key) {
  const engine::Rgba8 p = CarColour(key);
  return engine::Color(p[0], p[1], p[2], p[3]) / 255.0f;
}

// The width comes from the first row, so the rows must be equally long for the pixel data to match
// it. The top row comes first in the buffer.
std::shared_ptr<engine::Texture> LevelImages::Draw(const std::vector<std::string>& rows) {
  auto image = std::make_shared<engine::Texture>();
  image->path = "drawn";
  image->height = static_cast<int>(rows.size());
  image->width = rows.empty() ? 0 : static_cast<int>(rows.front().size());
  for (const std::string& row : rows)
    for (char key : row) {
      const engine::Rgba8 p = Pixel(key);
      image->rgba.insert(image->rgba.end(), p.begin(), p.end());
    }
  return image;
}

std::filesystem::path LevelImages::Folder() {
  return std::filesystem::path(UNPARK_SOURCE_ASSETS).parent_path() / "tests" / "data" / "levels";
}

// An unreadable file and a failed decode both give null; the decoder's error text is dropped.
std::shared_ptr<engine::Texture> LevelImages::Read(const std::string& name) {
  std::ifstream in(Folder() / (name + ".png"), std::ios::binary);
  if (!in) return nullptr;
  // The extra parentheses round the first iterator keep the line from being parsed as a function
  // declaration.
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
  auto image = std::make_shared<engine::Texture>();
  image->path = "levels/" + name;
  std::string error;
  return engine::PngDecoder::Decode(bytes, *image, error) ? image : nullptr;
}
