#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

class Car;

// The hint hand on the in-level screen: it stands over the suggested car and slides again and
// again the way that car should be flicked.
class UITip : public engine::Component {
 public:
  ENGINE_COMPONENT(UITip)

  // Puts the hand over car and starts its loop towards +x or +z (isRightOrUp) or the other
  // way. Without a car the hand keeps whatever it showed.
  void Move(Car* car, bool isRightOrUp);
  // The teaching hand of a new player's first level: from the car, a long stroke the way the
  // car is to be flicked, along the car's axis as the camera draws it, again and again. The
  // small loop of Move reads as a tap, and a tap does not launch a car.
  void Swipe(Car* car, bool isRightOrUp);
  // Hides the hand once every car of the lot is on the road: nothing is left to hint.
  void CheckCar();
  // While the pedestrian stands in the way the hand shows, the hand fades: wait for her.
  void Update() override;

  static constexpr float kWaitAlpha = 0.3f;

  // The hand's loop, restarted from the car's place each time.
  engine::Tween tween;
  // The hinted car on screen, in pixels.
  engine::Vec2 screenpos{0.0f};

 private:
  // Puts the hand over the car and loops it by `stroke` (canvas units) over `seconds`.
  void Loop(Car& car, engine::Vec2 stroke, float seconds, engine::Ease ease);
  bool PedestrianInTheWay() const;

  // The car the hand shows and the way it shows.
  engine::Ref<Car> car_;
  bool isRightOrUp_ = false;
};
