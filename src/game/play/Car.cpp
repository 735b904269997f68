#include "game/play/Car.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/FieldSet.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/level/LoadScene.h"
#include "game/play/AxisGuide.h"
#include "game/play/FlickDirection.h"
#include "game/play/PlayServices.h"
#include "game/play/TipManager.h"

namespace {

constexpr float kBackOffStep = 0.1f;
constexpr float kBackOffSpeed = 7.5f;
constexpr float kRayLateralOffset = 0.7f;
constexpr float kPassedProgress = -10.0f;
constexpr float kHonkDelay = 0.05f;
constexpr float kMinFlickPixels = 1.0f;
constexpr float kInstantSpeed = 1e6f;
// Less room than half a cell before the nearest car or prop, and that end is blocked.
constexpr float kLeastRoomToMove = 0.5f;
const char* const kReactionClip = "YSelf";
constexpr size_t kFrontEffectChild = 1;
constexpr size_t kBackEffectChild = 2;
// The tilt of a car that was run into: up to 10 degrees about the axis across the impact.
constexpr float kTiltDegreesPerUnit = 5.0f;
constexpr float kTiltSeconds = 0.2f;

// The screen movement of a gesture, in pixels.
engine::Vec2 FlickOf(const engine::PointerEvent& event, const engine::Vec3& downPos) {
  return event.position - engine::Vec2(downPos.x, downPos.y);
}

engine::Vec3 AxisDirection(CarState state) {
  return state == CarState::X ? engine::Vec3(1, 0, 0) : engine::Vec3(0, 0, 1);
}

// Where one ray's hits put the nearest obstacle that is not a road segment.
void CollectObstacleDistances(const std::vector<engine::RaycastHit>& hits,
                              std::vector<float>& distances) {
  for (const engine::RaycastHit& hit : hits) {
    engine::Collider* collider = hit.collider.get();
    if (collider && !collider->gameObject().CompareTag("Road")) distances.push_back(hit.distance);
  }
}

std::string FormatNumber(float value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

// How far a car standing across a lane must slide down (-x or -z) or up to leave it.
struct ClearingRoom {
  float down;
  float up;
};

ClearingRoom RoomToClear(const engine::Vec3& lane, const Car& blocker) {
  const engine::Vec3 at = blocker.transform().Position();
  const float half = static_cast<float>(blocker.carLenth / 2);
  if (blocker.carState == CarState::Z) {
    // The lane runs along x; the blocker gets its body off it along z.
    const float offset = at.z - lane.z;
    return {offset + half + 1.0f, -offset + half + 1.0f};
  }
  const float apart = std::abs(at.x - lane.x);
  const float farSide = apart + half + 1.0f;
  const float nearSide = static_cast<float>(blocker.carLenth) - apart;
  return at.x >= lane.x ? ClearingRoom{farSide, nearSide} : ClearingRoom{nearSide, farSide};
}

void RecordNames(const std::vector<engine::RaycastHit>& hits, std::vector<std::string>& names) {
  for (const engine::RaycastHit& hit : hits)
    if (engine::Collider* collider = hit.collider.get())
      names.push_back(collider->gameObject().name());
}

}  // namespace

void Car::DeclareFields(engine::FieldSet& fields) {
  fields.Add("secondMove", secondMove);
  fields.Add("carState", carState);
  fields.Add("carLenth", carLenth);
  fields.Add("ifPlayAnimation", ifPlayAnimation);
}

void Car::Awake() {
  animationSelf = gameObject().GetComponentInChildren<engine::Animation>(true);
  // A turn of a multiple of 180 degrees keeps the model's length along world x. The angle
  // comes back from a quaternion, so allow it a little noise.
  float y = transform().EulerAngles().y;
  carState = std::abs(std::remainder(y, 180.0f)) < 0.01f ? CarState::X : CarState::Z;
}

engine::GameObject* Car::Body() const {
  return gameObject().Child(0);
}

// ---------------------------------------------------------------------------------------
// Touch

void Car::OnPointerDown(const engine::PointerEvent& event) {
  if (isInRoad || canMove || !PlayServices::IsHomePageOnTop()) return;
  oldPos = transform().Position();
  nowSelectCar = this;
  isDrag = true;
  launchedThisPress_ = false;
  downPos = engine::Vec3(event.position, 0.0f);
  ShowGuide();
}

void Car::ShowGuide() {
  AxisGuide* guide = gameObject().GetComponentInChildren<AxisGuide>();
  if (!guide) return;
  // The guide's front is its own +x, which the car's turn may point either way along the axis.
  const engine::Vec3 front = guide->transform().Rotation() * engine::Vec3(1, 0, 0);
  const float frontSign = glm::dot(front, AxisDirection(carState)) >= 0.0f ? 1.0f : -1.0f;
  guide->Show(IsEndBlocked(frontSign), IsEndBlocked(-frontSign));
}

engine::Vec2 Car::AxisOnScreen() {
  const engine::Vec3 at = transform().Position();
  return PlayServices::ScreenPointOf(scene(), at + AxisDirection(carState)) -
         PlayServices::ScreenPointOf(scene(), at);
}

void Car::OnDrag(const engine::PointerEvent& event) {
  // A screen that came on top while the car was held takes the rest of the gesture.
  if (!PlayServices::IsHomePageOnTop()) isDrag = false;
  engine::Vec2 flick = FlickOf(event, downPos);
  if (glm::length(flick) <= kMinFlickPixels || !isDrag) return;
  isDrag = false;
  launchedThisPress_ = true;
  const float sign = static_cast<float>(FlickDirection::Of(flick, AxisOnScreen(), carState));
  SetNewMove(transform().Position() + AxisDirection(carState) * (sign * secondMove), 0.0f);
}

void Car::OnPointerUp(const engine::PointerEvent& event) {
  // The guide goes whatever screen is on top, so it never stays behind a dialog.
  if (AxisGuide* guide = gameObject().GetComponentInChildren<AxisGuide>()) guide->Hide();
  isDrag = false;
  if (!PlayServices::IsHomePageOnTop()) return;
  GetDistance();
  // A press that never became a flick (a tap, a wobble) moved nothing and makes no sound.
  if (!launchedThisPress_) return;
  float along = FlickDirection::Along(FlickOf(event, downPos), AxisOnScreen(), carState);
  bool forwardClear = hitsOne.size() == 1 && hitsTwo.size() == 1;
  bool backwardClear = hitsThree.size() == 1 && hitsFour.size() == 1;
  // A flick towards the only thing ahead (the road) drifts out of the lot.
  if (forwardClear) {
    if (along > 0.0f) PlayServices::PlaySound(SoundType::CarDrift);
  } else if (backwardClear && along < 0.0f) {
    PlayServices::PlaySound(SoundType::CarDrift);
  }
}

// ---------------------------------------------------------------------------------------
// Slide

void Car::SetNewMove(const engine::Vec3& target, float setSpeed) {
  moveTime = 0.0f;
  canMove = true;
  startPos = transform().Position();
  endPos = target;
  if (setSpeed != 0.0f) {
    speed = setSpeed;
    return;
  }
  float distance = glm::distance(startPos, endPos);
  // A slide of no length is over at its first frame rather than dividing by zero.
  speed = distance > 0.0f ? secondMove / distance : kInstantSpeed;
}

void Car::AdvanceSlide(float deltaTime) {
  if (!canMove) return;
  moveTime += deltaTime * speed;
  // Written as start + offset so a coordinate the slide does not change stays exactly as it
  // was: the back-off rule tests the cross-axis difference against exactly zero.
  transform().SetPosition(startPos + (endPos - startPos) * std::min(moveTime, 1.0f));
  if (moveTime < 1.0f) return;
  canMove = false;
  if (ifPlayAnimation) oldPos = transform().Position();
}

void Car::AdvanceRoadCountdown(float deltaTime) {
  if (isInRoad && moveInRoad && !isPass)
    roadProgress -= deltaTime;
  else if (isPass)
    roadProgress = kPassedProgress;
}

void Car::Update() {
  float deltaTime = scene().time().deltaTime;
  AdvanceSlide(deltaTime);
  AdvanceRoadCountdown(deltaTime);
}

// ---------------------------------------------------------------------------------------
// Contacts

void Car::OnTriggerEnter(engine::Collider& other) {
  HandleContact(other);
}

void Car::OnTriggerStay(engine::Collider& other) {
  HandleContact(other);
}

engine::Vec3 Car::BackOffStep() const {
  engine::Vec3 d = transform().Position() - oldPos;
  if (d.x > 0.0f) return {kBackOffStep, 0, 0};
  if (d.x < 0.0f) return {-kBackOffStep, 0, 0};
  if (d.z > 0.0f) return {0, 0, kBackOffStep};
  if (d.z < 0.0f) return {0, 0, -kBackOffStep};
  return engine::Vec3(0.0f);
}

void Car::HandleContact(engine::Collider& other) {
  engine::GameObject& otherObject = other.gameObject();
  if (isInRoad || !(otherObject.CompareTag("Car") || otherObject.CompareTag("Prop"))) return;
  if (LoadScene::Instance) LoadScene::Instance->isSteady = false;
  canMove = false;
  engine::Vec3 position = transform().Position();
  // Walk back against the way the car came, one short step per physics step, until the
  // overlap ends; the last step finishes and the car rests there.
  SetNewMove(position - BackOffStep(), kBackOffSpeed);
  // A car standing at its rest place was run into: it does not react itself.
  if (engine::ApproxEqual(position, oldPos)) return;
  engine::Vec3 direction = position - otherObject.transform().Position();
  if (Car* hit = otherObject.GetComponent<Car>()) hit->BeHit(direction);
  HitOther(direction);
}

void Car::HitOther(const engine::Vec3& direction) {
  engine::Animation* animation = animationSelf.get();
  // One jolt at a time: the contact repeats on every physics step of the overlap.
  if (!ifPlayAnimation || (animation && animation->IsPlaying())) return;
  if (TipManager::Instance) TipManager::Instance->isTipOver(false);
  PlayServices::PlaySound(SoundType::CarHit);
  if (engine::ParticleSystem* effect = ImpactEffect(direction)) effect->Play();
  if (animation) animation->Play(kReactionClip);
}

engine::ParticleSystem* Car::ImpactEffect(const engine::Vec3& direction) const {
  bool back = carState == CarState::Z ? direction.z < 0.0f : direction.x > 0.0f;
  engine::GameObject* holder = gameObject().Child(back ? kBackEffectChild : kFrontEffectChild);
  return holder ? holder->GetComponentInChildren<engine::ParticleSystem>(true) : nullptr;
}

void Car::BeHit(const engine::Vec3& direction) {
  if (hitTwee.IsPlaying()) return;
  engine::GameObject* body = Body();
  float length = glm::length(direction);
  // Cars standing on the same spot give no impact to tilt about.
  if (!body || !(length > 0.0f)) return;
  engine::Vec3 n = direction / length;
  engine::Vec3 axis(-2.0f * n.z, 0.0f, 2.0f * n.x);
  PlayServices::ShowExpression(false, *this);
  hitTwee = engine::DoLocalRotate(body->transform(), axis * kTiltDegreesPerUnit, kTiltSeconds)
                .SetLoops(2, engine::LoopType::Yoyo);
}

// ---------------------------------------------------------------------------------------
// Measurement

void Car::CastAlong(float sign, std::vector<engine::RaycastHit>& first,
                    std::vector<engine::RaycastHit>& second) {
  auto& physics = scene().System<engine::Physics>();
  engine::Vec3 position = transform().Position();
  engine::Vec3 direction = AxisDirection(carState) * sign;
  engine::Vec3 lateral = carState == CarState::X ? engine::Vec3(0, 0, kRayLateralOffset)
                                                 : engine::Vec3(kRayLateralOffset, 0, 0);
  physics.RaycastAll({position + lateral, direction}, engine::Physics::kUnlimited, first);
  physics.RaycastAll({position - lateral, direction}, engine::Physics::kUnlimited, second);
}

bool Car::IsEndBlocked(float sign) {
  std::vector<engine::RaycastHit> first, second;
  CastAlong(sign, first, second);
  float nearest = std::numeric_limits<float>::infinity();
  for (const auto* hits : {&first, &second})
    for (const engine::RaycastHit& hit : *hits)
      if (engine::Collider* collider = hit.collider.get();
          collider &&
          (collider->gameObject().CompareTag("Car") || collider->gameObject().CompareTag("Prop")))
        nearest = std::min(nearest, hit.distance);
  return nearest - static_cast<float>(carLenth) / 2.0f < kLeastRoomToMove;
}

bool Car::MeasureDirection(float sign, std::vector<engine::RaycastHit>& first,
                           std::vector<engine::RaycastHit>& second,
                           std::vector<std::string>& firstNames,
                           std::vector<std::string>& secondNames, float& freeDistance) {
  CastAlong(sign, first, second);
  RecordNames(first, firstNames);
  RecordNames(second, secondNames);
  // Nothing but the road ahead: the way out is free. Its distance is not worth keeping.
  if (first.size() <= 1 && second.size() <= 1) return true;
  std::vector<float> distances;
  CollectObstacleDistances(first, distances);
  CollectObstacleDistances(second, distances);
  if (!distances.empty())
    freeDistance =
        *std::min_element(distances.begin(), distances.end()) - static_cast<float>(carLenth / 2);
  return false;
}

void Car::GetDistance() {
  One.clear();
  Two.clear();
  Three.clear();
  Four.clear();
  bool upFree = MeasureDirection(1.0f, hitsOne, hitsTwo, One, Two, moveDistanceUpOrRight);
  if (upFree) OfferAsTip(true);
  bool downFree = MeasureDirection(-1.0f, hitsThree, hitsFour, Three, Four, moveDistanceDownOrLeft);
  if (downFree) OfferAsTip(false);
}

void Car::OfferAsTip(bool isRightOrUp) {
  if (!TipManager::Instance) return;
  TipManager::Instance->isRightOrUp = isRightOrUp;
  TipManager::Instance->tipCar = this;
}

Car* Car::GetCarFromArray(const std::vector<engine::RaycastHit>& hits) const {
  for (const engine::RaycastHit& hit : hits) {
    engine::Collider* collider = hit.collider.get();
    Car* car = collider ? collider->gameObject().GetComponent<Car>() : nullptr;
    if (!car) continue;
    return !car->isInRoad && car->carState != carState ? car : nullptr;
  }
  return nullptr;
}

void Car::CheckTipCar() {
  for (const auto* hits : {&hitsOne, &hitsTwo, &hitsThree, &hitsFour})
    if (Car* blocker = GetCarFromArray(*hits)) CheckOtherTipCar(*blocker);
}

void Car::CheckOtherTipCar(Car& blocker) {
  if (!TipManager::Instance) return;
  const ClearingRoom needed = RoomToClear(transform().Position(), blocker);
  TipManager& tips = *TipManager::Instance;
  if (blocker.moveDistanceDownOrLeft > needed.down) {
    tips.tipMoveCar = &blocker;
    tips.isRightOrUp = false;
  } else if (blocker.moveDistanceUpOrRight > needed.up) {
    if (blocker.carState == CarState::Z) engine::Log::Info(FormatNumber(needed.up));
    tips.tipMoveCar = &blocker;
    tips.isRightOrUp = true;
  }
}

// ---------------------------------------------------------------------------------------
// Road, skin and revival

engine::Routine Car::CheckIfInRoad() {
  engine::Ref<Car> self(this);
  co_await engine::WaitForSeconds{kHonkDelay};
  if (!self || self->moveInRoad) co_return;
  // Held back to keep its distance: the driver is not pleased.
  PlayServices::PlaySound(SoundType::CarHorn);
  PlayServices::ShowExpression(false, *self);
  if (engine::Animation* animation = self->animationSelf.get()) animation->Play(kReactionClip);
}

void Car::UpdateCar() {
  engine::GameObject* body = Body();
  if (!body) return;
  // A model replaced earlier in this frame is still listed until the frame ends.
  for (const auto& child : body->Children()) {
    if (child->IsDestroyed()) continue;
    scene().Destroy(*child);
    break;
  }
  int skin = GameManager::Instance ? GameManager::Instance->data.NowCar() : 0;
  std::string path = "Car/" + std::to_string(skin + 1) + "/" + std::to_string(carLenth) + "x2";
  if (auto model = scene().System<engine::Resources>().LoadTemplate(path)) {
    if (engine::GameObject* instance = model->Instantiate(scene(), body))
      instance->transform().SetLocalPosition(engine::Vec3(0.0f));
  }
  oldPos = transform().Position();
}

void Car::ReSetCar() {
  if (engine::GameObject* body = Body()) {
    // The throw of an accident may still be under way.
    engine::Tweens::KillTarget(*body);
    body->transform().SetLocalPosition(engine::Vec3(0.0f));
    body->transform().SetLocalEulerAngles(engine::Vec3(0.0f));
  }
  ifPlayAnimation = true;
  if (!isInRoad) {
    canMove = false;
    transform().SetPosition(oldPos);
  }
}
