/*
 * Turns an arm towards its open or closed angle each frame, depending on whether a listed road car
 * is within ten units.
 */
#include "game/play/Barrier.h"

#include <algorithm>

#include "engine/scene/FieldSet.h"
#include "engine/scene/Scene.h"
#include "game/play/Car.h"
#include "game/play/RoadManager.h"

namespace {
// How quickly the arm closes the gap to its target, per second.
constexpr float kEaseRate = 5.0f;
}  // namespace

void Barrier::DeclareFields(engine::FieldSet& fields) {
  fields.Add("x", x);
  fields.Add("y", y);
}

bool Barrier::IsRoadCarNear() const {
  if (!RoadManager::Instance) return false;
  engine::Vec3 here = transform().Position();
  for (const engine::Ref<Car>& ref : RoadManager::Instance->cars) {
    Car* car = ref.get();
    if (car && car->isInRoad && glm::distance(car->transform().Position(), here) <= kNearDistance)
      return true;
  }
  return false;
}

void Barrier::Update() {
  x = IsRoadCarNear() ? kOpenAngle : kClosedAngle;
  // Covers a share of the remaining gap: a 0.02 s frame gives 0.1, so -90 becomes -81 on the way
  // to 0. The cap at 1 keeps a long frame from overshooting.
  y += (x - y) * std::min(1.0f, kEaseRate * scene().time().deltaTime);
  transform().SetEulerAngles({0.0f, 0.0f, y});
}
