#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/PoseSnapshot.h"

namespace engine {

// A box of local centre and size, placed, turned and scaled by its object's transform and
// every parent's.
class BoxCollider : public Collider {
 public:
  ENGINE_COMPONENT(BoxCollider)
  void DeclareFields(FieldSet& fields) override;

  // The world box is recomputed only when the box or some transform of the chain changed.
  const OrientedBox& WorldBox() const override;

  Vec3 center{0.0f};
  Vec3 size{1.0f};

 private:
  mutable OrientedBox worldBox_;
  mutable PoseSnapshot pose_;
  mutable Vec3 boxCenter_{0.0f};
  mutable Vec3 boxSize_{0.0f};
  mutable bool computed_ = false;
};

}  // namespace engine
