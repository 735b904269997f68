#include "game/play/RoadManager.h"

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "game/play/Car.h"
#include "game/play/CarTrigger.h"
#include "game/play/PlayServices.h"
#include "game/play/Road.h"
#include "game/play/TipManager.h"

namespace {

constexpr int kExitIndex = RoadManager::kRoadCount - 1;
// Corners and the exit pull the path this much toward the lot's centre, so it cuts them.
constexpr float kCornerPull = 0.95f;
constexpr float kRoadHeight = 0.5f;
// A car joins only when it would reach the exit this fraction of the full-length time apart
// from every car already driving.
constexpr float kSpacingFraction = 0.125f;
// Once through the exit a car runs on this far, out of view.
constexpr float kRunOutDistance = 30.0f;
// The stretch into the exit counts this many times in the measured length.
constexpr int kExitStretchWeight = 4;

bool IsSide(int roadNum) {
  return roadNum == 3 || roadNum == 7;
}

}  // namespace

void RoadManager::Awake() {
  Instance = this;
}

void RoadManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

float RoadManager::DriveSeconds(float distance) const {
  // The measured length and the time for it give the rate; before the road is measured the
  // nominal rate keeps the time finite.
  return length > 0.0f ? distance / length * speed : distance / kDriveSpeed;
}

engine::Vec3 RoadManager::GetRoadPos(const Car& car, int roadNum) const {
  engine::Vec3 carPos = car.transform().Position();
  Road* road = roads[roadNum].get();
  if (!road) return {carPos.x, 0.0f, carPos.z};
  engine::Vec3 roadPos = road->transform().Position();
  if (IsSide(roadNum)) return {roadPos.x, 0.0f, carPos.z};
  return {carPos.x, 0.0f, roadPos.z};
}

void RoadManager::AddCar(Car& car, int roadNum) {
  if (roadNum < 0 || roadNum >= kRoadCount) return;
  cars.emplace_back(&car);
  car.joinedRoadIndex = roadNum;
  std::vector<engine::Vec3> path{car.transform().Position(), GetRoadPos(car, roadNum)};
  for (int i = roadNum + 1; i < kRoadCount; ++i) {
    Road* road = roads[i].get();
    if (!road) continue;
    engine::Vec3 p = road->transform().Position();
    float pull = i % 2 == 0 ? kCornerPull : 1.0f;
    path.emplace_back(p.x * pull, kRoadHeight, p.z * pull);
  }
  float pathLength = 0.0f;
  for (size_t i = 1; i < path.size(); ++i) pathLength += glm::distance(path[i - 1], path[i]);
  car.roadProgress = DriveSeconds(pathLength);
  car.roadPosList = std::move(path);
}

void RoadManager::RefreshTimeList() {
  timeList.clear();
  for (const engine::Ref<Car>& ref : cars)
    if (Car* car = ref.get(); car && car->moveInRoad) timeList.push_back(car->roadProgress);
}

Car* RoadManager::NextCarToStart() const {
  float spacing = speed * kSpacingFraction;
  for (const engine::Ref<Car>& ref : cars) {
    Car* car = ref.get();
    if (!car || car->moveInRoad) continue;
    bool keepsDistance = true;
    for (float driving : timeList)
      if (std::abs(car->roadProgress - driving) < spacing) keepsDistance = false;
    if (keepsDistance) return car;
  }
  return nullptr;
}

void RoadManager::Update() {
  RefreshTimeList();
  if (Car* car = NextCarToStart()) SetCar(car->roadPosList, car->roadProgress, *car);
}

void RoadManager::SetCar(const std::vector<engine::Vec3>& posList, float time, Car& car) {
  PlayServices::PlaySound(SoundType::CarEnginel);
  car.moveInRoad = true;
  engine::GameObject& object = car.gameObject();
  // From here the car is moved by its tweens alone; the body's collider and the trigger
  // below take over the contacts with the road.
  if (auto* collider = object.GetComponent<engine::BoxCollider>()) {
    collider->SetEnabled(false);
    scene().Destroy(*collider);
  }
  if (auto* body = object.GetComponent<engine::Rigidbody>()) body->isKinematic = true;
  float runOutSeconds = DriveSeconds(kRunOutDistance);
  engine::Transform* transform = &car.transform();
  engine::DoPath(*transform, posList, time)
      .SetEase(engine::Ease::Linear)
      .OnComplete([transform, runOutSeconds] {
        engine::DoLocalMove(*transform, {0.0f, 0.0f, kRunOutDistance}, runOutSeconds)
            .SetRelative()
            .SetEase(engine::Ease::Linear);
      });
  if (auto* trigger = object.GetComponentInChildren<CarTrigger>(true)) trigger->SetEnabled(true);
  if (engine::GameObject* body = car.Body())
    if (auto* bodyCollider = body->GetComponent<engine::BoxCollider>())
      bodyCollider->SetEnabled(true);
  if (TipManager::Instance) TipManager::Instance->isTipOver(false);
}

void RoadManager::GetLength() {
  length = 0.0f;
  for (int i = 0; i < kExitIndex; ++i) {
    Road* from = roads[i].get();
    Road* to = roads[i + 1].get();
    if (!from || !to) continue;
    float stretch = glm::distance(from->transform().Position(), to->transform().Position());
    length += i + 1 == kExitIndex ? stretch * kExitStretchWeight : stretch;
  }
  speed = length / kDriveSpeed;
}
