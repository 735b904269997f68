#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class Car;
class UITip;

// The hint: once bought it stays on for the level and is recomputed whenever the situation
// changes (a car reaches the road, bumps into something or leaves).
class TipManager : public engine::Component {
 public:
  ENGINE_COMPONENT(TipManager)

  static inline TipManager* Instance = nullptr;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  bool isTip() const { return istip; }
  // Switching the hint on drops the last result and computes a fresh one.
  void isTip(bool value);
  bool isTipOver() const { return istipOver; }
  // Marking the hint stale recomputes it while the hint is on.
  void isTipOver(bool value);

  // Computes and shows the hint: a car that can leave at once if there is one, else a car
  // standing across another's way that can slide far enough to clear it.
  void HandleCarTip();

  bool istip = false;
  bool istipOver = false;
  engine::Ref<Car> tipCar;
  bool isRightOrUp = false;
  engine::Ref<Car> tipMoveCar;
  engine::Ref<UITip> uiTip;

 private:
  // The cars of the lot that have not reached the road.
  static std::vector<Car*> CarsOffRoad();
  void ShowHand(Car* car);
};
