#include "engine/physics/BoxCollider.h"

#include "engine/scene/FieldSet.h"

namespace engine {

void BoxCollider::DeclareFields(FieldSet& fields) {
  Collider::DeclareFields(fields);
  fields.Add("center", center);
  fields.Add("size", size);
}

}  // namespace engine
