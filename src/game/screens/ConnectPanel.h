#pragma once

#include "game/screens/LoggedPanel.h"

// A panel a scene may place itself (no panel type); its one action asks for confirmation
// through the scene's AlertPanel.
class ConnectPanel : public LoggedPanel {
 public:
  ENGINE_COMPONENT(ConnectPanel)

  void ResetPasswordButtonOnClick();
  void SwitchToHomwPanel() {}
};
