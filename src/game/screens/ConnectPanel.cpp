#include "game/screens/ConnectPanel.h"

#include "engine/scene/Ref.h"
#include "game/screens/AlertPanel.h"
#include "game/ui/UiText.h"

void ConnectPanel::ResetPasswordButtonOnClick() {
  // Without a dialog in the scene there is nothing to ask with.
  if (!AlertPanel::Instance) return;
  engine::Ref<ConnectPanel> self(this);
  AlertPanel::Instance->ShowAlert(
      [self] {
        if (self) self->SwitchToHomwPanel();
      },
      UiText::Get(scene(), "alert.passwordChanged"));
}
