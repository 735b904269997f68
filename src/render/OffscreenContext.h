#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "render/Gl.h"

namespace render {

// An OpenGL ES 3.0 context without a window (EGL on Mesa's surfaceless platform, else a
// pbuffer on the default display) drawing into a framebuffer of its own: for tests, the
// benchmark and tools. Create() says why when the machine has no such GL.
class OffscreenContext {
 public:
  static std::unique_ptr<OffscreenContext> Create(glm::ivec2 size, std::string& whyNot);
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

  glm::ivec2 Size() const { return size_; }
  // Waits until every draw so far has finished.
  void Finish() const { glFinish(); }
  // The GL renderer's name ("llvmpipe ...").
  std::string RendererName() const;

 private:
  OffscreenContext() = default;
  bool MakeFramebuffer(std::string& whyNot);

  void* display_ = nullptr;
  void* context_ = nullptr;
  void* surface_ = nullptr;
  glm::ivec2 size_{0};
  GLuint framebuffer_ = 0;
  GLuint colour_ = 0;
  GLuint depth_ = 0;
};

}  // namespace render
