/*
 * Maps each texture object to a GL texture and uploads its pixels when the stored revision differs
 * from the texture's own. Get finds or creates the entry and calls Upload; a picture without
 * enough pixels gets the one-pixel white texture from the constructor. Entries stay until the
 * cache is destroyed, and that needs the GL context to be current.
 */
#include "render/TextureCache.h"

#include <algorithm>
#include <vector>

namespace render {

TextureCache::TextureCache() {
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  const uint8_t white[4] = {255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // The default minifying filter needs mipmaps, and without them this texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

TextureCache::~TextureCache() {
  for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.name);
  glDeleteTextures(1, &white_);
}

GLuint TextureCache::Get(const std::shared_ptr<engine::Texture>& texture) {
  if (!texture || texture->width <= 0 || texture->height <= 0 ||
      texture->rgba.size() < static_cast<size_t>(texture->width) * texture->height * 4)
    return white_;
  // Adds an empty entry for a new texture; its name 0, which glGenTextures does not hand out,
  // marks it as new.
  Entry& entry = entries_[texture.get()];
  if (entry.name == 0) {
    glGenTextures(1, &entry.name);
    entry.texture = texture;
    entry.revision = texture->revision + 1;  // forces the first upload
  }
  if (entry.revision != texture->revision) {
    Upload(entry.name, *texture);
    entry.revision = texture->revision;
  }
  // Get binds the texture only when it uploads, so the caller has to bind the returned name.
  return entry.name;
}

void TextureCache::Upload(GLuint name, const engine::Texture& texture) {
  // Rows arrive top first; GL's first row is v = 0, which we want at the picture's bottom.
  const size_t row = static_cast<size_t>(texture.width) * 4;
  std::vector<uint8_t> flipped(texture.rgba.size());
  for (int y = 0; y < texture.height; ++y)
    std::copy_n(texture.rgba.data() + (texture.height - 1 - y) * row, row,
                flipped.data() + y * row);
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, flipped.data());
  // Made again at each upload, because the minifying filter set below reads the smaller levels.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

}  // namespace render
