// Every character the game can show is in the bundled font: the texts of the templates and
// panels under assets/ and the strings the game's code writes. A new caption with a character
// the cut font lacks fails here; scripts/subset-font cuts the font anew.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "SourcePaths.h"
#include "engine/ui/Text.h"
#include "render/FontFace.h"
#include "render/Renderer.h"

namespace render {
namespace {

namespace fs = std::filesystem;

// The characters inside double quotes, line by line: strings of JSON and of code, not the
// code's comments.
std::set<char32_t> QuotedCharactersUnder(const fs::path& root,
                                         const std::set<std::string>& endings) {
  std::set<char32_t> found;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || !endings.count(entry.path().extension().string())) continue;
    std::ifstream file(entry.path(), std::ios::binary);
    std::string line;
    while (std::getline(file, line)) {
      engine::Text decoder;
      for (size_t open = line.find('"'); open != std::string::npos;) {
        const size_t close = line.find('"', open + 1);
        if (close == std::string::npos) break;
        decoder.text += line.substr(open + 1, close - open - 1);
        open = line.find('"', close + 1);
      }
      for (char32_t c : decoder.Codepoints())
        if (c >= 0x80) found.insert(c);
    }
  }
  return found;
}

std::string Names(const std::set<char32_t>& characters) {
  std::string names;
  for (char32_t c : characters) {
    char text[16];
    std::snprintf(text, sizeof(text), " U+%04X", static_cast<unsigned>(c));
    names += text;
  }
  return names;
}

TEST(FontCoverageTest, TheBundledFontHoldsEveryCharacterTheGameShows) {
  const fs::path assets(UNPARK_SOURCE_ASSETS);
  FontFace font(Renderer::FontPathUnder(assets.string()));
  ASSERT_TRUE(font.Valid());
  std::set<char32_t> shown = QuotedCharactersUnder(assets, {".json"});
  const std::set<char32_t> written =
      QuotedCharactersUnder(assets / ".." / "src" / "game", {".cpp", ".h"});
  shown.insert(written.begin(), written.end());
  ASSERT_FALSE(shown.empty());
  // The page's texts fall back to the game's font where the browser has none for Chinese, so
  // they count too; only the progress tab's mark, which the font's family never drew, comes
  // from the browser's own fonts.
  const std::set<char32_t> pageSymbols = {U'\u22EF'};
  std::set<char32_t> missing;
  for (char32_t c : shown)
    if (!font.HasGlyph(c) && !pageSymbols.count(c)) missing.insert(c);
  EXPECT_TRUE(missing.empty()) << "not in the font:" << Names(missing);
}

}  // namespace
}  // namespace render
