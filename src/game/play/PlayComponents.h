#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the play components (cars, road, completion, pedestrian, hints) by class name.
void RegisterPlayComponents(engine::ComponentRegistry& registry);
