#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the level construction components (the lot builder and the car tint) by name.
void RegisterLevelComponents(engine::ComponentRegistry& registry);
