#pragma once

namespace engine {

class ComponentRegistry;

// Makes Animation and ParticleSystem available to templates by those names.
void RegisterAnimComponents(ComponentRegistry& registry);

}  // namespace engine
