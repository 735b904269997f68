#include "render/MeshInstance.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/MeshRenderer.h"
#include "engine/scene/Transform.h"

namespace render {
namespace {

constexpr float kSmallestRadius = 1e-3f;
constexpr float kLargestBevelled = 8.0f;

engine::Vec3 AxisLengths(const engine::Mat4& m) {
  return {glm::length(engine::Vec3(m[0])), glm::length(engine::Vec3(m[1])),
          glm::length(engine::Vec3(m[2]))};
}

}  // namespace

engine::Mat4 NormalMatrix(const engine::Mat4& model) {
  const glm::mat3 linear(model);
  const float det = glm::determinant(linear);
  if (!std::isfinite(det) || std::abs(det) < 1e-12f) return engine::Mat4(linear);
  return engine::Mat4(glm::transpose(glm::inverse(linear)));
}

float MeshInstance::BoundingRadius(const engine::MeshRenderer& renderer) {
  // Every shape fills the box of its size; the farthest corner of that box from its centre.
  const engine::Mat4 world = renderer.transform().LocalToWorld();
  const engine::Vec3 half = glm::abs(renderer.size) * 0.5f;
  const engine::Vec3 x = engine::Vec3(world[0]) * half.x, y = engine::Vec3(world[1]) * half.y,
                     z = engine::Vec3(world[2]) * half.z;
  return std::max({glm::length(x + y + z), glm::length(x + y - z), glm::length(x - y + z),
                   glm::length(x - y - z)});
}

MeshKind MeshInstance::DrawnKind(const engine::MeshRenderer& renderer, MeshKind named) {
  if (named == MeshKind::RoundedBox && renderer.cornerRadius < kSmallestRadius)
    return MeshKind::Box;
  return named;
}

MeshInstance MeshInstance::From(const engine::MeshRenderer& renderer, MeshKind kind) {
  MeshInstance instance;
  const engine::Mat4 world = glm::translate(renderer.transform().LocalToWorld(), renderer.center);
  const engine::Vec3 size = glm::abs(renderer.size);
  engine::Vec3 core(0.0f);
  if (kind == MeshKind::RoundedBox) {
    const engine::Vec3 half = size * 0.5f;
    const float radius = std::min(renderer.cornerRadius, std::min({half.x, half.y, half.z}));
    core = half - radius;
    instance.model = world;
    instance.params.x = radius;
  } else {
    // A quad is flat: its height must not squash its normal to nothing.
    const engine::Vec3 scale = kind == MeshKind::Quad ? engine::Vec3(size.x, 1.0f, size.z) : size;
    instance.model = glm::scale(world, scale);
    if (kind == MeshKind::Box) core = AxisLengths(instance.model);
  }
  const engine::Mat4 normal = NormalMatrix(instance.model);
  for (int i = 0; i < 3; ++i) instance.normal[i] = engine::Vec4(engine::Vec3(normal[i]), core[i]);
  const engine::Material& material =
      renderer.materials.empty() ? engine::Material{} : renderer.materials.front();
  instance.color = material.color;
  instance.uvTransform = engine::Vec4(material.tiling, material.offset);
  instance.params.y = renderer.unlit ? 1.0f : 0.0f;
  instance.params.z = std::clamp(renderer.gloss, 0.0f, 1.0f);
  // A glint along the edges reads as a bevel on a crate or a wall; on a ground slab it would
  // only cost a pixel shader across the whole screen.
  instance.params.w =
      kind == MeshKind::Box && std::max({core.x, core.y, core.z}) <= kLargestBevelled ? 1.0f : 0.0f;
  return instance;
}

}  // namespace render
