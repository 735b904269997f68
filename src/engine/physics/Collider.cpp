#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/FieldSet.h"
#include "engine/scene/Scene.h"

namespace engine {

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
  if (Physics* physics = scene().FindSystem<Physics>()) physics->Unregister(*this);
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
