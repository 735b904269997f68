#pragma once

#include "game/ui/BasePanel.h"

// The sign-in reward popup (panel type SIGN_PANEL). For now the page is an empty panel: it takes
// its place in the panel stack and logs its life cycle.
class SignPanle : public BasePanel {
 public:
  ENGINE_COMPONENT(SignPanle)

  void OnEnter() override;
  void OnPause() override;
  void OnResume() override;
  void OnExit() override;
};
