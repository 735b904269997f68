#pragma once

#include "game/screens/LoggedPanel.h"

// A panel a scene may place itself (no panel type); its one action asks for confirmation
// through the scene's AlertPanel.
class HomePanel : public LoggedPanel {
 public:
  ENGINE_COMPONENT(HomePanel)

  void SignOutButtonOnClick();
  void SwitchToWelcomePanel() {}
};
