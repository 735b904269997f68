#include "game/play/CarTrigger.h"

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "game/bridge/AdControl.h"
#include "game/core/GameManager.h"
#include "game/level/LoadScene.h"
#include "game/play/Car.h"
#include "game/play/PlayServices.h"
#include "game/play/Road.h"
#include "game/play/TipManager.h"

namespace {

constexpr float kTurnSeconds = 0.3f;
constexpr float kCountOutDelay = 0.5f;
constexpr float kWinPageDelay = 2.0f;
constexpr int kKeysForTreasure = 3;
constexpr int kSkinRewardEvery = 5;

void PlayEveryEffectBelow(engine::GameObject& root) {
  for (auto* effect : root.GetComponentsInChildren<engine::ParticleSystem>(true)) effect->Play();
}

bool EveryCarPassed() {
  if (!LoadScene::Instance) return false;
  const auto& cars = LoadScene::Instance->cars;
  for (const auto& car : cars)
    if (!car || !car->isPass) return false;
  return !cars.empty();
}

}  // namespace

Car* CarTrigger::OwnerCar() const {
  return gameObject().GetComponentInParent<Car>();
}

void CarTrigger::OnEnable() {
  Car* car = OwnerCar();
  reachedRoad_ = car ? car->joinedRoadIndex : -1;
}

bool CarTrigger::IsOnTheWay(const Road& road) const {
  if (reachedRoad_ < 0) return true;
  // The exit counts only after the last stretch (or for a car that joined at the exit), so a
  // car turning on the corner beside it is not counted out early.
  if (road.isOver) return reachedRoad_ >= kLastStretch || road.roadIndex == reachedRoad_;
  // Any segment further on counts: a turning car's box may reach past the next segment, and a
  // segment it is already inside when it gets there never reports an entry again.
  return road.roadIndex >= reachedRoad_;
}

void CarTrigger::OnTriggerEnter(engine::Collider& other) {
  Car* car = OwnerCar();
  if (!car || !car->moveInRoad || !other.gameObject().CompareTag("Road")) return;
  Road* road = other.gameObject().GetComponent<Road>();
  if (!road || !IsOnTheWay(*road)) return;
  reachedRoad_ = road->roadIndex;
  // A car drives through the exit once; it is counted out once.
  if (road->isOver && !countingOut_) {
    countingOut_ = true;
    StartRoutine(CarWin(other));
  }
  engine::DoRotate(car->transform(), road->eulerAngles, kTurnSeconds);
}

engine::Routine CarTrigger::CarWin(engine::Collider& other) {
  engine::Ref<engine::GameObject> exit(&other.gameObject());
  if (TipManager::Instance) TipManager::Instance->isTipOver(false);
  PlayServices::PlaySound(SoundType::CarOver);
  co_await engine::WaitForSeconds{kCountOutDelay};
  Car* car = OwnerCar();
  if (!car) co_return;
  if (engine::GameObject* segment = exit.get())
    if (auto* effect = segment->GetComponentInChildren<engine::ParticleSystem>(true))
      effect->Play();
  PlayServices::ShowExpression(true, *car);
  car->isPass = true;
  // Each car's routine counts; only the one that finds every car out records the win.
  if (EveryCarPassed()) WinLevel();
}

void CarTrigger::WinLevel() {
  if (!GameManager::Instance) return;
  PlayData& data = GameManager::Instance->data;
  AdControl::SendUMengMsg("Level_out", std::to_string(data.Level()));
  PlayServices::PlaySound(SoundType::Confetti);
  if (engine::Camera* camera = scene().MainCamera()) PlayEveryEffectBelow(camera->gameObject());
  data.Key(data.Key() + 1);
  data.Level(data.Level() + 1);
  // Without its skin reward screen the level still ends on the win screen.
  if (data.Level() % kSkinRewardEvery != 0 || !PlayServices::Push(UIPanelType::SKIN_PAGE))
    StartRoutine(ShowWinPage());
}

engine::Routine CarTrigger::ShowWinPage() {
  co_await engine::WaitForSeconds{kWinPageDelay};
  PlayServices::PlaySound(SoundType::Win);
  if (!GameManager::Instance) co_return;
  bool treasure = GameManager::Instance->data.Key() >= kKeysForTreasure;
  // Without the chests' screen the keys stay for the next win.
  if (!treasure || !PlayServices::Push(UIPanelType::TREASURE_PAGE)) PlayServices::ShowWinPage();
}
