#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/physics/RaycastHit.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/play/CarState.h"

namespace engine {
class Animation;
class GameObject;
class ParticleSystem;
}  // namespace engine

// One movable car of the lot. A flick launches a fixed-length slide along the car's axis; a
// contact with another car or a prop backs it off in small steps; a road segment stops it
// and hands it to the road manager, which drives it out.
class Car : public engine::Component {
 public:
  ENGINE_COMPONENT(Car)
  void DeclareFields(engine::FieldSet& fields) override;

  void Awake() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

  // Starts a slide from the current position to target; setSpeed 0 derives the rate from
  // secondMove, so a launch of secondMove units takes one second.
  void SetNewMove(const engine::Vec3& target, float setSpeed);
  // Casts the four measuring rays and updates the free distances and the hint candidate.
  void GetDistance();
  // The first car among one ray's hits, in the order the query reported them, when it is
  // off the road and lies across this car's axis; otherwise null.
  Car* GetCarFromArray(const std::vector<engine::RaycastHit>& hits) const;
  // Replaces the skin model under the body holder with the selected skin for this length.
  void UpdateCar();
  // Undoes a pedestrian accident: the body comes back and the car returns to its rest place.
  void ReSetCar();
  // Started by the road segment: honks if the car is still held back shortly after.
  engine::Routine CheckIfInRoad();
  // Reactions to a contact; direction points from the hit car towards the hitter.
  // The hit car tilts about the impact and its driver pulls a face; ignored while the tilt
  // of an earlier hit plays.
  void BeHit(const engine::Vec3& direction);
  // The car that ran into something jolts, throws up smoke at its front or back and honks;
  // ignored while its jolt plays and after a pedestrian accident.
  void HitOther(const engine::Vec3& direction);
  // The hint's second search: for every car across this car's way that its last measurement
  // found, whether that car can slide clear of this car's lane.
  void CheckTipCar();
  // Suggests blocker to the hint when it can slide far enough along its axis to clear this
  // car's lane, the way down (-x or -z) before the way up.
  void CheckOtherTipCar(Car& blocker);

  // The body holder (first child), under which the skin model sits and which tilts.
  engine::GameObject* Body() const;

  static inline engine::Ref<Car> nowSelectCar;

  engine::Ref<engine::Animation> animationSelf;
  engine::Vec3 downPos{0.0f};
  engine::Vec3 oldPos{0.0f};
  bool isDrag = false;
  float speed = 1.0f;
  engine::Vec3 startPos{0.0f};
  engine::Vec3 endPos{0.0f};
  float moveTime = 0.0f;
  std::vector<engine::RaycastHit> hitsOne;
  std::vector<engine::RaycastHit> hitsTwo;
  std::vector<engine::RaycastHit> hitsThree;
  std::vector<engine::RaycastHit> hitsFour;
  bool isPass = false;
  bool isInRoad = false;
  float secondMove = 15.0f;
  CarState carState = CarState::X;
  int carLenth = 2;
  bool canMove = false;
  float roadProgress = 0.0f;
  bool moveInRoad = false;
  std::vector<engine::Vec3> roadPosList;
  // The segment through which the car joined the road (set on enrolment), -1 before.
  int joinedRoadIndex = -1;
  float moveDistanceUpOrRight = 0.0f;
  float moveDistanceDownOrLeft = 0.0f;
  std::vector<std::string> One;
  std::vector<std::string> Two;
  std::vector<std::string> Three;
  std::vector<std::string> Four;
  bool ifPlayAnimation = true;
  engine::Tween hitTwee;

 private:
  // Where one unit along the car's positive axis shows on screen, from the car's position.
  engine::Vec2 AxisOnScreen();
  void AdvanceSlide(float deltaTime);
  void AdvanceRoadCountdown(float deltaTime);
  // The contact rule, run on every physics step of an overlap.
  void HandleContact(engine::Collider& other);
  // One back-off step against the way the car came from its rest place.
  engine::Vec3 BackOffStep() const;
  // Shows the press guide, with each end marked free or blocked.
  void ShowGuide();
  // Casts the two measuring rays of one direction (sign +1 or -1 along the axis).
  void CastAlong(float sign, std::vector<engine::RaycastHit>& first,
                 std::vector<engine::RaycastHit>& second);
  // Whether a car or a prop stands right against this end (sign as above), so that a flick
  // that way goes nowhere.
  bool IsEndBlocked(float sign);
  // Casts the two rays of one direction (sign +1 or -1 along the axis). True when the way
  // is free; otherwise freeDistance takes the room to the nearest obstacle, if any.
  bool MeasureDirection(float sign, std::vector<engine::RaycastHit>& first,
                        std::vector<engine::RaycastHit>& second,
                        std::vector<std::string>& firstNames, std::vector<std::string>& secondNames,
                        float& freeDistance);
  void OfferAsTip(bool isRightOrUp);
  // The smoke at the end of the car that struck the other object. The second child sits at
  // the model's front, the third at its back, and a Z car stands turned so that its front
  // faces -z.
  engine::ParticleSystem* ImpactEffect(const engine::Vec3& direction) const;

  // Whether the press in progress (or the last one) launched the car.
  bool launchedThisPress_ = false;
};
