#include "PlayScene.h"

#include "engine/anim/Animation.h"
#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/level/LoadScene.h"
#include "game/play/Car.h"
#include "game/play/CarTrigger.h"
#include "game/play/Road.h"
#include "game/play/RoadManager.h"
#include "game/play/TipManager.h"
#include "game/play/Woman.h"
#include "game/ui/UIManager.h"

namespace {

// Scenes are torn down without their components' destroy hooks, so the services of an
// earlier test's scene may still be named; this scene has none of them unless it adds them.
void ForgetServices() {
  GameManager::Instance = nullptr;
  AudioManager::Instance = nullptr;
  UIManager::Instance = nullptr;
  LoadScene::Instance = nullptr;
  RoadManager::Instance = nullptr;
  TipManager::Instance = nullptr;
  Car::nowSelectCar.reset();
}

struct RingSegment {
  engine::Vec3 position;
  engine::Vec3 size;
  float heading;
};
const RingSegment kRing[RoadManager::kRoadCount] = {
    {{-1.5f, 0, 6.5f}, {3, 1, 3}, -180},  // corner at the west end of the top side
    {{1.5f, 0, 6.5f}, {3, 1, 3}, -180},   // top side
    {{4.5f, 0, 6.5f}, {3, 1, 3}, -90},    // north-east corner
    {{4.5f, 0, 0}, {3, 1, 10}, -90},      // east side
    {{4.5f, 0, -6.5f}, {3, 1, 3}, 0},     // south-east corner
    {{0, 0, -6.5f}, {6, 1, 3}, 0},        // bottom side
    {{-4.5f, 0, -6.5f}, {3, 1, 3}, 90},   // south-west corner
    {{-4.5f, 0, 0}, {3, 1, 10}, 90},      // west side
    {{-4.5f, 0, 6.5f}, {3, 1, 3}, 90},    // exit
};

engine::BoxCollider& AddBox(engine::GameObject& object, engine::Vec3 size, bool trigger) {
  auto* box = object.AddComponent<engine::BoxCollider>();
  box->size = size;
  box->isTrigger = trigger;
  return *box;
}

}  // namespace

PlayScene::PlayScene() : scene_(std::make_unique<engine::Scene>()) {
  ForgetServices();
}

PlayScene::~PlayScene() {
  scene_.reset();
  ForgetServices();
}

void PlayScene::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) scene_->Frame(kFrame);
}

void PlayScene::RunSeconds(float seconds) {
  RunFrames(static_cast<int>(seconds / kFrame + 0.5f));
}

bool PlayScene::RunUntil(const std::function<bool()>& condition, float maxSeconds) {
  for (float t = 0.0f; t < maxSeconds; t += kFrame) {
    RunFrames(1);
    if (condition()) return true;
  }
  return false;
}

RoadManager& PlayScene::MakeRoadManager() {
  return *scene_->CreateObject("RoadManager").AddComponent<RoadManager>();
}

TipManager& PlayScene::MakeTipManager() {
  return *scene_->CreateObject("TipManager").AddComponent<TipManager>();
}

Car& PlayScene::MakeCar(const std::string& name, engine::Vec3 position, CarState state,
                        int length) {
  auto object = scene_->CreateDetached(name);
  object->SetTag("Car");
  object->transform().SetLocalPosition(position);
  object->transform().SetLocalEulerAngles({0.0f, state == CarState::Z ? 90.0f : 0.0f, 0.0f});
  AddBox(*object, {length - 0.1f, 1.0f, 1.6f}, true);
  object->AddComponent<engine::Rigidbody>();
  Car* car = object->AddComponent<Car>();
  car->carLenth = length;

  auto body = scene_->CreateDetached("Body");
  AddBox(*body, {length - 0.1f, 1.0f, 1.6f}, true).SetEnabled(false);
  body->AddComponent<CarTrigger>()->SetEnabled(false);
  body->AddComponent<engine::Animation>();
  engine::GameObject& bodyRef = scene_->Adopt(std::move(body), nullptr);
  engine::GameObject& placed = scene_->Adopt(std::move(object), nullptr);
  bodyRef.SetParent(&placed, false);
  scene_->CreateObject("FxFront", &placed);
  scene_->CreateObject("FxBack", &placed);
  // The body joined after the car woke, so the car has not found its player yet.
  car->animationSelf = bodyRef.GetComponent<engine::Animation>();
  car->carState = state;
  car->oldPos = position;
  return *car;
}

engine::GameObject& PlayScene::MakeBox(const std::string& name, const std::string& tag,
                                       engine::Vec3 position, engine::Vec3 size) {
  engine::GameObject& object = scene_->CreateObject(name);
  object.SetTag(tag);
  object.transform().SetPosition(position);
  AddBox(object, size, true);
  return object;
}

Road& PlayScene::MakeRoad(int index, engine::Vec3 position, engine::Vec3 size, float heading,
                          bool isOver) {
  engine::GameObject& object = MakeBox("Road" + std::to_string(index), "Road", position, size);
  Road* road = object.AddComponent<Road>();
  road->roadIndex = index;
  road->eulerAngles = {0.0f, heading, 0.0f};
  road->isOver = isOver;
  road->Init();
  return *road;
}

void PlayScene::MakeRing() {
  for (int i = 0; i < RoadManager::kRoadCount; ++i)
    MakeRoad(i, kRing[i].position, kRing[i].size, kRing[i].heading,
             i == RoadManager::kRoadCount - 1);
  RoadManager::Instance->GetLength();
}

Woman& PlayScene::MakeWoman(std::vector<engine::Vec3> posList) {
  auto object = scene_->CreateDetached("Woman");
  AddBox(*object, {0.8f, 2.0f, 0.8f}, true);
  Woman* woman = object->AddComponent<Woman>();
  woman->posList = std::move(posList);
  engine::GameObject& placed = scene_->Adopt(std::move(object), nullptr);
  scene_->CreateObject("Body", &placed);
  placed.transform().SetPosition(woman->posList.empty() ? engine::Vec3(0.0f) : woman->posList[0]);
  return *woman;
}
