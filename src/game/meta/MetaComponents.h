#pragma once

namespace engine {
class ComponentRegistry;
}

// The house scene's components, by the names templates use.
void RegisterMetaComponents(engine::ComponentRegistry& registry);
