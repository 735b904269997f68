/*
 * Declares the shader sources as pairs of a vertex and a fragment stage.
 */
#pragma once

namespace render {

// GLSL ES 3.00 sources of the renderer's programs.
extern const char* const kMeshVertexShader;
// Compile both mesh stages with the same TEXTURED and DETAILED defines, since these decide which
// values pass between them.
extern const char* const kMeshFragmentShader;
extern const char* const kSkyVertexShader;
extern const char* const kSkyFragmentShader;
extern const char* const kShadowVertexShader;
extern const char* const kShadowFragmentShader;
extern const char* const kParticleVertexShader;
extern const char* const kParticleFragmentShader;
extern const char* const kUiVertexShader;
extern const char* const kUiFragmentShader;

}  // namespace render
