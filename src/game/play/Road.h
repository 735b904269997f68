#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

// One segment of the road round the lot. A car sliding into it stops and is handed to the
// road manager; a driving car turns to the segment's heading as it passes.
class Road : public engine::Component {
 public:
  ENGINE_COMPONENT(Road)
  void DeclareFields(engine::FieldSet& fields) override;

  void OnTriggerEnter(engine::Collider& other) override;

  // Puts this segment in RoadManager::Instance->roads at its roadIndex.
  void Init();

  int roadIndex = 0;
  // The heading (Euler degrees) a car takes on this segment.
  engine::Vec3 eulerAngles{0.0f};
  // The exit: entering it counts the car out.
  bool isOver = false;
};
