#pragma once

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Texture.h"
#include "render/FrameView.h"
#include "render/GlProgram.h"
#include "render/GpuMesh.h"
#include "render/MeshInstance.h"
#include "render/StreamBuffer.h"

namespace engine {
class MeshRenderer;
}

namespace render {

class TextureCache;

// Draws every mesh renderer, one instanced draw per shape kind and texture: opaque shapes
// first, see-through ones after the shadows (DrawSeeThrough) without writing depth.
class MeshPass {
 public:
  MeshPass();
  bool Valid() const { return plain_.Valid() && textured_.Valid(); }

  // Sorts this frame's renderers into batches and uploads their instances.
  void Prepare(const std::vector<engine::MeshRenderer*>& renderers, const FrameView& view);
  int DrawOpaque(const FrameView& view, TextureCache& textures);
  int DrawSeeThrough(const FrameView& view, TextureCache& textures);
  int InstanceCount() const { return static_cast<int>(instances_.size()); }

 private:
  struct Batch {
    MeshKind kind;
    std::shared_ptr<engine::Texture> texture;
    bool seeThrough;
    std::vector<MeshInstance> instances;
    size_t first = 0;  // index of its first instance in the uploaded buffer
  };
  Batch& BatchFor(MeshKind kind, const std::shared_ptr<engine::Texture>& texture, bool seeThrough);
  void SortNearestFirst(const engine::Vec3& eye);
  void Begin(const FrameView& view) const;
  static void SetFrameUniforms(const GlProgram& program, const FrameView& view);
  int DrawBatches(bool seeThrough, TextureCache& textures);

  GlProgram plain_;  // shapes without a picture
  GlProgram textured_;
  std::array<GpuMesh, 7> meshes_;
  StreamBuffer instanceBuffer_;
  std::vector<Batch> batches_;
  std::vector<MeshInstance> instances_;
  std::set<std::string> unknownMeshes_;  // named once in the log each
};

}  // namespace render
