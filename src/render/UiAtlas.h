#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Texture.h"
#include "render/Gl.h"

namespace render {

// Where a picture landed: its GL texture and the texture coordinates of its top-left and
// bottom-right pixels' outer corners.
struct AtlasRegion {
  GLuint texture = 0;
  engine::Vec2 uvTopLeft{0.0f};
  engine::Vec2 uvBottomRight{0.0f};

  // A point of the region given as fractions from its bottom-left corner.
  engine::Vec2 At(engine::Vec2 fromBottomLeft) const {
    return {uvTopLeft.x + (uvBottomRight.x - uvTopLeft.x) * fromBottomLeft.x,
            uvBottomRight.y + (uvTopLeft.y - uvBottomRight.y) * fromBottomLeft.y};
  }
};

// Packs the canvas's pictures and glyphs into a few large textures, so that a whole screen of
// widgets draws with one texture. Pictures are stored with premultiplied alpha and an edge of
// repeated pixels, so that filtering never bleeds a neighbour in. A picture too big to share
// a page gets a texture of its own.
class UiAtlas {
 public:
  static constexpr int kPageSize = 2048;
  static constexpr int kLargest = 1024;

  UiAtlas();
  ~UiAtlas();
  UiAtlas(const UiAtlas&) = delete;
  UiAtlas& operator=(const UiAtlas&) = delete;

  // The whole of a texture, packed on first use and again when its pixels change.
  const AtlasRegion& Picture(const std::shared_ptr<engine::Texture>& texture);
  // A plain white spot for widgets without a picture.
  const AtlasRegion& White() const { return white_; }
  // Packs rgba pixels (rows from the top, already premultiplied).
  AtlasRegion Place(int width, int height, const uint8_t* rgba);

  int PageCount() const { return static_cast<int>(pages_.size()); }

 private:
  struct Page {
    GLuint texture = 0;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
  };
  struct Entry {
    std::shared_ptr<engine::Texture> texture;
    uint32_t revision = 0;
    AtlasRegion region;
  };
  static constexpr int kPadding = 2;

  bool Fits(const Page& page, int width, int height) const;
  Page& NewPage();
  AtlasRegion PlaceAlone(int width, int height, const uint8_t* rgba);

  std::vector<Page> pages_;
  std::vector<GLuint> loners_;
  std::unordered_map<const engine::Texture*, Entry> pictures_;
  AtlasRegion white_;
};

// Premultiplies rgba pixels (rows from the top) and surrounds them with a border of repeated
// edge pixels `padding` wide.
std::vector<uint8_t> PaddedPremultiplied(int width, int height, const uint8_t* rgba, int padding);

}  // namespace render
