#include "game/play/Road.h"

#include "engine/physics/Collider.h"
#include "engine/scene/FieldSet.h"
#include "engine/scene/GameObject.h"
#include "game/play/Car.h"
#include "game/play/RoadManager.h"
#include "game/play/TipManager.h"

void Road::DeclareFields(engine::FieldSet& fields) {
  fields.Add("roadIndex", roadIndex);
  fields.Add("eulerAngles", eulerAngles);
  fields.Add("isOver", isOver);
}

void Road::Init() {
  if (!RoadManager::Instance || roadIndex < 0 || roadIndex >= RoadManager::kRoadCount) return;
  RoadManager::Instance->roads[roadIndex] = this;
}

void Road::OnTriggerEnter(engine::Collider& other) {
  // Only a car's own collider carries the Car; a driving car's colliders sit below it.
  Car* car = other.gameObject().GetComponent<Car>();
  // A car reaching two segments in one step (at a corner) joins the road once.
  if (!car || car->isInRoad) return;
  car->canMove = false;
  car->isInRoad = true;
  if (RoadManager::Instance) RoadManager::Instance->AddCar(*car, roadIndex);
  StartRoutine(car->CheckIfInRoad());
  if (TipManager::Instance) TipManager::Instance->isTipOver(false);
}
