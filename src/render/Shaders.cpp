#include "render/Shaders.h"

namespace render {

// Shapes are drawn instanced: one instance per mesh renderer, with its model matrix, normal
// matrix, colour, texture placement and shading switches.
//
// The light is worked out per vertex (a software rasteriser pays for every pixel's
// instructions and every value passed to it, and low-poly shapes lose nothing by it): one sun
// with a wrapped falloff, a sky-to-ground ambient, a darkening where walls meet the ground and
// a faint rim. The DETAILED variant adds the per-pixel gloss highlight and the bevel glint on
// box edges; TEXTURED reads the material's picture.
const char* const kMeshVertexShader = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec3 a_corner;
layout(location = 4) in vec4 i_model0;
layout(location = 5) in vec4 i_model1;
layout(location = 6) in vec4 i_model2;
layout(location = 7) in vec4 i_model3;
layout(location = 8) in vec4 i_normal0;   // xyz: normal matrix column; w: core or extent x
layout(location = 9) in vec4 i_normal1;
layout(location = 10) in vec4 i_normal2;
layout(location = 11) in vec4 i_color;
layout(location = 12) in vec4 i_uvTransform;  // tiling, offset
layout(location = 13) in vec4 i_params;       // radius (1 for unit shapes), unlit, gloss, bevel
uniform mat4 u_viewProjection;
uniform vec3 u_lightDirection;  // towards the light
uniform vec3 u_lightColor;
uniform vec3 u_skyAmbient;
uniform vec3 u_groundAmbient;
uniform vec3 u_cameraPosition;
out vec4 v_lit;     // the surface colour under the light, and its alpha
out vec3 v_glow;    // light added on top: the rim
#ifdef TEXTURED
out vec2 v_uv;
#endif
#ifdef DETAILED
out vec3 v_normal;
out vec3 v_halfway;
out vec3 v_local;
out vec3 v_extent;
out vec2 v_switches;  // gloss, bevel strength
#endif
void main() {
  mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
  vec3 core = vec3(i_normal0.w, i_normal1.w, i_normal2.w);
  vec3 local = a_corner * core + a_position * i_params.x;
  vec4 world = model * vec4(local, 1.0);
  vec3 n = normalize(mat3(i_normal0.xyz, i_normal1.xyz, i_normal2.xyz) * a_normal);
  vec3 toEye = normalize(u_cameraPosition - world.xyz);
  float diffuse = max((dot(n, u_lightDirection) + 0.3) / 1.3, 0.0);
  vec3 ambient = mix(u_groundAmbient, u_skyAmbient, n.y * 0.5 + 0.5);
  float contact = mix(1.0, mix(0.6, 1.0, clamp(world.y * 2.0, 0.0, 1.0)), 1.0 - abs(n.y));
  float rim = 1.0 - max(dot(n, toEye), 0.0);
  bool unlit = i_params.y > 0.5;
  v_lit = vec4(i_color.rgb * (unlit ? vec3(1.0) : ambient * contact + u_lightColor * diffuse),
               i_color.a);
  v_glow = unlit ? vec3(0.0) : u_skyAmbient * (0.14 * rim * rim * rim);
#ifdef TEXTURED
  v_uv = a_uv * i_uvTransform.xy + i_uvTransform.zw;
#endif
#ifdef DETAILED
  v_normal = n;
  v_halfway = u_lightDirection + toEye;
  v_local = a_position;
  v_extent = core;
  v_switches = unlit ? vec2(0.0) : vec2(i_params.z, i_params.w * (0.4 + 0.6 * diffuse));
#endif
  gl_Position = u_viewProjection * world;
}
)";

const char* const kMeshFragmentShader = R"(#version 300 es
precision highp float;
in vec4 v_lit;
in vec3 v_glow;
#ifdef TEXTURED
in vec2 v_uv;
uniform sampler2D u_texture;
#endif
#ifdef DETAILED
in vec3 v_normal;
in vec3 v_halfway;
in vec3 v_local;
in vec3 v_extent;
in vec2 v_switches;
uniform vec3 u_lightColor;

float BevelGlint() {
  vec3 e = (0.5 - abs(v_local)) * v_extent;
  float lo = min(e.x, min(e.y, e.z));
  float hi = max(e.x, max(e.y, e.z));
  float edge = e.x + e.y + e.z - lo - hi;  // distance to the nearest edge of this face
  float width = min(0.05, 0.25 * min(v_extent.x, min(v_extent.y, v_extent.z)));
  return 1.0 - clamp(edge / max(width, 1e-4), 0.0, 1.0);
}
#endif
out vec4 o_color;

void main() {
  vec4 lit = v_lit;
#ifdef TEXTURED
  lit *= texture(u_texture, v_uv);
#endif
  lit.rgb += v_glow;
#ifdef DETAILED
  float gloss = v_switches.x;
  if (gloss > 0.0) {
    // Powers by repeated squaring: a tight highlight for glossy paint, a broad one for matte.
    float h = max(dot(normalize(v_normal), normalize(v_halfway)), 0.0);
    float h4 = (h * h) * (h * h);
    float h16 = h4 * h4;
    lit.rgb += u_lightColor * gloss * 0.55 * mix(h16, h16 * h16, gloss);
  }
  if (v_switches.y > 0.0) lit.rgb += vec3(0.16 * v_switches.y) * BevelGlint();
#endif
  o_color = lit;
}
)";

// A full-screen triangle behind everything: the camera's background colour, lighter towards
// the horizon.
const char* const kSkyVertexShader = R"(#version 300 es
out float v_height;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  v_height = p.y * 0.5 + 0.5;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kSkyFragmentShader = R"(#version 300 es
precision mediump float;
in float v_height;
uniform vec3 u_top;
uniform vec3 u_bottom;
out vec4 o_color;
void main() {
  o_color = vec4(mix(u_bottom, u_top, smoothstep(0.0, 1.0, v_height)), 1.0);
}
)";

// A soft rounded rectangle on the ground under a shape's footprint; it darkens what is drawn.
const char* const kShadowVertexShader = R"(#version 300 es
layout(location = 0) in vec2 a_corner;
layout(location = 1) in vec4 i_centre;  // xyz, w opacity
layout(location = 2) in vec4 i_axes;    // the footprint's x and z axes on the ground, unit
layout(location = 3) in vec4 i_shape;   // half width, half depth, soft margin
uniform mat4 u_viewProjection;
out vec2 v_local;
out vec3 v_shape;
out float v_opacity;
void main() {
  vec2 reach = i_shape.xy + i_shape.z;
  vec2 local = a_corner * reach;
  vec3 world = i_centre.xyz + vec3(i_axes.x, 0.0, i_axes.y) * local.x +
               vec3(i_axes.z, 0.0, i_axes.w) * local.y;
  v_local = local;
  v_shape = i_shape.xyz;
  v_opacity = i_centre.w;
  gl_Position = u_viewProjection * vec4(world, 1.0);
}
)";

const char* const kShadowFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 v_local;
in vec3 v_shape;
in float v_opacity;
out vec4 o_color;
void main() {
  float radius = min(v_shape.x, v_shape.y) * 0.5;
  vec2 q = abs(v_local) - (v_shape.xy - radius);
  float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
  float a = 1.0 - smoothstep(-v_shape.z * 0.5, v_shape.z, d);
  o_color = vec4(0.0, 0.0, 0.0, a * v_opacity);
}
)";

// Camera-facing particles: soft puffs, or tumbling flakes for falling confetti.
const char* const kParticleVertexShader = R"(#version 300 es
layout(location = 0) in vec2 a_corner;
layout(location = 1) in vec4 i_position;  // xyz, w size
layout(location = 2) in vec4 i_color;
layout(location = 3) in vec2 i_style;     // x: 0 puff, 1 flake; y: turn in radians
uniform mat4 u_viewProjection;
uniform vec3 u_right;
uniform vec3 u_up;
out vec2 v_corner;
out vec4 v_color;
out float v_flake;
void main() {
  float c = cos(i_style.y), s = sin(i_style.y);
  vec2 turned = vec2(c * a_corner.x - s * a_corner.y, s * a_corner.x + c * a_corner.y);
  // A flake shows its face narrower as it tumbles.
  if (i_style.x > 0.5) turned.y *= 0.35 + 0.65 * abs(cos(i_style.y * 1.7));
  vec3 world = i_position.xyz + (u_right * turned.x + u_up * turned.y) * (0.5 * i_position.w);
  v_corner = a_corner;
  v_color = i_color;
  v_flake = i_style.x;
  gl_Position = u_viewProjection * vec4(world, 1.0);
}
)";

const char* const kParticleFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 v_corner;
in vec4 v_color;
in float v_flake;
out vec4 o_color;
void main() {
  float a = v_flake > 0.5 ? 1.0 : 1.0 - smoothstep(0.25, 1.0, length(v_corner));
  vec3 shade = v_flake > 0.5 ? v_color.rgb * (0.85 + 0.15 * v_corner.y) : v_color.rgb;
  o_color = vec4(shade, v_color.a * a);
}
)";

// Widgets in screen pixels from one atlas: a premultiplied picture tinted by the vertex colour,
// or a glyph's distance field cut at its edge and smoothed over about a pixel. Both are worked
// out and one is kept, which a software rasteriser runs faster than a branch.
const char* const kUiVertexShader = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_glyph;  // sharpness (0 for a picture), edge
uniform vec2 u_screen;
out vec2 v_uv;
out vec4 v_color;
flat out vec2 v_glyph;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  v_glyph = a_glyph;
  gl_Position = vec4(a_position / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kUiFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
flat in vec2 v_glyph;
uniform sampler2D u_atlas;
out vec4 o_color;
void main() {
#ifdef PLAIN
  // A widget of one colour, such as the veil behind a dialog, reads no texture at all.
  o_color = vec4(v_color.rgb * v_color.a, v_color.a);
  return;
#endif
  vec4 texel = texture(u_atlas, v_uv);
  vec4 picture = texel * vec4(v_color.rgb * v_color.a, v_color.a);
  float coverage = clamp((texel.a - v_glyph.y) * v_glyph.x + 0.5, 0.0, 1.0) * v_color.a;
  vec4 glyph = vec4(v_color.rgb * coverage, coverage);
  o_color = v_glyph.x > 0.0 ? glyph : picture;
}
)";

}  // namespace render
