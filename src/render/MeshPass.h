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

// Draws every mesh renderer, one instanced draw per shape kind, texture and shading variant:
// opaque shapes first, near ones first and flat ground pieces last, see-through ones after the
// shadows (DrawSeeThrough) without writing depth.
class MeshPass {
 public:
  MeshPass();
  bool Valid() const;

  // Sorts this frame's renderers into batches and uploads their instances.
  void Prepare(const std::vector<engine::MeshRenderer*>& renderers, const FrameView& view);
  int DrawOpaque(const FrameView& view, TextureCache& textures);
  int DrawSeeThrough(const FrameView& view, TextureCache& textures);
  int InstanceCount() const { return static_cast<int>(instances_.size()); }
  // Renderers left out this frame because they lie outside the view.
  int CulledCount() const { return culled_; }

 private:
  struct BatchKey {
    MeshKind kind;
    std::shared_ptr<engine::Texture> texture;
    bool seeThrough;
    bool detailed;
    bool operator==(const BatchKey&) const = default;
  };
  struct Batch {
    BatchKey key;
    std::vector<MeshInstance> instances;
    size_t first = 0;     // index of its first instance in the uploaded buffer
    float widest = 0.0f;  // the largest extent of its instances along x or z
  };
  Batch& BatchFor(const BatchKey& key);
  void SortNearestFirst(const engine::Vec3& eye);
  const GlProgram& ProgramFor(const BatchKey& key) const;
  void Begin(const FrameView& view) const;
  int DrawBatches(bool seeThrough, TextureCache& textures);

  // By [textured][detailed].
  std::array<std::array<GlProgram, 2>, 2> programs_;
  std::array<GpuMesh, kAllMeshKinds.size()> meshes_;
  StreamBuffer instanceBuffer_;
  std::vector<Batch> batches_;
  std::vector<MeshInstance> instances_;
  std::set<std::string> unknownMeshes_;  // named once in the log each
  int culled_ = 0;
};

}  // namespace render
