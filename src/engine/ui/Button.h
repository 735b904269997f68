#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A control that calls its listeners when it is clicked.
class Button : public Selectable {
 public:
  ENGINE_COMPONENT(Button)

  UiEvent<> onClick;

 protected:
  void OnClick() override;
};

}  // namespace engine
