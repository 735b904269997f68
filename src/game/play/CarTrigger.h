#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

class Car;
class Road;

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
  // A segment the car is really driving into: one at or past the furthest it reached, and the
  // exit only from the last stretch. While it turns on the corner next to the exit its box
  // brushes the exit, which must not count it out before it has driven round.
  bool IsOnTheWay(const Road& road) const;
  // The segment before the exit.
  static constexpr int kLastStretch = 7;

  // The furthest segment the car has driven into.
  int reachedRoad_ = -1;
  bool countingOut_ = false;
};
