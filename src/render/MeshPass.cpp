#include "render/MeshPass.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MeshRenderer.h"
#include "render/Shaders.h"
#include "render/TextureCache.h"

namespace render {
namespace {

constexpr GLuint kFirstInstanceAttribute = 4;
constexpr int kInstanceVec4s = sizeof(MeshInstance) / (sizeof(float) * 4);
static_assert(sizeof(MeshInstance) == kInstanceVec4s * sizeof(float) * 4);

}  // namespace

MeshPass::MeshPass() : program_("mesh", kMeshVertexShader, kMeshFragmentShader) {
  for (MeshKind kind : kAllMeshKinds)
    meshes_[static_cast<size_t>(kind)] = GpuMesh(MeshGeometry::Build(kind));
}

MeshPass::Batch& MeshPass::BatchFor(MeshKind kind, const std::shared_ptr<engine::Texture>& texture,
                                    bool seeThrough) {
  for (Batch& batch : batches_)
    if (batch.kind == kind && batch.texture == texture && batch.seeThrough == seeThrough)
      return batch;
  batches_.push_back(Batch{kind, texture, seeThrough, {}});
  return batches_.back();
}

void MeshPass::Prepare(const std::vector<engine::MeshRenderer*>& renderers) {
  for (Batch& batch : batches_) batch.instances.clear();
  for (engine::MeshRenderer* renderer : renderers) {
    const std::optional<MeshKind> named = ParseMeshKind(renderer->mesh);
    if (!named) {
      if (unknownMeshes_.insert(renderer->mesh).second)
        engine::Log::Warning("renderer: unknown mesh '" + renderer->mesh + "' on '" +
                             renderer->gameObject().name() + "'; not drawn");
      continue;
    }
    const MeshKind kind = MeshInstance::DrawnKind(*renderer, *named);
    const engine::Material& material = renderer->material();
    if (material.color.a <= 0.0f) continue;
    BatchFor(kind, material.texture, material.color.a < 0.999f)
        .instances.push_back(MeshInstance::From(*renderer, kind));
  }
  // Batches of shapes that left the scene go; the rest keep their place, so the order of
  // draws is steady from frame to frame.
  std::erase_if(batches_, [](const Batch& batch) { return batch.instances.empty(); });
  instances_.clear();
  for (Batch& batch : batches_) {
    batch.first = instances_.size();
    instances_.insert(instances_.end(), batch.instances.begin(), batch.instances.end());
  }
  instanceBuffer_.Upload(instances_.data(), instances_.size() * sizeof(MeshInstance));
}

void MeshPass::Begin(const FrameView& view) const {
  program_.Use();
  glUniformMatrix4fv(program_.Uniform("u_viewProjection"), 1, GL_FALSE,
                     glm::value_ptr(view.viewProjection));
  glUniform3fv(program_.Uniform("u_lightDirection"), 1, glm::value_ptr(view.light.towardsLight));
  glUniform3fv(program_.Uniform("u_lightColor"), 1, glm::value_ptr(view.light.color));
  glUniform3fv(program_.Uniform("u_skyAmbient"), 1, glm::value_ptr(view.light.skyAmbient));
  glUniform3fv(program_.Uniform("u_groundAmbient"), 1, glm::value_ptr(view.light.groundAmbient));
  glUniform3fv(program_.Uniform("u_cameraPosition"), 1, glm::value_ptr(view.cameraPosition));
  glUniform1i(program_.Uniform("u_texture"), 0);
  glActiveTexture(GL_TEXTURE0);
}

int MeshPass::DrawBatches(bool seeThrough, TextureCache& textures) {
  int draws = 0;
  for (const Batch& batch : batches_) {
    if (batch.seeThrough != seeThrough) continue;
    const GpuMesh& mesh = meshes_[static_cast<size_t>(batch.kind)];
    mesh.Bind();
    PointInstanceAttributes(instanceBuffer_.name(), kFirstInstanceAttribute, kInstanceVec4s,
                            sizeof(MeshInstance), batch.first * sizeof(MeshInstance));
    glBindTexture(GL_TEXTURE_2D, textures.Get(batch.texture));
    glDrawElementsInstanced(GL_TRIANGLES, mesh.IndexCount(), GL_UNSIGNED_SHORT, nullptr,
                            static_cast<GLsizei>(batch.instances.size()));
    ++draws;
  }
  glBindVertexArray(0);
  return draws;
}

int MeshPass::DrawOpaque(const FrameView& view, TextureCache& textures) {
  if (!Valid()) return 0;
  Begin(view);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  return DrawBatches(false, textures);
}

int MeshPass::DrawSeeThrough(const FrameView& view, TextureCache& textures) {
  if (!Valid()) return 0;
  Begin(view);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  const int draws = DrawBatches(true, textures);
  glDepthMask(GL_TRUE);
  return draws;
}

}  // namespace render
