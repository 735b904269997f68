#pragma once

#include "game/screens/LoggedPanel.h"

// A panel a scene may place itself (no panel type); its one control does nothing.
class WelcomePanel : public LoggedPanel {
 public:
  ENGINE_COMPONENT(WelcomePanel)

  void ConnectButonOnClick() {}
};
