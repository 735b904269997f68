#pragma once

#include <optional>
#include <string>

#include "engine/base/Math.h"
#include "game/bot/FlickGesture.h"
#include "game/bot/PointerScript.h"

namespace engine {
class Scene;
struct InputState;
}  // namespace engine

class Car;

// Flicks a car the way a player does: presses it where it shows on screen and moves the
// pointer along the car's axis as the screen draws it, then lets go, one frame per step.
class FlickDriver {
 public:
  // Queues the gesture that flicks `car` along its axis (sign +1: towards +x or +z). False,
  // with the reason, when no point of the car on screen takes a press, or the screen shows
  // its axis end-on.
  bool Start(engine::Scene& scene, const Car& car, int sign, std::string& why);
  void Step(engine::InputState& input) { pointer_.Step(input); }
  bool Busy() const { return !pointer_.Done(); }

  // The press and the drag that flick `car` along its axis, without queuing them; nothing, with
  // the reason, where Start would refuse.
  static std::optional<FlickGesture> Gesture(engine::Scene& scene, const Car& car, int sign,
                                             std::string& why);
  // A screen point where a press reaches this car: on the screen, over no widget, and with
  // the car's own collider the nearest the camera's ray meets there.
  static std::optional<engine::Vec2> PressPoint(engine::Scene& scene, const Car& car);

 private:
  PointerScript pointer_;
};
