#include "game/play/FollowPath.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/FieldSet.h"
#include "engine/scene/Scene.h"
#include "game/play/Road.h"
#include "game/play/RoadManager.h"

void FollowPath::DeclareFields(engine::FieldSet& fields) {
  fields.Reference("path", path);
  fields.Add("isMove", isMove);
  fields.Add("moveSpeed", moveSpeed);
  fields.Add("delayTime", delayTime);
  fields.Add("JudgeDistance", JudgeDistance);
  fields.Add("index", index);
}

Road* FollowPath::SegmentAt(int i) const {
  RoadManager* manager = path.get();
  if (!manager || i < 0 || i >= RoadManager::kRoadCount) return nullptr;
  return manager->roads[i].get();
}

void FollowPath::Init() {
  addNum = 1;
  waitTime = delayTime;
  self_ = &gameObject();
  lastPos = transform().Position();
  if (!path) return;
  nextPoint = SegmentAt(index);
  if (Road* road = nextPoint.get()) transform().SetPosition(road->transform().Position());
}

void FollowPath::Update() {
  if (waitTime >= 0.0f) {
    waitTime -= scene().time().deltaTime;
    return;
  }
  Road* target = nextPoint.get();
  if (!path || !isMove || !target) return;
  time += scene().time().deltaTime * moveSpeed;
  engine::Vec3 goal = target->transform().Position();
  transform().SetPosition(glm::mix(lastPos, goal, std::min(time, 1.0f)));
  nowDistance = glm::distance(transform().Position(), goal);
  if (nowDistance <= JudgeDistance) AdvanceToNextSegment();
}

void FollowPath::AdvanceToNextSegment() {
  time = 0.0f;
  lastPos = transform().Position();
  index += addNum;
  if (index >= RoadManager::kRoadCount) {
    engine::Log::Info("完了");
    nextPoint.reset();
    if (OnMoveEnd && self_) OnMoveEnd(*self_.get());
    return;
  }
  if (index <= 0) {
    index = 0;
    addNum = 1;
  }
  nextPoint = SegmentAt(index);
}
