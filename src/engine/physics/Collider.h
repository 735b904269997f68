#pragma once

#include <cstdint>

#include "engine/physics/OrientedBox.h"
#include "engine/scene/Component.h"

namespace engine {

class Physics;
class Rigidbody;

// A volume that takes part in contacts and ray queries while it is enabled on an active
// object. It joins the scene's Physics when enabled and leaves it when disabled or
// destroyed; subclasses that override these hooks must call them.
class Collider : public Component {
 public:
  ~Collider() override;
  void DeclareFields(FieldSet& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Every collider here is a box of local centre and size.
  const Vec3& LocalCenter() const { return *center_; }
  const Vec3& LocalSize() const { return *size_; }
  // The volume in world space, from the transform chain as it stands now.
  OrientedBox WorldBox() const;
  // The rigid body on this object or on its nearest ancestor that has one.
  Rigidbody* attachedRigidbody() const;
  // Enabled, on an active object, and neither it nor an ancestor is being destroyed.
  bool Participates() const;

  // Kept for templates and game code; contacts and rays treat every collider alike, since
  // nothing is pushed apart.
  bool isTrigger = false;

 protected:
  // A subclass names the fields that hold its box; queries read them on every call, so they
  // are reached directly rather than through a virtual call.
  Collider(const Vec3& center, const Vec3& size) : center_(&center), size_(&size) {}

 private:
  friend class Physics;
  void LeavePhysics();

  const Vec3* center_;
  const Vec3* size_;
  // Set while registered, so that the registration never outlives the collider.
  Physics* physics_ = nullptr;
  // A fresh number on every registration, so contacts of an earlier registration are never
  // mistaken for this one's; 0 while not registered.
  uint64_t registration_ = 0;
};

}  // namespace engine
