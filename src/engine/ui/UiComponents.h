#pragma once

namespace engine {

class ComponentRegistry;

// Makes the user-interface component types known to templates by name.
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace engine
