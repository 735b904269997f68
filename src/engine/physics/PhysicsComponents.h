#pragma once

namespace engine {

class ComponentRegistry;

// Makes BoxCollider and Rigidbody available to templates by those names.
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace engine
