#pragma once

#include <cstdint>

#include "engine/physics/OrientedBox.h"
#include "engine/scene/Component.h"

namespace engine {

class Rigidbody;

// A volume that takes part in contacts and ray queries while it is enabled on an active
// object. It joins the scene's Physics when enabled and leaves it when disabled or
// destroyed; subclasses that override these hooks must call them.
class Collider : public Component {
 public:
  void DeclareFields(FieldSet& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The rigid body on this object or on its nearest ancestor that has one.
  Rigidbody* attachedRigidbody() const;
  // The volume in world space, from the transform chain as it stands now.
  virtual const OrientedBox& WorldBox() const = 0;
  // Enabled, on an active object, and neither it nor an ancestor is being destroyed.
  bool Participates() const;

  // Kept for templates and game code; contacts and rays treat every collider alike, since
  // nothing is pushed apart.
  bool isTrigger = false;

 private:
  friend class Physics;
  void LeavePhysics();

  // Non-zero while registered; a fresh number on every registration, so contacts of an
  // earlier registration are never mistaken for this one's.
  uint64_t registration_ = 0;
};

}  // namespace engine
