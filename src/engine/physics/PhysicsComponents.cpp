/*
 * Ties the concrete component types to their template names; Collider, with its protected
 * constructor, gets no entry.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterPhysicsComponents(ComponentRegistry& registry) {
  registry.Register<BoxCollider>("BoxCollider");
  registry.Register<Rigidbody>("Rigidbody");
}

}  // namespace engine
