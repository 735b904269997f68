#pragma once

#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"
#include "render/GlyphMetrics.h"
#include "render/UiAtlas.h"

struct stbtt_fontinfo;

namespace render {

// A glyph's distance field in the atlas and where it sits, in ems from the pen on the baseline
// (y up).
struct Glyph {
  AtlasRegion region;
  engine::Vec2 offset{0.0f};  // bottom-left corner of the field from the pen
  engine::Vec2 size{0.0f};    // extent of the field
  int fieldHeight = 0;        // in field pixels
  float advance = 0.0f;
  bool visible = false;  // spaces have nothing to draw
};

// The bundled TrueType font: metrics for layout and signed distance fields of its glyphs,
// rendered on first use into the atlas, so one field serves every size and weight. A
// character the font lacks is drawn as U+FFFD and named once in the log.
class FontFace : public GlyphMetrics {
 public:
  // Reads the font file; Valid() is false (with a logged reason) when it cannot.
  explicit FontFace(const std::string& path);
  ~FontFace() override;
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  bool Valid() const { return info_ != nullptr; }
  const Glyph& GlyphFor(char32_t codepoint, UiAtlas& atlas);

  float Advance(char32_t codepoint) override;
  float Ascent() const override { return ascent_; }
  float Descent() const override { return descent_; }
  float LineGap() const override { return lineGap_; }
  bool HasGlyph(char32_t codepoint) const;
  // For a glyph drawn screenHeight pixels tall: the inverse of how much its field value changes
  // from one screen pixel to the next.
  static float FieldSharpness(const Glyph& glyph, float screenHeight);

 private:
  int GlyphIndex(char32_t codepoint);
  Glyph Render(int glyphIndex, UiAtlas& atlas);

  std::vector<unsigned char> data_;
  std::unique_ptr<stbtt_fontinfo> info_;
  float emScale_ = 0.0f;  // font units to ems
  float ascent_ = 0.0f, descent_ = 0.0f, lineGap_ = 0.0f;
  std::unordered_map<int, Glyph> glyphs_;  // by glyph index
  std::unordered_map<char32_t, int> indices_;
  std::set<char32_t> reportedMissing_;
};

}  // namespace render
