/*
 * Renders one frame of a scene: gathers its contents, derives the view from the camera and light,
 * then runs the passes in an order that rests on the depth buffer. Opaque shapes fill it, the sky
 * takes pixels left over, and shadows, see-through shapes and particles are laid on top before the
 * UI. Passes with per-frame data are prepared before they draw. A scene with no camera gets only
 * sky and UI.
 */
#include "render/Renderer.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "render/SceneContents.h"
#include "render/Shaders.h"

namespace render {
namespace {

// Whether the top edge of the camera's view rises to the horizon or above.
bool SeesTheHorizon(const engine::Camera& camera) {
  const engine::Vec2 screen = camera.scene().ScreenSize();
  const engine::Vec3 top = camera.ScreenPointToRay({screen.x * 0.5f, screen.y}).direction;
  const engine::Vec3 corner = camera.ScreenPointToRay({0.0f, screen.y}).direction;
  // A little slack: a top edge just under the horizontal, at y = -0.01, still gets the sky.
  return std::max(top.y, corner.y) > -0.02f;
}

}  // namespace

Renderer::Renderer(std::string fontPath)
    : ui_(std::move(fontPath)), sky_("sky", kSkyVertexShader, kSkyFragmentShader) {
  // No attributes are ever set on it; the sky's three vertices carry no data of their own.
  glGenVertexArrays(1, &skyVertexArray_);
}

Renderer::~Renderer() {
  glDeleteVertexArrays(1, &skyVertexArray_);
}

bool Renderer::Valid() const {
  return meshes_.Valid() && sky_.Valid();
}

std::string Renderer::FontPathUnder(const std::string& assetsRoot) {
  return assetsRoot + "/Fonts/WenQuanYiMicroHei.ttf";
}

FrameView Renderer::ViewFor(const SceneContents& contents, glm::ivec2 framebuffer) const {
  FrameView view;
  view.framebuffer = framebuffer;
  if (engine::Camera* camera = contents.camera) {
    view.view = camera->ViewMatrix();
    view.projection = camera->ProjectionMatrix();
    view.viewProjection = view.projection * view.view;
    view.cameraPosition = camera->transform().Position();
    view.cameraRight = camera->transform().Right();
    view.cameraUp = camera->transform().Up();
    view.background = camera->backgroundColor;
  }
  // Forward is the way the light shines, while shading wants the way back to it. With no light the
  // view keeps its default.
  if (contents.light)
    view.light.towardsLight = -glm::normalize(contents.light->transform().Forward());
  return view;
}

int Renderer::DrawSky(const FrameView& view) {
  if (!sky_.Valid()) return 0;
  sky_.Use();
  const engine::Vec3 top(view.background);
  // Two fifths of the way to white: a channel of 0.5 becomes 0.7.
  const engine::Vec3 bottom = glm::mix(top, engine::Vec3(1.0f), 0.4f);
  glUniform3fv(sky_.Uniform("u_top"), 1, glm::value_ptr(top));
  glUniform3fv(sky_.Uniform("u_bottom"), 1, glm::value_ptr(bottom));
  glBindVertexArray(skyVertexArray_);
  glDepthMask(GL_FALSE);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  return 1;
}

FrameStats Renderer::Render(engine::Scene& scene, glm::ivec2 framebuffer) {
  FrameStats stats;
  const SceneContents contents = SceneContents::Gather(scene);
  const FrameView view = ViewFor(contents, framebuffer);

  glViewport(0, 0, framebuffer.x, framebuffer.y);
  // glClear obeys the scissor and the depth mask, so both are reset first.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(view.background.r, view.background.g, view.background.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_BLEND);

  if (contents.camera) {
    glEnable(GL_DEPTH_TEST);
    // Less-or-equal lets the sky through at the far plane, where its depth equals the cleared 1.0;
    // GL_LESS would drop it.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The camera's view mirrors z (it looks down -z as GL expects), which turns the winding
    // of every triangle on screen around.
    glFrontFace(glm::determinant(glm::mat3(view.view)) < 0.0f ? GL_CW : GL_CCW);
    meshes_.Prepare(contents.meshes, view);
    shadows_.Prepare(contents.meshes, view);
    particles_.Prepare(contents.particles);
    stats.drawCalls += meshes_.DrawOpaque(view, textures_);
    // From here on both sides of a triangle are drawn.
    glDisable(GL_CULL_FACE);
    // The sky after the shapes, at the far plane, so only the pixels nothing covers are
    // shaded; a camera looking down below the horizon sees none, and the clear colour does.
    if (SeesTheHorizon(*contents.camera)) stats.drawCalls += DrawSky(view);
    stats.drawCalls += shadows_.Draw(view);
    stats.drawCalls += meshes_.DrawSeeThrough(view, textures_);
    stats.drawCalls += particles_.Draw(view);
    stats.meshInstances = meshes_.InstanceCount();
    stats.culledShapes = meshes_.CulledCount();
    stats.shadows = shadows_.Count();
    stats.particles = particles_.Count();
  }

  if (!contents.camera) {
    glDisable(GL_DEPTH_TEST);
    stats.drawCalls += DrawSky(view);
  }
  // The UI comes last, over the scene, and is drawn with or without a camera.
  ui_.Prepare(scene, framebuffer);
  stats.drawCalls += ui_.Draw(framebuffer);
  stats.uiQuads = ui_.QuadCount();
  glDisable(GL_BLEND);
  return stats;
}

}  // namespace render
