#include "engine/physics/Rigidbody.h"

#include "engine/scene/FieldSet.h"

namespace engine {

void Rigidbody::DeclareFields(FieldSet& fields) {
  fields.Add("isKinematic", isKinematic);
}

}  // namespace engine
