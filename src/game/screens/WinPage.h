#pragma once

#include "game/ui/BasePanel.h"

// The win screen (panel type WIN_PAGE). For now the page is an empty panel: it takes its place
// in the panel stack and logs its life cycle.
class WinPage : public BasePanel {
 public:
  ENGINE_COMPONENT(WinPage)

  void OnEnter() override;
  void OnResume() override;
  void OnExit() override;
};
