#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Car;

// The pedestrian: walks her waypoints back and forth, one step a second, waits while a car
// stands on her next waypoint, and fails the level when a car runs into her.
class Woman : public engine::Component {
 public:
  ENGINE_COMPONENT(Woman)
  void DeclareFields(engine::FieldSet& fields) override;

  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // Starts the walk.
  void OnInit();
  // One step: lean forwards, then follow to the next waypoint.
  void Move();

  static constexpr float kStepSeconds = 1.0f;

  std::vector<engine::Vec3> posList;
  int nowIndex = 0;
  bool isAddIndex = true;
  engine::Tween tweenOne;
  engine::Tween tweenTwo;
  engine::Tween tweenThree;
  bool canMove = false;
  int lastIndex = 0;
  engine::Ray ray;
  float moveTime = 0.0f;

 private:
  // Her body (first child), which leans into each step.
  engine::GameObject* Body() const;
  bool HasPath() const;
  // Waits while a car stands on the waypoint she heads for.
  void LookAtNextWaypoint();
  void FaceTowards(const engine::Vec3& point);
  void ThrowCar(Car& car);
};
