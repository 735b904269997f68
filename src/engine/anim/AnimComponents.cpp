/*
 * Ties the animation component types to their registry names, which are strings independent of the
 * C++ class names.
 */
#include "engine/anim/AnimComponents.h"

#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterAnimComponents(ComponentRegistry& registry) {
  registry.Register<Animation>("Animation");
  registry.Register<ParticleSystem>("ParticleSystem");
}

}  // namespace engine
