#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;

// An on/off control: a click flips it. Its graphic (a check mark) is shown exactly while it
// is on. SetIsOn tells the listeners of a change; writing isOn directly does not, and the
// graphic catches up with it at the end of the frame.
class Toggle : public Selectable {
 public:
  ENGINE_COMPONENT(Toggle)
  void DeclareFields(FieldSet& fields) override;
  void OnEnable() override;
  void LateUpdate() override;

  bool isOn = false;
  Ref<Graphic> graphic;
  UiEvent<bool> onValueChanged;

  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

 protected:
  void OnClick() override { SetIsOn(!isOn); }

 private:
  void ShowGraphic();
};

}  // namespace engine
