#pragma once

#include "engine/scene/Component.h"

// The exit barrier's arm: it lifts while a car on the road is near and lowers again after.
class Barrier : public engine::Component {
 public:
  ENGINE_COMPONENT(Barrier)
  void DeclareFields(engine::FieldSet& fields) override;

  void Update() override;

  static constexpr float kClosedAngle = -90.0f;
  static constexpr float kOpenAngle = 0.0f;
  static constexpr float kNearDistance = 10.0f;

  // Target and current angle of the arm, degrees.
  float x = kClosedAngle;
  float y = kClosedAngle;

 private:
  bool IsRoadCarNear() const;
};
