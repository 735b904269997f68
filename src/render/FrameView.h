#pragma once

#include <glm/glm.hpp>

#include "engine/base/Math.h"

namespace render {

// The sun and the sky's fill light.
struct DirectionalLight {
  engine::Vec3 towardsLight = glm::normalize(engine::Vec3(-0.45f, 1.0f, -0.6f));
  // A warm sun over a cool sky: lit tops glow, the sides facing away stay blue-grey.
  engine::Vec3 color{0.86f, 0.79f, 0.66f};
  engine::Vec3 skyAmbient{0.5f, 0.56f, 0.68f};
  engine::Vec3 groundAmbient{0.34f, 0.32f, 0.3f};
};

// What every pass of one frame draws with.
struct FrameView {
  engine::Mat4 view{1.0f};
  engine::Mat4 projection{1.0f};
  engine::Mat4 viewProjection{1.0f};
  engine::Vec3 cameraPosition{0.0f};
  engine::Vec3 cameraRight{1.0f, 0.0f, 0.0f};
  engine::Vec3 cameraUp{0.0f, 1.0f, 0.0f};
  engine::Color background{0.45f, 0.7f, 0.9f, 1.0f};
  glm::ivec2 framebuffer{1, 1};
  DirectionalLight light;
};

}  // namespace render
