#include "game/play/Woman.h"

#include <cmath>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/FieldSet.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "game/bridge/AdControl.h"
#include "game/core/GameManager.h"
#include "game/play/Car.h"
#include "game/play/PlayServices.h"

namespace {

constexpr float kTurnSeconds = 0.3f;
constexpr float kLeanSeconds = 0.5f;
constexpr float kFollowSeconds = 0.5f;
const engine::Vec3 kLean{0.0f, 0.0f, 1.0f};
constexpr float kLookHeight = 3.0f;
// The throw of a car that ran into her.
constexpr float kThrowSeconds = 3.0f;
constexpr float kThrowDistance = 30.0f;
const engine::Vec3 kThrowLift{0.0f, 25.0f, 0.0f};
const engine::Vec3 kThrowSpin{0.0f, 0.0f, 900.0f};

// The heading of a step along d = from - to. The tests run in a fixed order and a later
// match wins, so a diagonal step takes the heading along x.
float StepHeading(const engine::Vec3& d, float current) {
  float heading = current;
  if (d.z > 0.0f) heading = 180.0f;
  if (d.z < 0.0f) heading = 0.0f;
  if (d.x < 0.0f) heading = 90.0f;
  if (d.x > 0.0f) heading = -90.0f;
  return heading;
}

float Sign(float value) {
  return value > 0.0f ? 1.0f : value < 0.0f ? -1.0f : 0.0f;
}

}  // namespace

void Woman::DeclareFields(engine::FieldSet& fields) {
  fields.Add("posList", posList);
}

engine::GameObject* Woman::Body() const {
  return gameObject().Child(0);
}

bool Woman::HasPath() const {
  return posList.size() >= 2;
}

void Woman::OnInit() {
  Move();
}

void Woman::Move() {
  // A single waypoint (or none) is no walk: she stands where she is.
  if (!HasPath()) return;
  lastIndex = nowIndex;
  int lastWaypoint = static_cast<int>(posList.size()) - 1;
  if (nowIndex >= lastWaypoint)
    isAddIndex = false;
  else if (nowIndex <= 0)
    isAddIndex = true;
  nowIndex += isAddIndex ? 1 : -1;

  engine::Vec3 d = posList[lastIndex] - posList[nowIndex];
  float heading = StepHeading(d, transform().EulerAngles().y);
  tweenThree = engine::DoRotate(transform(), {0.0f, heading, 0.0f}, kTurnSeconds);
  engine::GameObject* body = Body();
  if (body) tweenOne = engine::DoLocalMove(body->transform(), kLean, kLeanSeconds);
  engine::Ref<engine::GameObject> bodyRef(body);
  tweenTwo = engine::DoMove(transform(), posList[nowIndex], kFollowSeconds)
                 .SetDelay(kLeanSeconds)
                 .OnStart([bodyRef] {
                   if (engine::GameObject* b = bodyRef.get())
                     engine::DoLocalMove(b->transform(), engine::Vec3(0.0f), kFollowSeconds);
                 });
}

void Woman::Update() {
  if (!HasPath()) return;
  if (canMove) {
    moveTime += scene().time().deltaTime;
    if (moveTime > kStepSeconds) {
      moveTime = 0.0f;
      Move();
    }
  }
  LookAtNextWaypoint();
}

void Woman::LookAtNextWaypoint() {
  ray = engine::Ray{posList[nowIndex] + engine::Vec3(0.0f, kLookHeight, 0.0f), {0, -1, 0}};
  engine::RaycastHit hit;
  bool carThere = scene().System<engine::Physics>().Raycast(ray, hit) && hit.collider &&
                  hit.collider->gameObject().CompareTag("Car");
  if (!carThere) {
    canMove = true;
    return;
  }
  // Wait for the car to leave, then head for the same waypoint again.
  canMove = false;
  tweenTwo.Kill();
  nowIndex = lastIndex;
}

void Woman::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& object = other.gameObject();
  if (!object.CompareTag("Car")) return;
  Car* car = object.GetComponent<Car>();
  // A car that already ran into her stays where it stopped: it fails the level once.
  if (car && !car->ifPlayAnimation) return;
  tweenOne.Kill();
  tweenTwo.Kill();
  tweenThree.Kill();
  moveTime = 0.0f;
  PlayServices::PlaySound(SoundType::Fail);
  if (car) ThrowCar(*car);
  int level = GameManager::Instance ? GameManager::Instance->data.Level() : 0;
  AdControl::SendUMengMsg("level_fail", std::to_string(level));
  PlayServices::PlaySound(SoundType::Woman);
  PlayServices::Push(UIPanelType::LOSE_PAGE);
}

void Woman::FaceTowards(const engine::Vec3& point) {
  engine::Vec3 d = point - transform().Position();
  if (d.x == 0.0f && d.z == 0.0f) return;
  float heading = glm::degrees(std::atan2(d.x, d.z));
  transform().SetEulerAngles({0.0f, heading, 0.0f});
}

void Woman::ThrowCar(Car& car) {
  // Its reactions stop, and its rest place stays where it stood before this slide, so a
  // revival puts it back there.
  car.ifPlayAnimation = false;
  FaceTowards(car.transform().Position());
  if (auto* animation = gameObject().GetComponent<engine::Animation>()) animation->Play();
  engine::Vec3 d = transform().Position() - car.transform().Position();
  float across = car.carState == CarState::Z ? d.z : -d.x;
  engine::Vec3 throwDirection(Sign(across), 0.0f, 0.0f);
  car.canMove = false;
  if (engine::GameObject* body = car.Body()) {
    engine::DoLocalMove(body->transform(), throwDirection * kThrowDistance + kThrowLift,
                        kThrowSeconds);
    engine::DoLocalRotate(body->transform(), kThrowSpin, kThrowSeconds,
                          engine::RotateMode::FastBeyond360);
  }
}
