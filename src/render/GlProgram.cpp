/*
 * Builds a GL program from two sources and owns its name. Each stage is compiled and checked, then
 * the pair is linked; a failure at either step is logged and leaves program_ at 0, which the
 * destructor and the moves treat as nothing to delete.
 */
#include "render/GlProgram.h"

#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace render {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram)
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The reported length counts the closing zero; at least one zeroed char keeps an absent log a
  // valid empty string.
  std::vector<char> text(static_cast<size_t>(std::max(length, 1)));
  if (isProgram)
    glGetProgramInfoLog(object, length, nullptr, text.data());
  else
    glGetShaderInfoLog(object, length, nullptr, text.data());
  return std::string(text.data());
}

GLuint Compile(const std::string& name, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    engine::Log::Error("renderer: the " + name +
                       (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                       " shader does not compile: " + InfoLog(shader, false));
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(const std::string& name, const char* vertexSource,
                     const char* fragmentSource) {
  const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
  // Compiled even when the vertex stage failed, so one run logs the errors of both.
  const GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  if (vs && fs) {
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
      engine::Log::Error("renderer: the " + name +
                         " shaders do not link: " + InfoLog(program_, true));
      glDeleteProgram(program_);
      program_ = 0;
    }
  }
  // A linked program no longer needs its shader objects. GL keeps attached ones until the program
  // goes, and a stage whose partner failed is freed here too.
  if (vs) glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
}

GlProgram::~GlProgram() {
  if (program_) glDeleteProgram(program_);
}

GlProgram::GlProgram(GlProgram&& other) noexcept : program_(std::exchange(other.program_, 0)) {}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
  if (this != &other) {
    // The old program must go before its name is overwritten, or it would leak.
    if (program_) glDeleteProgram(program_);
    program_ = std::exchange(other.program_, 0);
  }
  return *this;
}

}  // namespace render
