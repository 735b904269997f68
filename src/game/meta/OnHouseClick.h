#pragma once

#include "engine/scene/Component.h"

// The tap target of a house, on an object with a collider: a press on it opens the building
// drawer of house houseNum, unless the press is over a screen widget.
class OnHouseClick : public engine::Component {
 public:
  ENGINE_COMPONENT(OnHouseClick)
  void DeclareFields(engine::FieldSet& fields) override;

  int houseNum = 0;

  void OnPointerDown(const engine::PointerEvent& event) override;
};
