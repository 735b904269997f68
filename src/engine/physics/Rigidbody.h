#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Marks an object (and the colliders on it and below it) as a body that takes part in
// contacts: two colliders only report contact when at least one has a rigid body. Nothing is
// simulated, so every body moves only where its transform is put; isKinematic is kept for
// the templates that set it.
class Rigidbody : public Component {
 public:
  ENGINE_COMPONENT(Rigidbody)
  void DeclareFields(FieldSet& fields) override;
  // Bodies appearing and going change which body each collider belongs to.
  void Awake() override;
  void OnDestroy() override;

  bool isKinematic = false;
};

}  // namespace engine
