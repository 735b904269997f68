/*
 * Opens EGL once per process, then builds a context for each Create call, with a colour and depth
 * framebuffer of the requested size left bound for drawing. The surfaceless display is tried first
 * and the default one second, and that choice decides whether a small pbuffer is needed. Create
 * returns null with a reason at the first step that fails; whatever was made by then is released
 * by the destructor.
 */
#include "render/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>

namespace render {
namespace {

struct Display {
  EGLDisplay display = EGL_NO_DISPLAY;
  bool surfaceless = false;
};

Display Open() {
  // Client extensions are asked for without a display; the answer may be null, which leads to the
  // default display.
  const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  const bool hasSurfaceless =
      extensions && std::strstr(extensions, "EGL_MESA_platform_surfaceless");
  auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
      eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (hasSurfaceless && getPlatformDisplay) {
    EGLDisplay display =
        getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr))
      return Display{display, true};
  }
  EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
  if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr))
    return Display{display, false};
  return Display{};
}

// One display for the life of the process: terminating it unloads the driver, which Mesa does
// not do cleanly, and opening it again costs the driver's start-up each time.
const Display& OpenDisplay() {
  // A failed Open is kept as well, so later calls report the same failure without trying again.
  static const Display display = Open();
  return display;
}

}  // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::Create(glm::ivec2 size, std::string& whyNot) {
  const Display& opened = OpenDisplay();
  if (opened.display == EGL_NO_DISPLAY) {
    whyNot = "no EGL display (neither surfaceless nor default)";
    return nullptr;
  }
  // The constructor is private, so make_unique cannot reach it.
  std::unique_ptr<OffscreenContext> result(new OffscreenContext());
  result->display_ = opened.display;
  result->size_ = size;
  eglBindAPI(EGL_OPENGL_ES_API);
  // Left out, the surface type would default to window, which a surfaceless display may not offer;
  // 0 asks for no surface support at all.
  const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE,
                                     EGL_OPENGL_ES3_BIT,
                                     EGL_SURFACE_TYPE,
                                     opened.surfaceless ? 0 : EGL_PBUFFER_BIT,
                                     EGL_RED_SIZE,
                                     8,
                                     EGL_GREEN_SIZE,
                                     8,
                                     EGL_BLUE_SIZE,
                                     8,
                                     EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  // The call may succeed and still match nothing, so the count is checked too.
  if (!eglChooseConfig(opened.display, configAttributes, &config, 1, &count) || count == 0) {
    whyNot = "no EGL configuration for OpenGL ES 3";
    return nullptr;
  }
  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0,
                                      EGL_NONE};
  result->context_ = eglCreateContext(opened.display, config, EGL_NO_CONTEXT, contextAttributes);
  if (result->context_ == EGL_NO_CONTEXT) {
    whyNot = "the driver refused an OpenGL ES 3.0 context";
    return nullptr;
  }
  EGLSurface surface = EGL_NO_SURFACE;
  if (!opened.surfaceless) {
    // Its size hardly matters: drawing goes to the framebuffer object, and the pbuffer is there
    // just to make the context current.
    const EGLint pbuffer[] = {EGL_WIDTH, 16, EGL_HEIGHT, 16, EGL_NONE};
    surface = eglCreatePbufferSurface(opened.display, config, pbuffer);
    result->surface_ = surface;
  }
  if (!eglMakeCurrent(opened.display, surface, surface, result->context_)) {
    whyNot = "cannot make the OpenGL ES context current";
    return nullptr;
  }
  // The GL calls inside need the context made current above.
  if (!result->MakeFramebuffer(whyNot)) return nullptr;
  return result;
}

bool OffscreenContext::MakeFramebuffer(std::string& whyNot) {
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glGenRenderbuffers(1, &colour_);
  glBindRenderbuffer(GL_RENDERBUFFER, colour_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size_.x, size_.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size_.x, size_.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  // A size with a zero side ends here, since such an attachment is incomplete.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    whyNot = "the offscreen framebuffer is incomplete";
    return false;
  }
  return true;
}

std::string OffscreenContext::RendererName() const {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name ? name : "";
}

OffscreenContext::~OffscreenContext() {
  if (context_) {
    // The GL names live in the context, so they go first, and this context must be current for it.
    // It is then released before its surface and itself are destroyed; the shared display stays
    // open.
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (colour_) glDeleteRenderbuffers(1, &colour_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface_) eglDestroySurface(display_, surface_);
    eglDestroyContext(display_, context_);
  }
}

}  // namespace render
