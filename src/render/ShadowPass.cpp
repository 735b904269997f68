/*
 * Turns mesh renderers into shadow instances and draws them together. Prepare rebuilds the list
 * from the renderers and the light, and Draw uploads that list, so Prepare has to run first in
 * each frame. Draw returns the number of draw calls it made, 0 or 1.
 */
#include "render/ShadowPass.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/scene/MeshRenderer.h"
#include "render/GpuMesh.h"
#include "render/Shaders.h"

namespace render {

ShadowPass::ShadowPass() : program_("shadow", kShadowVertexShader, kShadowFragmentShader) {}

void ShadowPass::Prepare(const std::vector<engine::MeshRenderer*>& renderers,
                         const FrameView& view) {
  shadows_.clear();
  for (const engine::MeshRenderer* renderer : renderers) {
    if (!renderer->blobShadow) continue;
    if (auto shadow = BlobShadow::From(*renderer, view.light.towardsLight))
      shadows_.push_back(*shadow);
  }
}

int ShadowPass::Draw(const FrameView& view) {
  if (shadows_.empty() || !program_.Valid()) return 0;
  program_.Use();
  glUniformMatrix4fv(program_.Uniform("u_viewProjection"), 1, GL_FALSE,
                     glm::value_ptr(view.viewProjection));
  instances_.Upload(shadows_.data(), shadows_.size() * sizeof(BlobShadow));
  quad_.Bind();
  PointInstanceAttributes(instances_.name(), 1, 3, sizeof(BlobShadow), 0);
  glEnable(GL_BLEND);
  // Scales the colour already there by one minus the shadow's alpha: an alpha of 0.25 leaves 75
  // percent of it.
  glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
  // Keeps a shadow from hiding what is drawn later; the mask is shared GL state, so it is set back
  // below.
  glDepthMask(GL_FALSE);
  glDrawArraysInstanced(GL_TRIANGLES, 0, CornerQuad::kVertexCount,
                        static_cast<GLsizei>(shadows_.size()));
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  return 1;
}

}  // namespace render
