/*
 * Uploads six fixed corners once and records their layout in a vertex array, which Bind() brings
 * back.
 */
#include "render/CornerQuad.h"

namespace render {

CornerQuad::CornerQuad() {
  static constexpr float kCorners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &corners_);
  glBindBuffer(GL_ARRAY_BUFFER, corners_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(kCorners), kCorners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  // Records the buffer bound at this moment, so glBindBuffer has to come first.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glBindVertexArray(0);
}

CornerQuad::~CornerQuad() {
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteBuffers(1, &corners_);
}

}  // namespace render
