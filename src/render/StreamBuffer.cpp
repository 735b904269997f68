/*
 * Owns one GL buffer and replaces its whole contents at each upload.
 */
#include "render/StreamBuffer.h"

namespace render {

StreamBuffer::StreamBuffer(GLenum target) : target_(target) {
  glGenBuffers(1, &buffer_);
}

StreamBuffer::~StreamBuffer() {
  glDeleteBuffers(1, &buffer_);
}

void StreamBuffer::Upload(const void* data, size_t bytes) {
  // The buffer stays bound to its target after the upload.
  glBindBuffer(target_, buffer_);
  glBufferData(target_, static_cast<GLsizeiptr>(bytes), data, GL_STREAM_DRAW);
}

}  // namespace render
