#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the house building page's component types by class name.
void RegisterHousePageComponents(engine::ComponentRegistry& registry);
