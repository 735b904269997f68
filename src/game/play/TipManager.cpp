#include "game/play/TipManager.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/level/LoadScene.h"
#include "game/play/Car.h"
#include "game/play/UITip.h"

namespace {

bool OffRoad(const engine::Ref<Car>& car) {
  return car && !car->isInRoad;
}

}  // namespace

void TipManager::Awake() {
  Instance = this;
}

void TipManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void TipManager::Update() {
  // Development shortcut: a hint without the video.
  if (!scene().input().KeyPressed(engine::Key::T)) return;
  istip = true;
  istipOver = false;
  HandleCarTip();
}

void TipManager::isTip(bool value) {
  istip = value;
  if (!value) return;
  istipOver = false;
  // A hint switched on is worked out afresh: suggestions left from earlier in the level, or
  // the candidate a release measured, may no longer fit the lot.
  tipCar.reset();
  tipMoveCar.reset();
  HandleCarTip();
}

void TipManager::isTipOver(bool value) {
  istipOver = value;
  if (!value && istip) HandleCarTip();
}

void TipManager::HandleCarTip() {
  if (!istip) return;
  // Both suggestions still stand in the lot: the hand on screen stays.
  if (OffRoad(tipCar) && OffRoad(tipMoveCar)) return;
  tipCar.reset();
  tipMoveCar.reset();
  istipOver = true;
  const std::vector<Car*> cars = CarsOffRoad();
  // Each measurement that finds a free way makes its car the candidate, so the last such
  // car in the list wins.
  for (Car* car : cars) car->GetDistance();
  if (Car* car = tipCar.get()) {
    ShowHand(car);
    engine::Log::Info(car->gameObject().name());
    return;
  }
  for (Car* car : cars) car->CheckTipCar();
  ShowHand(tipMoveCar.get());
}

std::vector<Car*> TipManager::CarsOffRoad() {
  std::vector<Car*> found;
  if (!LoadScene::Instance) return found;
  for (const engine::Ref<Car>& car : LoadScene::Instance->cars)
    if (OffRoad(car)) found.push_back(car.get());
  return found;
}

void TipManager::ShowHand(Car* car) {
  if (UITip* hand = uiTip.get()) hand->Move(car, isRightOrUp);
}
