#pragma once

namespace render {

// What text layout needs to know of a font, in units of the em (font size 1).
class GlyphMetrics {
 public:
  virtual ~GlyphMetrics() = default;
  virtual float Advance(char32_t codepoint) = 0;
  virtual float Ascent() const = 0;   // above the baseline, positive
  virtual float Descent() const = 0;  // below the baseline, negative
  virtual float LineGap() const = 0;
  float LineHeight() const { return Ascent() - Descent() + LineGap(); }
};

}  // namespace render
