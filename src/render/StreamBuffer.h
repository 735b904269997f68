#pragma once

#include <cstddef>

#include "render/Gl.h"

namespace render {

// A vertex buffer refilled every frame: each upload hands the driver fresh storage so that it
// never waits for the previous frame's draws.
class StreamBuffer {
 public:
  explicit StreamBuffer(GLenum target = GL_ARRAY_BUFFER);
  ~StreamBuffer();
  StreamBuffer(const StreamBuffer&) = delete;
  StreamBuffer& operator=(const StreamBuffer&) = delete;

  void Upload(const void* data, size_t bytes);
  GLuint name() const { return buffer_; }

 private:
  GLenum target_;
  GLuint buffer_ = 0;
};

}  // namespace render
