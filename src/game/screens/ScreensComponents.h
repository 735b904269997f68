#pragma once

namespace engine {
class ComponentRegistry;
}

// The result screens, the quit screen, the back-key listener, the pulse, and the dialog
// panels that a scene may place itself.
void RegisterScreensComponents(engine::ComponentRegistry& registry);
