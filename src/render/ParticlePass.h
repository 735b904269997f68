#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "render/CornerQuad.h"
#include "render/FrameView.h"
#include "render/GlProgram.h"
#include "render/StreamBuffer.h"

namespace engine {
class ParticleSystem;
struct Particle;
}  // namespace engine

namespace render {

// One particle as the particle shader reads it.
struct ParticleSprite {
  engine::Vec4 position{0.0f};  // xyz, w size
  engine::Color color{1.0f};
  engine::Vec2 style{0.0f};  // 0 puff or 1 flake, turn

  // Puffs grow a little and fade out over their life; falling systems (confetti) shed flakes
  // that tumble and keep their colour until they vanish.
  static ParticleSprite From(const engine::ParticleSystem& system, const engine::Particle& particle,
                             size_t index);
};

// Every live particle of the shown particle systems, in one blended draw.
class ParticlePass {
 public:
  ParticlePass();
  void Prepare(const std::vector<engine::ParticleSystem*>& systems);
  int Draw(const FrameView& view);
  int Count() const { return static_cast<int>(sprites_.size()); }

 private:
  GlProgram program_;
  CornerQuad quad_;
  StreamBuffer instances_;
  std::vector<ParticleSprite> sprites_;
};

}  // namespace render
