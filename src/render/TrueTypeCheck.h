#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace render {

// Checks a TrueType font's structure before the rasteriser sees it: the rasteriser trusts every
// offset and count in the file, so a damaged font would make it read out of bounds or recurse
// without end. Checked: the header and table directory, the tables it reads (head, maxp, hhea,
// hmtx, loca, glyf, cmap) lie inside the file and are as long as their counts say, every glyph
// outline fits its slot, and composite glyphs nest boundedly without cycles.
class TrueTypeCheck {
 public:
  // Fonts larger than this are not the game's font, whatever they hold.
  static constexpr std::size_t kMaxFileSize = 32u << 20;

  // What is wrong with the font, or empty when the rasteriser can use it safely.
  static std::string Problem(std::span<const std::uint8_t> font);
};

}  // namespace render
