#pragma once

#include <optional>

#include "engine/base/Math.h"

namespace engine {
class MeshRenderer;
}

namespace render {

// A soft dark patch on the ground under a shape's footprint (see kShadowVertexShader).
struct BlobShadow {
  engine::Vec4 centre{0.0f};                   // on the ground below the shape; w: opacity
  engine::Vec4 axes{1.0f, 0.0f, 0.0f, 1.0f};   // the footprint's x and z directions
  engine::Vec4 shape{0.5f, 0.5f, 0.3f, 0.0f};  // half width, half depth, soft margin

  // The shadow of a renderer that asks for one; nothing for a footprint of no size. The patch
  // lies just above the shape's lowest point and leans away from the light a little.
  static std::optional<BlobShadow> From(const engine::MeshRenderer& renderer,
                                        const engine::Vec3& towardsLight);
};

}  // namespace render
