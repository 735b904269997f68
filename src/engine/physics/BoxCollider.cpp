#include "engine/physics/BoxCollider.h"

#include "engine/scene/FieldSet.h"
#include "engine/scene/Transform.h"

namespace engine {

void BoxCollider::DeclareFields(FieldSet& fields) {
  Collider::DeclareFields(fields);
  fields.Add("center", center);
  fields.Add("size", size);
}

const OrientedBox& BoxCollider::WorldBox() const {
  // Most boxes stand still between queries, and comparing the chain's local values costs far
  // less than composing it again.
  const bool current =
      computed_ && center == boxCenter_ && size == boxSize_ && pose_.Matches(transform());
  if (!current) {
    worldBox_ = OrientedBox::FromTransform(transform(), center, size);
    pose_.Capture(transform());
    boxCenter_ = center;
    boxSize_ = size;
    computed_ = true;
  }
  return worldBox_;
}

}  // namespace engine
