#pragma once

// The renderer speaks OpenGL ES 3.0 only, so the same code runs on desktop Mesa, phones and
// WebGL 2.
#include <GLES3/gl3.h>
