// The software GL driver keeps a few allocations until the process ends; they are the
// driver's, not ours, so the leak checker of the sanitizer build is told to pass over them.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:swrast_dri.so\n"
         "leak:libgallium\n"
         "leak:libEGL_mesa.so\n"
         "leak:libGLX_mesa.so\n"
         "leak:libglapi.so\n"
         "leak:libLLVM\n";
}
