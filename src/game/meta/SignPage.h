#pragma once

#include "game/ui/BasePanel.h"

// The seven-day sign-in calendar with the settings (panel type SIGN_PAGE). For now the page is an
// empty panel: it takes its place in the panel stack and logs its life cycle.
class SignPage : public BasePanel {
 public:
  ENGINE_COMPONENT(SignPage)

  void OnEnter() override;
  void OnPause() override;
  void OnResume() override;
  void OnExit() override;
};
