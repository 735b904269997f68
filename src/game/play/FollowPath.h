#pragma once

#include <functional>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class Road;
class RoadManager;

// Moves its object from road segment to road segment of a road manager. Whoever uses it sets
// index to a valid segment and calls Init.
class FollowPath : public engine::Component {
 public:
  ENGINE_COMPONENT(FollowPath)
  void DeclareFields(engine::FieldSet& fields) override;

  void Init();
  void Update() override;

  engine::Ref<RoadManager> path;
  bool isMove = true;
  float moveSpeed = 1.0f;
  float delayTime = 0.0f;
  float JudgeDistance = 0.005f;
  std::function<void(engine::GameObject&)> OnMoveEnd;
  int index = -1;
  engine::Ref<Road> nextPoint;
  engine::Vec3 lastPos{0.0f};
  float waitTime = 0.0f;
  float nowDistance = 0.0f;
  int addNum = 1;
  float time = 0.0f;

 private:
  void AdvanceToNextSegment();
  // Segment i of the road manager, or null.
  Road* SegmentAt(int i) const;

  engine::Ref<engine::GameObject> self_;
};
