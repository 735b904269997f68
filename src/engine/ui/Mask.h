#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Clips the widgets below it to its own rectangle: the renderer draws only inside it and the
// pointer hits nothing below it outside it (a scroll view's off-screen items stay untouchable).
// showMaskGraphic off hides the mask's own graphic while it still clips.
class Mask final : public Component {
 public:
  ENGINE_COMPONENT(Mask)
  void DeclareFields(FieldSet& fields) override;

  bool showMaskGraphic = true;
};

}  // namespace engine
