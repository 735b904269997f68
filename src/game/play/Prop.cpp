#include "game/play/Prop.h"

#include "engine/physics/Collider.h"
#include "engine/scene/FieldSet.h"
#include "engine/scene/GameObject.h"

void Prop::DeclareFields(engine::FieldSet& fields) {
  fields.Add("canAnimation", canAnimation);
}

void Prop::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& object = other.gameObject();
  if (!object.CompareTag("Car")) return;
  BeHit(transform().Position() - object.transform().Position());
}

// The wobble of a prop that a car ran into is added with the in-level screen.
void Prop::BeHit(const engine::Vec3& /*direction*/) {}
