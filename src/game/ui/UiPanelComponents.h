#pragma once

namespace engine {
class ComponentRegistry;
}

// The panel stack, its root and every panel class, by the names templates use.
void RegisterUiPanelComponents(engine::ComponentRegistry& registry);
