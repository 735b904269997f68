#include "game/screens/HomePanel.h"

#include "engine/scene/Ref.h"
#include "game/screens/AlertPanel.h"
#include "game/ui/UiText.h"

void HomePanel::SignOutButtonOnClick() {
  // Without a dialog in the scene there is nothing to ask with.
  if (!AlertPanel::Instance) return;
  engine::Ref<HomePanel> self(this);
  AlertPanel::Instance->ShowAlert(
      [self] {
        if (self) self->SwitchToWelcomePanel();
      },
      UiText::Get(scene(), "alert.logout"));
}
