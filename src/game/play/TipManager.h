#pragma once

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

  // Computes and shows the hint.
  void HandleCarTip();

  bool istip = false;
  bool istipOver = false;
  engine::Ref<Car> tipCar;
  bool isRightOrUp = false;
  engine::Ref<Car> tipMoveCar;
  engine::Ref<UITip> uiTip;
};
