#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

class Car;

// Sits on a child of a car and is enabled when the drive begins: it turns the car at every
// road segment and counts it out at the exit.
class CarTrigger : public engine::Component {
 public:
  ENGINE_COMPONENT(CarTrigger)

  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // Counts the car out half a second after it reached the exit; the last car wins the level.
  engine::Routine CarWin(engine::Collider& other);
  // Opens the win screen (or the treasure screen) after a pause.
  engine::Routine ShowWinPage();

  // The car this trigger belongs to (its nearest ancestor with a Car).
  Car* OwnerCar() const;

 private:
  // Records the win in the saved progress and opens the next screen.
  void WinLevel();
  // A segment the car is really driving into: the one it stands in or the next in driving
  // order. While it turns on the corner next to the exit its box brushes the exit, which
  // must not count it out before it has driven round.
  bool IsOnTheWay(int roadIndex) const;

  // The furthest segment the car has driven into.
  int reachedRoad_ = -1;
  bool countingOut_ = false;
};
