/*
 * Gathers widget triangles in memory and replays them as few indexed draws. AddFan appends to
 * shared vertex and index arrays and opens a new Run when the texture or clip changes. Draw
 * uploads both arrays once, then walks the runs in the order added, skipping empty clips. It needs
 * a vertex array object bound by the caller.
 */
#include "render/UiBatch.h"

#include <cstddef>

namespace render {

void UiBatch::Clear() {
  vertices_.clear();
  indices_.clear();
  runs_.clear();
  clip_.reset();
}

void UiBatch::AddFan(GLuint texture, const std::vector<UiVertex>& fan) {
  if (fan.size() < 3) return;
  // Only the last run is compared, so textures 5, 7, 5 make three runs and overlapping widgets
  // keep their order.
  if (runs_.empty() || runs_.back().texture != texture || runs_.back().clip != clip_)
    runs_.push_back(Run{texture, clip_, indices_.size(), 0});
  const uint32_t first = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), fan.begin(), fan.end());
  // A fan of four whose first vertex is 10 gives triangles 10, 11, 12 and 10, 12, 13.
  for (uint32_t i = 1; i + 1 < fan.size(); ++i)
    indices_.insert(indices_.end(), {first, first + i, first + i + 1});
  runs_.back().indexCount = indices_.size() - runs_.back().firstIndex;
}

int UiBatch::Draw(StreamBuffer& vertices, StreamBuffer& indices, const GlProgram& plain,
                  const GlProgram& textured) const {
  if (runs_.empty()) return 0;
  vertices.Upload(vertices_.data(), vertices_.size() * sizeof(UiVertex));
  indices.Upload(indices_.data(), indices_.size() * sizeof(uint32_t));
  const auto attribute = [](GLuint location, int size, GLenum type, bool normalized,
                            size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, normalized ? GL_TRUE : GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, 0);
  };
  // Each attribute pointer records the buffer bound at that moment, so this binding comes first.
  glBindBuffer(GL_ARRAY_BUFFER, vertices.name());
  attribute(0, 2, GL_FLOAT, false, offsetof(UiVertex, position));
  attribute(1, 2, GL_FLOAT, false, offsetof(UiVertex, uv));
  attribute(2, 4, GL_UNSIGNED_BYTE, true, offsetof(UiVertex, color));
  // Two floats: glyphSharpness and the glyphEdge right after it.
  attribute(3, 2, GL_FLOAT, false, offsetof(UiVertex, glyphSharpness));
  int draws = 0;
  for (const Run& run : runs_) {
    if (run.clip) {
      if (run.clip->width <= 0 || run.clip->height <= 0) continue;
      glEnable(GL_SCISSOR_TEST);
      glScissor(run.clip->x, run.clip->y, run.clip->width, run.clip->height);
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    (run.texture ? textured : plain).Use();
    if (run.texture) glBindTexture(GL_TEXTURE_2D, run.texture);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(run.firstIndex * sizeof(uint32_t)));
    ++draws;
  }
  glDisable(GL_SCISSOR_TEST);
  return draws;
}

}  // namespace render
