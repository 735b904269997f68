#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "render/Gl.h"
#include "render/GlProgram.h"
#include "render/StreamBuffer.h"

namespace render {

// One corner of a widget's triangles (see kUiFragmentShader).
struct UiVertex {
  engine::Vec2 position;  // screen pixels, origin bottom left
  engine::Vec2 uv;
  uint8_t color[4];
  // 0 for a picture. For a glyph: how fast its distance field rises per screen pixel, inverted,
  // so the outline is smoothed over about one pixel at any size.
  float glyphSharpness;
  float glyphEdge;  // the field value of the outline: lower draws the glyph bolder
};

// A screen rectangle that clips what follows, in pixels from the bottom left.
struct ScissorRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const ScissorRect&) const = default;
};

// Collects the triangles of a frame's widgets in drawing order and merges neighbours that use
// the same texture and clip into one draw.
class UiBatch {
 public:
  void Clear();
  void SetClip(std::optional<ScissorRect> clip) { clip_ = clip; }
  // A fan of triangles around points[0]; texture 0 for a widget of plain colour.
  void AddFan(GLuint texture, const std::vector<UiVertex>& fan);
  // Draws everything, plain runs with the plain program and the rest with the textured one;
  // returns the number of draws.
  int Draw(StreamBuffer& vertices, StreamBuffer& indices, const GlProgram& plain,
           const GlProgram& textured) const;
  size_t VertexCount() const { return vertices_.size(); }

 private:
  struct Run {
    GLuint texture;
    std::optional<ScissorRect> clip;
    size_t firstIndex;
    size_t indexCount;
  };
  std::vector<UiVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Run> runs_;
  std::optional<ScissorRect> clip_;
};

}  // namespace render
