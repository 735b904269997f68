#pragma once

#include "engine/scene/Component.h"

// A pulse for any control: its scale swells by `value` over `time` seconds and shrinks back,
// for as long as the control exists. The pulse adds to the scale rather than setting it, so
// it combines with anything else that scales the control.
class UIZoom : public engine::Component {
 public:
  ENGINE_COMPONENT(UIZoom)
  void DeclareFields(engine::FieldSet& fields) override;
  // The control is first shown.
  void Start() override;

  float value = 0.1f;
  float time = 0.5f;

 private:
  void Apply(float offset);

  // The part of the scale this pulse has added so far.
  float added_ = 0.0f;
};
