#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "render/GlyphMetrics.h"

namespace render {

// A character placed by layout: its pen position on the baseline, in the widget's units.
struct PlacedGlyph {
  char32_t codepoint;
  engine::Vec2 pen;
};

// Lays a text out in its widget's rectangle: lines broken at '\n', and wrapped to the width
// at spaces or between Chinese characters (never before a closing mark such as "，" or "！");
// a word longer than the width is cut where it overflows. Lines that do not fit the height
// still show, placed by the alignment like the rest.
class TextLayout {
 public:
  struct Style {
    float fontSize = 40.0f;
    engine::TextAnchor alignment = engine::TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
  };

  static std::vector<std::u32string> WrapLines(const std::u32string& text, GlyphMetrics& metrics,
                                               float fontSize, float width);
  static std::vector<PlacedGlyph> Arrange(const std::u32string& text, GlyphMetrics& metrics,
                                          const Style& style, const engine::UiRect& rect);
  static float LineWidth(const std::u32string& line, GlyphMetrics& metrics, float fontSize);
};

}  // namespace render
