#pragma once

#include <memory>
#include <unordered_map>

#include "engine/base/Texture.h"
#include "render/Gl.h"

namespace render {

// GL textures for the pictures on shapes, uploaded on first use and again when a texture's
// pixels change (its revision moves). The picture's bottom row is v = 0. Holding the texture
// keeps its address from being reused by another while it is cached.
class TextureCache {
 public:
  TextureCache();
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The GL texture to draw a picture with; the white texture for none or an empty one.
  GLuint Get(const std::shared_ptr<engine::Texture>& texture);
  GLuint White() const { return white_; }

 private:
  struct Entry {
    std::shared_ptr<engine::Texture> texture;
    GLuint name = 0;
    uint32_t revision = 0;
  };
  static void Upload(GLuint name, const engine::Texture& texture);

  std::unordered_map<const engine::Texture*, Entry> entries_;
  GLuint white_ = 0;
};

}  // namespace render
