#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of local centre and size, placed, turned and scaled by its object's transform and
// every parent's.
class BoxCollider : public Collider {
 public:
  ENGINE_COMPONENT(BoxCollider)
  void DeclareFields(FieldSet& fields) override;
  BoxCollider() : Collider(center, size) {}

  Vec3 center{0.0f};
  Vec3 size{1.0f};
};

}  // namespace engine
