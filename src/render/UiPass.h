#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Math.h"
#include "render/FontFace.h"
#include "render/GlProgram.h"
#include "render/ImageGeometry.h"
#include "render/StreamBuffer.h"
#include "render/UiAtlas.h"
#include "render/UiBatch.h"

namespace engine {
class GameObject;
class Image;
class Scene;
class Text;
}  // namespace engine

namespace render {

// Draws the canvases over the world: every shown image and text in hierarchy order, root
// canvases by their sorting order, masks clipping what lies below them.
class UiPass {
 public:
  // fontPath: the TrueType font every text is drawn with; none draws no text.
  explicit UiPass(std::string fontPath);
  ~UiPass();
  bool Valid() const { return program_.Valid() && plainProgram_.Valid(); }
  const std::string& FontPath() const { return fontPath_; }
  void SetFontPath(std::string path);

  // Builds this frame's widget triangles.
  void Prepare(engine::Scene& scene, glm::ivec2 framebuffer);
  int Draw(glm::ivec2 framebuffer);
  int QuadCount() const { return static_cast<int>(batch_.VertexCount() / 4); }

 private:
  void Visit(engine::GameObject& object, std::optional<ScissorRect> clip);
  void AddImage(engine::Image& image);
  void AddText(engine::Text& text);
  AtlasRegion PlainRegionFor(engine::Image& image, const engine::Mat4& toScreen) const;
  void AddPolygon(const UiPolygon& polygon, const engine::Mat4& toScreen, const AtlasRegion& region,
                  engine::Vec2 uvMin, engine::Vec2 uvMax, engine::Color color);
  FontFace* Font();

  std::string fontPath_;
  std::unique_ptr<FontFace> font_;
  bool fontTried_ = false;
  GlProgram program_;
  GlProgram plainProgram_;
  GLuint vertexArray_ = 0;
  UiAtlas atlas_;
  UiBatch batch_;
  StreamBuffer vertices_;
  StreamBuffer indices_{GL_ELEMENT_ARRAY_BUFFER};
  glm::ivec2 framebuffer_{1, 1};
};

}  // namespace render
