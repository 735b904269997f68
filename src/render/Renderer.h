#pragma once

#include <glm/glm.hpp>
#include <string>

#include "render/FrameStats.h"
#include "render/FrameView.h"
#include "render/GlProgram.h"
#include "render/MeshPass.h"
#include "render/ParticlePass.h"
#include "render/ShadowPass.h"
#include "render/TextureCache.h"
#include "render/UiPass.h"

namespace engine {
class Scene;
}

namespace render {

struct SceneContents;

// Draws a scene into the bound framebuffer: the sky, the shapes, their shadows and the
// particles through the camera that fills the screen, then the canvases. It only reads the
// scene. Needs a current OpenGL ES 3.0 context for its whole life.
class Renderer {
 public:
  // fontPath: the TrueType font of every text (see FontPathUnder); it may be given later, and
  // texts are not drawn until it is.
  explicit Renderer(std::string fontPath = {});
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The programs compiled and linked; false when the driver refused them (logged).
  bool Valid() const;
  FrameStats Render(engine::Scene& scene, glm::ivec2 framebuffer);
  const std::string& FontPath() const { return ui_.FontPath(); }
  void SetFontPath(std::string path) { ui_.SetFontPath(std::move(path)); }

  // The bundled font inside an assets folder.
  static std::string FontPathUnder(const std::string& assetsRoot);

 private:
  FrameView ViewFor(const SceneContents& contents, glm::ivec2 framebuffer) const;
  int DrawSky(const FrameView& view);

  TextureCache textures_;
  MeshPass meshes_;
  ShadowPass shadows_;
  ParticlePass particles_;
  UiPass ui_;
  GlProgram sky_;
  GLuint skyVertexArray_ = 0;
};

}  // namespace render
