#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

// An obstacle in the lot that wobbles when a car runs into it.
class Prop : public engine::Component {
 public:
  ENGINE_COMPONENT(Prop)
  void DeclareFields(engine::FieldSet& fields) override;

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // Tips the wobbling part (the first child) away from the car and back. direction: prop
  // position - car position.
  void BeHit(const engine::Vec3& direction);

  bool canAnimation = false;

 private:
  // The wobbling part's rotation at rest, which every wobble returns to.
  engine::Quat restRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};
