#include "engine/ui/Toggle.h"

#include "engine/scene/FieldSet.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::DeclareFields(FieldSet& fields) {
  Selectable::DeclareFields(fields);
  fields.Add("isOn", isOn);
  fields.Reference("graphic", graphic);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowGraphic();
}

void Toggle::LateUpdate() {
  ShowGraphic();
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn = on;
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (Graphic* mark = graphic.get()) mark->SetEnabled(isOn);
}

}  // namespace engine
