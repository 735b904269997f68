/*
 * Groups mesh renderers into batches that can each go out in one instanced draw, then issues those
 * draws in an opaque and a see-through round. Prepare must run first in a frame: it fills the
 * batches, orders them, copies their instances end to end into one array and uploads it. Both
 * rounds walk the same batch list, each taking its side of the see-through flag and finding
 * instances by the offset Prepare stored.
 */
#include "render/MeshPass.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MeshRenderer.h"
#include "render/Shaders.h"
#include "render/TextureCache.h"
#include "render/ViewFrustum.h"

namespace render {
namespace {

constexpr GLuint kFirstInstanceAttribute = 4;
// The matrix takes four vec4s, the normal columns three, and colour, uv transform and parameters
// one each: ten in all. The assert stops a field that would break this even division.
constexpr int kInstanceVec4s = sizeof(MeshInstance) / (sizeof(float) * 4);
static_assert(sizeof(MeshInstance) == kInstanceVec4s * sizeof(float) * 4);

// A shader source with switches defined after its version line.
std::string WithSwitches(const char* source, bool textured, bool detailed) {
  std::string text(source);
  std::string switches;
  if (textured) switches += "#define TEXTURED 1\n";
  if (detailed) switches += "#define DETAILED 1\n";
  // GLSL wants #version before anything else, so the switches go in after the first newline, and
  // the source must open with its version line. Without a newline, npos + 1 wraps to 0 and they
  // land in front.
  return text.insert(text.find('\n') + 1, switches);
}

}  // namespace

MeshPass::MeshPass() {
  for (int textured = 0; textured < 2; ++textured)
    for (int detailed = 0; detailed < 2; ++detailed) {
      const std::string name =
          std::string(textured ? "textured " : "") + (detailed ? "detailed " : "") + "mesh";
      programs_[textured][detailed] =
          GlProgram(name, WithSwitches(kMeshVertexShader, textured, detailed).c_str(),
                    WithSwitches(kMeshFragmentShader, textured, detailed).c_str());
    }
  for (MeshKind kind : kAllMeshKinds)
    meshes_[static_cast<size_t>(kind)] = GpuMesh(MeshGeometry::Build(kind));
}

bool MeshPass::Valid() const {
  for (const auto& row : programs_)
    for (const GlProgram& program : row)
      if (!program.Valid()) return false;
  return true;
}

const GlProgram& MeshPass::ProgramFor(const BatchKey& key) const {
  return programs_[key.texture ? 1 : 0][key.detailed ? 1 : 0];
}

// A linear search in which textures match by pointer. The reference lasts only until the next new
// batch, since push_back may move them all.
MeshPass::Batch& MeshPass::BatchFor(const BatchKey& key) {
  for (Batch& batch : batches_)
    if (batch.key == key) return batch;
  batches_.push_back(Batch{key, {}});
  return batches_.back();
}

void MeshPass::Prepare(const std::vector<engine::MeshRenderer*>& renderers, const FrameView& view) {
  for (Batch& batch : batches_) batch.instances.clear();
  const ViewFrustum frustum(view.viewProjection);
  culled_ = 0;
  for (engine::MeshRenderer* renderer : renderers) {
    const std::optional<MeshKind> named = ParseMeshKind(renderer->mesh);
    if (!named) {
      // insert reports true just the first time, so a name shared by many renderers is logged
      // once.
      if (unknownMeshes_.insert(renderer->mesh).second)
        engine::Log::Warning("renderer: unknown mesh '" + renderer->mesh + "' on '" +
                             renderer->gameObject().name() + "'; not drawn");
      continue;
    }
    const MeshKind kind = MeshInstance::DrawnKind(*renderer, *named);
    // Read the first material without material(), which would add one to an empty list.
    if (renderer->materials.empty()) continue;
    const engine::Material& material = renderer->materials.front();
    if (material.color.a <= 0.0f) continue;
    const MeshInstance instance = MeshInstance::From(*renderer, kind);
    // Shapes out of sight cost the vertex stage all the same; leave them out.
    if (!frustum.MayShow(instance.Centre(), MeshInstance::BoundingRadius(*renderer))) {
      ++culled_;
      continue;
    }
    // Alpha below 0.999 makes a shape see-through: 0.5 blends, 1 is opaque, and 0 or less was
    // skipped above.
    BatchFor(BatchKey{kind, material.texture, material.color.a < 0.999f, instance.Detailed()})
        .instances.push_back(instance);
  }
  // Batches of shapes that left the scene go; the rest keep their place, so the order of
  // draws is steady from frame to frame.
  std::erase_if(batches_, [](const Batch& batch) { return batch.instances.empty(); });
  // Sorting comes before the copy, because it moves both batches and instances and the offsets
  // must describe the final order. Batches of 3 and 5 instances get first 0 and 3.
  SortNearestFirst(view.cameraPosition);
  instances_.clear();
  for (Batch& batch : batches_) {
    batch.first = instances_.size();
    instances_.insert(instances_.end(), batch.instances.begin(), batch.instances.end());
  }
  instanceBuffer_.Upload(instances_.data(), instances_.size() * sizeof(MeshInstance));
}

void MeshPass::SortNearestFirst(const engine::Vec3& eye) {
  // Near shapes first and flat ground pieces last, so the depth test turns away the pixels of
  // whatever lies behind before they are shaded.
  for (Batch& batch : batches_)
    std::sort(batch.instances.begin(), batch.instances.end(),
              [&eye](const MeshInstance& a, const MeshInstance& b) {
                return glm::distance(engine::Vec3(a.model[3]), eye) <
                       glm::distance(engine::Vec3(b.model[3]), eye);
              });
  // Plain batches hold the ground pieces: the widest of them (the land around the lot) goes
  // last of all.
  for (Batch& batch : batches_) {
    batch.widest = 0.0f;
    for (const MeshInstance& instance : batch.instances)
      batch.widest = std::max({batch.widest, glm::length(engine::Vec3(instance.model[0])),
                               glm::length(engine::Vec3(instance.model[2]))});
  }
  const auto order = [](const Batch& batch) {
    // false sorts before true, so detailed batches lead, all tied and kept in place by the stable
    // sort; plain ones follow from narrow to wide. A plain box 4 wide comes before a quad 40 wide,
    // and a quad counts as plain even when detailed.
    const bool plain = batch.key.kind == MeshKind::Quad || !batch.key.detailed;
    return std::pair{plain, plain ? batch.widest : 0.0f};
  };
  std::stable_sort(batches_.begin(), batches_.end(),
                   [&order](const Batch& a, const Batch& b) { return order(a) < order(b); });
}

// Uniforms belong to the program in use, so each of the four variants gets its own copy;
// DrawBatches may then switch among them freely.
void MeshPass::Begin(const FrameView& view) const {
  for (const auto& row : programs_)
    for (const GlProgram& program : row) {
      program.Use();
      glUniformMatrix4fv(program.Uniform("u_viewProjection"), 1, GL_FALSE,
                         glm::value_ptr(view.viewProjection));
      glUniform3fv(program.Uniform("u_lightDirection"), 1, glm::value_ptr(view.light.towardsLight));
      glUniform3fv(program.Uniform("u_lightColor"), 1, glm::value_ptr(view.light.color));
      glUniform3fv(program.Uniform("u_skyAmbient"), 1, glm::value_ptr(view.light.skyAmbient));
      glUniform3fv(program.Uniform("u_groundAmbient"), 1, glm::value_ptr(view.light.groundAmbient));
      glUniform3fv(program.Uniform("u_cameraPosition"), 1, glm::value_ptr(view.cameraPosition));
      glUniform1i(program.Uniform("u_texture"), 0);
    }
  glActiveTexture(GL_TEXTURE0);
}

int MeshPass::DrawBatches(bool seeThrough, TextureCache& textures) {
  int draws = 0;
  for (const Batch& batch : batches_) {
    if (batch.key.seeThrough != seeThrough) continue;
    const GpuMesh& mesh = meshes_[static_cast<size_t>(batch.key.kind)];
    ProgramFor(batch.key).Use();
    mesh.Bind();
    // Batches of one kind share a mesh, so the pointers are set again for each batch. OpenGL ES
    // 3.0 has no base instance to draw from, so the start goes in as a byte offset: first times
    // the instance size.
    PointInstanceAttributes(instanceBuffer_.name(), kFirstInstanceAttribute, kInstanceVec4s,
                            sizeof(MeshInstance), batch.first * sizeof(MeshInstance));
    glBindTexture(GL_TEXTURE_2D, textures.Get(batch.key.texture));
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
  // Separate alpha factors keep an opaque target opaque: a source alpha of 0.5 over 1 gives 0.5 +
  // 1 * 0.5 = 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  const int draws = DrawBatches(true, textures);
  // A later depth clear obeys this mask, so it must be on again.
  glDepthMask(GL_TRUE);
  return draws;
}

}  // namespace render
