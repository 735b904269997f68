#include "render/FontFace.h"

#include <fcntl.h>
#include <stb/stb_truetype.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"
#include "render/TrueTypeCheck.h"

namespace render {
namespace {

// Fields are rendered at this many pixels per em with this many pixels of falloff on each
// side of the outline: sharp up to large titles, soft enough for bold and small text.
constexpr float kFieldPixelsPerEm = 56.0f;
constexpr int kFieldPadding = 7;
constexpr unsigned char kOnEdge = 128;
constexpr float kDistanceScale = 128.0f / kFieldPadding;
constexpr char32_t kReplacement = 0xFFFD;

std::string CodepointName(char32_t codepoint) {
  char text[16];
  std::snprintf(text, sizeof(text), "U+%04X", static_cast<unsigned>(codepoint));
  return text;
}

// The font file's bytes, or why they cannot be used. Opened without waiting (a FIFO answers at
// once) and read only when it is a regular file of a font's size, so a link to a device or an
// endless file costs nothing.
std::string ReadFontFile(const std::string& path, std::vector<unsigned char>& bytes) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return std::strerror(errno);
  struct stat status {};
  std::string problem;
  if (::fstat(fd, &status) != 0) {
    problem = std::strerror(errno);
  } else if (!S_ISREG(status.st_mode)) {
    problem = "not a regular file";
  } else if (static_cast<std::uintmax_t>(status.st_size) > TrueTypeCheck::kMaxFileSize) {
    problem = "larger than any font the game uses";
  } else {
    bytes.resize(static_cast<std::size_t>(status.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
      ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    problem = TrueTypeCheck::Problem(bytes);
  }
  ::close(fd);
  return problem;
}

}  // namespace

FontFace::FontFace(const std::string& path) {
  if (std::string problem = ReadFontFile(path, data_); !problem.empty()) {
    engine::Log::Error("renderer: cannot use the font '" + path + "' (" + problem +
                       "); text is not drawn");
    data_.clear();
    return;
  }
  auto info = std::make_unique<stbtt_fontinfo>();
  const int offset = stbtt_GetFontOffsetForIndex(data_.data(), 0);
  if (offset < 0 || !stbtt_InitFont(info.get(), data_.data(), offset)) {
    engine::Log::Error("renderer: '" + path + "' is not a TrueType font; text is not drawn");
    return;
  }
  info_ = std::move(info);
  emScale_ = stbtt_ScaleForMappingEmToPixels(info_.get(), 1.0f);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(info_.get(), &ascent, &descent, &gap);
  ascent_ = ascent * emScale_;
  descent_ = descent * emScale_;
  lineGap_ = gap * emScale_;
}

FontFace::~FontFace() = default;

bool FontFace::HasGlyph(char32_t codepoint) const {
  return info_ && stbtt_FindGlyphIndex(info_.get(), static_cast<int>(codepoint)) != 0;
}

int FontFace::GlyphIndex(char32_t codepoint) {
  auto found = indices_.find(codepoint);
  if (found != indices_.end()) return found->second;
  int index = stbtt_FindGlyphIndex(info_.get(), static_cast<int>(codepoint));
  if (index == 0 && codepoint != kReplacement && codepoint >= 0x20) {
    if (reportedMissing_.insert(codepoint).second)
      engine::Log::Warning("renderer: the font has no glyph for " + CodepointName(codepoint) +
                           "; drawn as a replacement mark");
    index = stbtt_FindGlyphIndex(info_.get(), static_cast<int>(kReplacement));
  }
  indices_[codepoint] = index;
  return index;
}

float FontFace::Advance(char32_t codepoint) {
  if (!info_) return 0.0f;
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(info_.get(), GlyphIndex(codepoint), &advance, &bearing);
  return advance * emScale_;
}

float FontFace::FieldSharpness(const Glyph& glyph, float screenHeight) {
  // One field pixel changes the stored value by kDistanceScale / 255.
  const float screenPixelsPerFieldPixel = screenHeight / std::max(glyph.fieldHeight, 1);
  return std::max(screenPixelsPerFieldPixel, 0.05f) * 255.0f / kDistanceScale;
}

const Glyph& FontFace::GlyphFor(char32_t codepoint, UiAtlas& atlas) {
  static const Glyph kNothing;
  if (!info_) return kNothing;
  const int index = GlyphIndex(codepoint);
  auto found = glyphs_.find(index);
  if (found != glyphs_.end()) return found->second;
  return glyphs_.emplace(index, Render(index, atlas)).first->second;
}

Glyph FontFace::Render(int glyphIndex, UiAtlas& atlas) {
  Glyph glyph;
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(info_.get(), glyphIndex, &advance, &bearing);
  glyph.advance = advance * emScale_;
  const float scale = stbtt_ScaleForMappingEmToPixels(info_.get(), kFieldPixelsPerEm);
  int width = 0, height = 0, xoff = 0, yoff = 0;
  unsigned char* field = stbtt_GetGlyphSDF(info_.get(), scale, glyphIndex, kFieldPadding, kOnEdge,
                                           kDistanceScale, &width, &height, &xoff, &yoff);
  if (!field) return glyph;  // an empty glyph such as a space
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 255);
  for (int i = 0; i < width * height; ++i) rgba[static_cast<size_t>(i) * 4 + 3] = field[i];
  stbtt_FreeSDF(field, nullptr);
  glyph.region = atlas.Place(width, height, rgba.data());
  // stb measures down from the baseline to the field's top row; we measure up.
  glyph.offset = engine::Vec2(xoff, -(yoff + height)) / kFieldPixelsPerEm;
  glyph.size = engine::Vec2(width, height) / kFieldPixelsPerEm;
  glyph.fieldHeight = height;
  glyph.visible = true;
  return glyph;
}

}  // namespace render
