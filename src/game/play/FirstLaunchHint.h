#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class Car;
class UITip;

// A new player meets the first level with no word of what to do: on level 1 (the game's
// "Level/1" lot), while the
// in-level screen is on top and no car has been flicked yet, the hint hand shows over a car
// that can leave, moving the way it goes. The first flick puts it away for the level. It
// needs no video and leaves the bought hint's state as it was.
class FirstLaunchHint : public engine::Component {
 public:
  ENGINE_COMPONENT(FirstLaunchHint)
  void DeclareFields(engine::FieldSet& fields) override;

  void Update() override;

  // The hand of the in-level screen.
  engine::Ref<UITip> tip;

  bool showing() const { return showing_; }

 private:
  // Whether the hint belongs on screen now: level 1 of the game's own levels, the in-level
  // screen on top.
  bool Wanted() const;
  bool AnyCarMoved() const;
  // A car with a free way and that way, as the hint's first search finds them, without
  // leaving a trace in the hint's own state.
  static Car* FreeCar(bool& isRightOrUp);
  void Show();
  void Hide();

  engine::Ref<Car> level_;  // the first car of the level the hint is for
  bool flicked_ = false;
  bool showing_ = false;
};
