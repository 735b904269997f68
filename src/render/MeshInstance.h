#pragma once

#include "engine/base/Math.h"
#include "render/MeshKind.h"

namespace engine {
class MeshRenderer;
}

namespace render {

// The per-instance data the mesh shader reads for one mesh renderer (see kMeshVertexShader).
struct MeshInstance {
  engine::Mat4 model{1.0f};
  engine::Vec4 normal[3]{};  // normal matrix columns; w: the rounded core or the box's extent
  engine::Color color{1.0f};
  engine::Vec4 uvTransform{1.0f, 1.0f, 0.0f, 0.0f};
  engine::Vec4 params{1.0f, 0.0f, 0.0f, 0.0f};  // radius, unlit, gloss, bevel

  // The kind a renderer is drawn as: a rounded box without rounding is a box.
  static MeshKind DrawnKind(const engine::MeshRenderer& renderer, MeshKind named);
  static MeshInstance From(const engine::MeshRenderer& renderer, MeshKind kind);
  // The centre of the drawn shape, and the radius of a ball around it, in the world.
  engine::Vec3 Centre() const { return engine::Vec3(model[3]); }
  static float BoundingRadius(const engine::MeshRenderer& renderer);
  // Needs the per-pixel highlight or the bevel glint.
  bool Detailed() const { return params.y < 0.5f && (params.z > 0.0f || params.w > 0.0f); }
};

// The inverse transpose of a matrix's linear part, which carries normals through non-uniform
// scale; a flattened matrix (a scale of 0) keeps its own linear part instead.
engine::Mat4 NormalMatrix(const engine::Mat4& model);

}  // namespace render
