/*
 * Ties a collider's life to its registration with Physics. Disabling, destruction and the
 * destructor share one exit, and since Unregister clears physics_, whichever runs first does the
 * work and the others do nothing.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/FieldSet.h"
#include "engine/scene/Scene.h"

namespace engine {

Collider::~Collider() {
  // Without this, a collider deleted while still registered would leave a dangling pointer in the
  // entries Physics walks.
  LeavePhysics();
}

void Collider::DeclareFields(FieldSet& fields) {
  fields.Add("isTrigger", isTrigger);
}

void Collider::OnEnable() {
  scene().System<Physics>().Register(*this);
}

void Collider::OnDisable() {
  LeavePhysics();
}

void Collider::OnDestroy() {
  LeavePhysics();
}

void Collider::LeavePhysics() {
  if (physics_) physics_->Unregister(*this);
}

OrientedBox Collider::WorldBox() const {
  return OrientedBox::FromTransform(transform(), LocalCenter(), LocalSize());
}

Rigidbody* Collider::attachedRigidbody() const {
  return gameObject().GetComponentInParent<Rigidbody>();
}

bool Collider::Participates() const {
  if (!IsActiveAndEnabled()) return false;
  for (const GameObject* object = &gameObject(); object; object = object->Parent())
    if (object->IsDestroyed()) return false;
  return true;
}

}  // namespace engine
