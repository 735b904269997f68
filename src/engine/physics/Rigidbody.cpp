/*
 * Exposes one setting as a field and tells Physics whenever a body joins or leaves the scene.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Physics.h"
#include "engine/scene/FieldSet.h"
#include "engine/scene/Scene.h"

namespace engine {

void Rigidbody::DeclareFields(FieldSet& fields) {
  fields.Add("isKinematic", isKinematic);
}

void Rigidbody::Awake() {
  scene().System<Physics>().NoteBodiesChanged();
}

void Rigidbody::OnDestroy() {
  // Physics may already be absent here, and then nothing needs telling.
  if (Physics* physics = scene().FindSystem<Physics>()) physics->NoteBodiesChanged();
}

}  // namespace engine
