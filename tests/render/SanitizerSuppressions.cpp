// The software GL driver keeps a few allocations until the process ends; they are the
// driver's, not ours, so the leak checker of the sanitizer build is told to pass over them.
// SDL and EGL unload the driver when they shut down, which would leave its allocations with
// no name to match, so the test process holds the driver's libraries loaded to the end.
#include <dlfcn.h>

#include <initializer_list>

namespace {

const bool kDriverPinned = [] {
  for (const char* library : {"libEGL_mesa.so.0", "libGLX_mesa.so.0", "libglapi.so.0",
                              "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                              "/usr/lib/x86_64-linux-gnu/dri/kms_swrast_dri.so"})
    dlopen(library, RTLD_LAZY | RTLD_NODELETE);
  return true;
}();

}  // namespace

extern "C" const char* __lsan_default_suppressions() {
  return "leak:swrast_dri.so\n"
         "leak:kms_swrast_dri.so\n"
         "leak:libgallium\n"
         "leak:libEGL_mesa.so\n"
         "leak:libGLX_mesa.so\n"
         "leak:libglapi.so\n"
         "leak:libLLVM\n"
         "leak:libSDL2\n"
         "leak:libX11\n"
         "leak:libdbus\n";
}
