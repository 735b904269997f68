/*
 * Copies pictures into shared GL textures and reports where each one landed. Picture caches by
 * texture address and revision and calls Place, which finds room, premultiplies and pads the
 * pixels, and uploads them. Pages fill in shelves, left to right and then towards higher y, with
 * the cursor kept in each Page; oversized pictures bypass this through PlaceAlone. The constructor
 * already uploads the white spot, so a GL context must be current from then until the destructor.
 */
#include "render/UiAtlas.h"

#include <algorithm>

namespace render {

std::vector<uint8_t> PaddedPremultiplied(int width, int height, const uint8_t* rgba, int padding) {
  const int w = width + 2 * padding, h = height + 2 * padding;
  std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    // Clamping repeats the nearest edge pixel: with height 8 and padding 2, output rows 0 and 1
    // copy source row 0, and rows 10 and 11 copy row 7. Width and height must be at least 1.
    const int sy = std::clamp(y - padding, 0, height - 1);
    for (int x = 0; x < w; ++x) {
      const int sx = std::clamp(x - padding, 0, width - 1);
      const uint8_t* p = rgba + (static_cast<size_t>(sy) * width + sx) * 4;
      uint8_t* q = out.data() + (static_cast<size_t>(y) * w + x) * 4;
      // Adding 127 rounds to nearest: colour 200 at alpha 128 gives 25727 / 255 = 100, and alpha
      // 255 leaves colours unchanged.
      for (int c = 0; c < 3; ++c) q[c] = static_cast<uint8_t>((p[c] * p[3] + 127) / 255);
      q[3] = p[3];
    }
  }
  return out;
}

UiAtlas::UiAtlas() {
  const std::vector<uint8_t> white(8 * 8 * 4, 255);
  const AtlasRegion spot = Place(8, 8, white.data());
  // Sample the middle of the spot only, whatever the filter does at its rim.
  const engine::Vec2 middle = (spot.uvTopLeft + spot.uvBottomRight) * 0.5f;
  // The spot covers texels 2 to 10, so both corners become 6 / 2048 and At returns that point for
  // any fraction.
  white_ = AtlasRegion{spot.texture, middle, middle};
}

UiAtlas::~UiAtlas() {
  for (Page& page : pages_) glDeleteTextures(1, &page.texture);
  if (!loners_.empty()) glDeleteTextures(static_cast<GLsizei>(loners_.size()), loners_.data());
}

const AtlasRegion& UiAtlas::Picture(const std::shared_ptr<engine::Texture>& texture) {
  if (!texture || texture->width <= 0 || texture->height <= 0 ||
      texture->rgba.size() < static_cast<size_t>(texture->width) * texture->height * 4)
    return white_;
  auto found = pictures_.find(texture.get());
  if (found != pictures_.end() && found->second.revision == texture->revision)
    return found->second.region;
  // A repainted picture takes new space; the old space is not reused.
  Entry& entry = pictures_[texture.get()];
  // Holding the texture keeps it alive, so its address, the map key, cannot pass to another
  // texture.
  entry.texture = texture;
  entry.revision = texture->revision;
  entry.region = Place(texture->width, texture->height, texture->rgba.data());
  return entry.region;
}

bool UiAtlas::Fits(const Page& page, int width, int height) const {
  const bool onThisShelf = page.shelfX + width <= kPageSize && page.shelfY + height <= kPageSize;
  // Width needs no check: the widest padded picture is 1028, which fits an empty shelf.
  const bool onNextShelf = page.shelfY + page.shelfHeight + height <= kPageSize;
  return onThisShelf || onNextShelf;
}

UiAtlas::Page& UiAtlas::NewPage() {
  Page page;
  glGenTextures(1, &page.texture);
  glBindTexture(GL_TEXTURE_2D, page.texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kPageSize, kPageSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               nullptr);
  // There are no mipmaps, and GL's default minifying filter would need them.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  pages_.push_back(page);
  return pages_.back();
}

AtlasRegion UiAtlas::PlaceAlone(int width, int height, const uint8_t* rgba) {
  const std::vector<uint8_t> pixels = PaddedPremultiplied(width, height, rgba, 0);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  loners_.push_back(texture);
  return AtlasRegion{texture, {0.0f, 0.0f}, {1.0f, 1.0f}};
}

AtlasRegion UiAtlas::Place(int width, int height, const uint8_t* rgba) {
  if (width > kLargest || height > kLargest) return PlaceAlone(width, height, rgba);
  const int w = width + 2 * kPadding, h = height + 2 * kPadding;
  Page* page = pages_.empty() || !Fits(pages_.back(), w, h) ? &NewPage() : &pages_.back();
  // Pictures 1000 wide take 1004 each: two reach 2008, so a third starts a shelf beyond the
  // tallest of them.
  if (page->shelfX + w > kPageSize) {  // next shelf
    page->shelfY += page->shelfHeight;
    page->shelfX = 0;
    page->shelfHeight = 0;
  }
  const int x = page->shelfX, y = page->shelfY;
  page->shelfX += w;
  page->shelfHeight = std::max(page->shelfHeight, h);

  const std::vector<uint8_t> pixels = PaddedPremultiplied(width, height, rgba, kPadding);
  glBindTexture(GL_TEXTURE_2D, page->texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  const float scale = 1.0f / kPageSize;
  return AtlasRegion{page->texture, engine::Vec2(x + kPadding, y + kPadding) * scale,
                     engine::Vec2(x + kPadding + width, y + kPadding + height) * scale};
}

}  // namespace render
