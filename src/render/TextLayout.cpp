/*
 * Breaks a text into lines and gives each character left in them a pen position. Arrange calls
 * WrapLines, which splits at newlines and hands each paragraph to WrapParagraph, then places the
 * lines from the top down, with y growing upwards. A width is the sum of the characters' advances
 * times the font size, both for wrapping and for alignment.
 */
#include "render/TextLayout.h"

#include <algorithm>
#include <string_view>

namespace render {
namespace {

bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0x3000;
}

bool IsWideCharacter(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF);
}

// Marks that belong to the character before them.
bool IsClosingMark(char32_t c) {
  static constexpr std::u32string_view kClosing = U"，。！？、；：）》」』】,.!?;:)]}%";
  return kClosing.find(c) != std::u32string_view::npos;
}

// Whether a line may end between a and b.
bool CanBreakBetween(char32_t a, char32_t b) {
  // Tested first, so that it also holds after a space or a wide character.
  if (IsClosingMark(b)) return false;
  return IsSpace(a) || IsWideCharacter(a) || IsWideCharacter(b);
}

void TrimTrailingSpaces(std::u32string& line) {
  while (!line.empty() && IsSpace(line.back())) line.pop_back();
}

// Adds at least one line, an empty one for an empty paragraph, so blank lines keep their place. A
// width of zero or less turns wrapping off.
void WrapParagraph(const std::u32string& paragraph, GlyphMetrics& metrics, float fontSize,
                   float width, std::vector<std::u32string>& lines) {
  std::u32string line;
  float lineWidth = 0.0f;
  size_t lastBreak = std::u32string::npos;  // characters of line before the last break chance
  for (char32_t c : paragraph) {
    const float advance = metrics.Advance(c) * fontSize;
    // A space does not start a new line: it may run past the edge and is trimmed when the line is
    // closed.
    if (!line.empty() && width > 0.0f && lineWidth + advance > width && !IsSpace(c)) {
      // With room for 8 equally wide characters, "hello world" overflows at the r. The last break
      // chance is 6, so "hello" is stored and "wo" is carried into the next line.
      size_t cut = lastBreak != std::u32string::npos ? lastBreak : line.size();
      if (CanBreakBetween(line.back(), c)) cut = line.size();
      std::u32string rest = line.substr(cut);
      line.resize(cut);
      TrimTrailingSpaces(line);
      lines.push_back(std::move(line));
      line = std::move(rest);
      lineWidth = TextLayout::LineWidth(line, metrics, fontSize);
      // The carried rest began at the last break chance, so it holds no other.
      lastBreak = std::u32string::npos;
    }
    if (!line.empty() && CanBreakBetween(line.back(), c)) lastBreak = line.size();
    line.push_back(c);
    lineWidth += advance;
  }
  TrimTrailingSpaces(line);
  lines.push_back(std::move(line));
}

}  // namespace

float TextLayout::LineWidth(const std::u32string& line, GlyphMetrics& metrics, float fontSize) {
  float width = 0.0f;
  for (char32_t c : line) width += metrics.Advance(c) * fontSize;
  return width;
}

std::vector<std::u32string> TextLayout::WrapLines(const std::u32string& text, GlyphMetrics& metrics,
                                                  float fontSize, float width) {
  std::vector<std::u32string> lines;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(U'\n', start);
    // Without a further newline, substr takes all that is left. A text that ends in a newline
    // gives one more, empty line.
    std::u32string paragraph = text.substr(start, end == std::u32string::npos ? end : end - start);
    if (!paragraph.empty() && paragraph.back() == U'\r') paragraph.pop_back();
    WrapParagraph(paragraph, metrics, fontSize, width, lines);
    if (end == std::u32string::npos) break;
    start = end + 1;
  }
  return lines;
}

std::vector<PlacedGlyph> TextLayout::Arrange(const std::u32string& text, GlyphMetrics& metrics,
                                             const Style& style, const engine::UiRect& rect) {
  std::vector<PlacedGlyph> placed;
  if (text.empty() || style.fontSize <= 0.0f) return placed;
  const std::vector<std::u32string> lines = WrapLines(text, metrics, style.fontSize, rect.width());
  const float ascent = metrics.Ascent() * style.fontSize;
  const float glyphHeight = (metrics.Ascent() - metrics.Descent()) * style.fontSize;
  const float step = metrics.LineHeight() * style.fontSize * style.lineSpacing;
  // There is at least one line, so the subtraction cannot wrap. Three lines with a glyph height of
  // 48 and a step of 50 make 148.
  const float blockHeight = glyphHeight + step * static_cast<float>(lines.size() - 1);

  // Relies on the enum counting row by row: 5 gives column 2 and row 1, the middle right.
  const int anchor = static_cast<int>(style.alignment);
  const int column = anchor % 3;  // left, centre, right
  const int row = anchor / 3;     // upper, middle, lower
  float top = rect.max().y;
  if (row == 1) top = rect.center().y + blockHeight * 0.5f;
  if (row == 2) top = rect.min.y + blockHeight;

  for (size_t i = 0; i < lines.size(); ++i) {
    const float width = LineWidth(lines[i], metrics, style.fontSize);
    float x = rect.min.x;
    if (column == 1) x = rect.center().x - width * 0.5f;
    if (column == 2) x = rect.max().x - width;
    const float baseline = top - ascent - step * static_cast<float>(i);
    for (char32_t c : lines[i]) {
      placed.push_back(PlacedGlyph{c, engine::Vec2(x, baseline)});
      x += metrics.Advance(c) * style.fontSize;
    }
  }
  return placed;
}

}  // namespace render
