#pragma once

#include "game/ui/BasePanel.h"

// A panel that writes each step of its life cycle to the log after taking it.
class LoggedPanel : public BasePanel {
 public:
  void OnEnter() override;
  void OnPause() override;
  void OnResume() override;
  void OnExit() override;
};
