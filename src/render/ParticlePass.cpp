/*
 * Turns live particles into camera-facing sprites and draws them in one instanced call. Prepare
 * rebuilds the sprite list from the particle systems on the CPU, and Draw uploads that list and
 * blends it over what is already there, so Prepare comes first in each frame.
 */
#include "render/ParticlePass.h"

#include <algorithm>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

#include "engine/anim/ParticleSystem.h"
#include "render/GpuMesh.h"
#include "render/Shaders.h"

namespace render {

ParticleSprite ParticleSprite::From(const engine::ParticleSystem& system,
                                    const engine::Particle& particle, size_t index) {
  // Share of life spent, from 0 to 1; a lifetime of 0 counts as spent and avoids the division.
  const float life =
      particle.lifetime > 0.0f ? std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f) : 1.0f;
  ParticleSprite sprite;
  sprite.color = particle.color;
  const bool flake = system.gravity > 0.0f;
  float size = particle.size;
  if (flake) {
    // Each flake spins at its own pace, picked from its place in the list.
    const float spin = 3.0f + static_cast<float>(index % 7);
    // At index 9 the pace is 3 + 2 = 5; adding the index sets apart flakes that share a pace.
    sprite.style = engine::Vec2(1.0f, particle.age * spin + static_cast<float>(index));
    // Full until 0.85 of its life, half at 0.925, gone at 1.
    sprite.color.a *= 1.0f - std::max(0.0f, life - 0.85f) / 0.15f;
  } else {
    // Halfway through, a puff is 1.3 times its size with a quarter of its alpha.
    size *= 1.0f + 0.6f * life;
    sprite.color.a *= (1.0f - life) * (1.0f - life);
  }
  sprite.position = engine::Vec4(system.WorldPosition(particle), size);
  return sprite;
}

ParticlePass::ParticlePass()
    : program_("particle", kParticleVertexShader, kParticleFragmentShader) {}

void ParticlePass::Prepare(const std::vector<engine::ParticleSystem*>& systems) {
  sprites_.clear();
  for (const engine::ParticleSystem* system : systems) {
    const auto& particles = system->Particles();
    for (size_t i = 0; i < particles.size(); ++i)
      sprites_.push_back(ParticleSprite::From(*system, particles[i], i));
  }
}

int ParticlePass::Draw(const FrameView& view) {
  if (sprites_.empty() || !program_.Valid()) return 0;
  program_.Use();
  glUniformMatrix4fv(program_.Uniform("u_viewProjection"), 1, GL_FALSE,
                     glm::value_ptr(view.viewProjection));
  glUniform3fv(program_.Uniform("u_right"), 1, glm::value_ptr(view.cameraRight));
  glUniform3fv(program_.Uniform("u_up"), 1, glm::value_ptr(view.cameraUp));
  instances_.Upload(sprites_.data(), sprites_.size() * sizeof(ParticleSprite));
  quad_.Bind();
  // Attribute pointers take the buffer bound at the moment they are set, so this must precede
  // them.
  glBindBuffer(GL_ARRAY_BUFFER, instances_.name());
  const auto attribute = [](GLuint location, int size, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(ParticleSprite),
                          reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, 1);
  };
  attribute(1, 4, offsetof(ParticleSprite, position));
  attribute(2, 4, offsetof(ParticleSprite, color));
  attribute(3, 2, offsetof(ParticleSprite, style));
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Without depth writes no sprite hides another drawn after it.
  glDepthMask(GL_FALSE);
  glDrawArraysInstanced(GL_TRIANGLES, 0, CornerQuad::kVertexCount,
                        static_cast<GLsizei>(sprites_.size()));
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  return 1;
}

}  // namespace render
