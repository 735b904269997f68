#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

// An obstacle in the lot that wobbles when a car runs into it.
class Prop : public engine::Component {
 public:
  ENGINE_COMPONENT(Prop)
  void DeclareFields(engine::FieldSet& fields) override;

  void OnTriggerEnter(engine::Collider& other) override;

  // direction: prop position - car position.
  void BeHit(const engine::Vec3& direction);

  bool canAnimation = false;
};
