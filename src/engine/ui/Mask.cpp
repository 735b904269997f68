/*
 * Lets templates choose whether the mask's own graphic is shown.
 */
#include "engine/ui/Mask.h"

#include "engine/scene/FieldSet.h"

namespace engine {

void Mask::DeclareFields(FieldSet& fields) {
  fields.Add("showMaskGraphic", showMaskGraphic);
}

}  // namespace engine
