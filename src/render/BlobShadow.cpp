/*
 * Turns a renderer's box into a flat patch for the shadow pass: the box's x and z axes are
 * projected onto the ground for direction and half widths, and its eight corners give the lowest
 * height. That height also sets how far the patch shifts from the light.
 */
#include "render/BlobShadow.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/MeshRenderer.h"
#include "engine/scene/Transform.h"

namespace render {
namespace {

constexpr float kOpacity = 0.45f;
constexpr float kLift = 0.015f;  // above the ground, clear of it in the depth buffer
constexpr float kLean = 0.25f;   // how far the patch slides away from the sun per unit height

}  // namespace

std::optional<BlobShadow> BlobShadow::From(const engine::MeshRenderer& renderer,
                                           const engine::Vec3& towardsLight) {
  const engine::Mat4 world = glm::translate(renderer.transform().LocalToWorld(), renderer.center);
  const engine::Vec3 half = glm::abs(renderer.size) * 0.5f;
  const engine::Vec2 ax = engine::Vec2(world[0].x, world[0].z) * half.x;
  const engine::Vec2 az = engine::Vec2(world[2].x, world[2].z) * half.z;
  const float hx = glm::length(ax), hz = glm::length(az);
  // Guards the divisions by hx and hz below; a plate standing on edge ends here.
  if (hx < 1e-4f || hz < 1e-4f) return std::nullopt;

  const engine::Vec3 centre(world[3]);
  float lowest = centre.y;
  for (int corner = 0; corner < 8; ++corner) {
    const engine::Vec3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f,
                            (corner & 4) ? 1.0f : -1.0f);
    // World already includes renderer.center, so the corners are plain plus or minus half.
    lowest = std::min(lowest, (world * engine::Vec4(sign * half, 1.0f)).y);
  }
  const float height = std::max(centre.y - lowest, 0.0f);
  // Light (-0.36, 0.8, -0.48) at height 0.5 gives a lean of (0.045, 0.06).
  const engine::Vec2 lean = -engine::Vec2(towardsLight.x, towardsLight.z) * (kLean * height);

  BlobShadow shadow;
  shadow.centre = engine::Vec4(centre.x + lean.x, lowest + kLift, centre.z + lean.y, kOpacity);
  shadow.axes = engine::Vec4(ax / hx, az / hz);
  shadow.shape = engine::Vec4(hx, hz, 0.2f + 0.25f * std::min(hx, hz), 0.0f);
  return shadow;
}

}  // namespace render
