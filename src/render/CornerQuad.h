#pragma once

#include "render/Gl.h"

namespace render {

// A square from (-1, -1) to (1, 1) as two triangles at vertex attribute 0, for passes that
// stretch one square per instance (shadows, particles).
class CornerQuad {
 public:
  CornerQuad();
  ~CornerQuad();
  CornerQuad(const CornerQuad&) = delete;
  CornerQuad& operator=(const CornerQuad&) = delete;

  void Bind() const { glBindVertexArray(vertexArray_); }
  static constexpr GLsizei kVertexCount = 6;

 private:
  GLuint vertexArray_ = 0;
  GLuint corners_ = 0;
};

}  // namespace render
