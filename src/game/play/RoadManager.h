#pragma once

#include <array>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class Car;
class Road;

// Drives the cars that reached the road to the exit, one joining the traffic at a time and
// only when it keeps its distance to the cars already driving.
class RoadManager : public engine::Component {
 public:
  ENGINE_COMPONENT(RoadManager)

  static inline RoadManager* Instance = nullptr;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // Enrols a car that entered segment roadNum: its path to the exit and its drive time.
  void AddCar(Car& car, int roadNum);
  // Starts the drive of car through posList lasting time seconds.
  void SetCar(const std::vector<engine::Vec3>& posList, float time, Car& car);
  // Where a car joins segment roadNum: the sides keep the car's z, the rest its x.
  engine::Vec3 GetRoadPos(const Car& car, int roadNum) const;
  // Measures the ring from the registered segments and sets the drive rate from it.
  void GetLength();

  // The rate a car drives at, in world units per second.
  static constexpr float kDriveSpeed = 25.0f;
  static constexpr int kRoadCount = 9;

  std::array<engine::Ref<Road>, kRoadCount> roads;
  // The cars that reached the road, in order of arrival; driving and passed ones stay.
  std::vector<engine::Ref<Car>> cars;
  float length = 0.0f;
  // Seconds for the whole measured length.
  float speed = 4.5f;
  std::vector<float> timeList;

 private:
  // Drive time over distance at the rate the measured road gives.
  float DriveSeconds(float distance) const;
  // The first waiting car that keeps its distance to every driving one, or null.
  Car* NextCarToStart() const;
  void RefreshTimeList();
};
