#pragma once

#include <string>

#include "render/Gl.h"

namespace render {

// A linked vertex and fragment shader pair. A shader that fails to compile or link is logged
// with its name and the driver's message, and the program stays empty (Valid() false).
class GlProgram {
 public:
  GlProgram() = default;
  GlProgram(const std::string& name, const char* vertexSource, const char* fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  GlProgram(GlProgram&& other) noexcept;
  GlProgram& operator=(GlProgram&& other) noexcept;

  bool Valid() const { return program_ != 0; }
  void Use() const { glUseProgram(program_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

 private:
  GLuint program_ = 0;
};

}  // namespace render
