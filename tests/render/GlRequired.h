#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace render::testing {

// Whether a render test that finds no GL context (or no window) must fail rather than be
// skipped. `make test` sets UNPARK_REQUIRE_GL, so that on a machine without EGL the suite
// cannot pass with every picture unchecked; a test run by hand elsewhere is skipped.
inline bool GlRequired() {
  const char* required = std::getenv("UNPARK_REQUIRE_GL");
  return required && *required && std::string(required) != "0";
}

}  // namespace render::testing

// Ends the current test (or its SetUp) when `ready` is false: a failure where GL is required,
// a skip otherwise. `why` says what was missing.
#define SKIP_OR_FAIL_WITHOUT_GL(ready, why)                                           \
  if (!(ready)) {                                                                     \
    if (::render::testing::GlRequired())                                              \
      GTEST_FAIL() << "no OpenGL ES 3 here, and UNPARK_REQUIRE_GL is set: " << (why); \
    else                                                                              \
      GTEST_SKIP() << "no OpenGL ES 3 here: " << (why);                               \
  }
