#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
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
  // Hides the hand once every car of the lot is on the road: nothing is left to hint.
  void CheckCar();

  // The hand's loop, restarted from the car's place each time.
  engine::Tween tween;
  // The hinted car on screen, in pixels.
  engine::Vec2 screenpos{0.0f};
};
