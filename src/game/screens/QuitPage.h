#pragma once

#include "game/ui/BasePanel.h"

// The quit screen (panel type QUIT_PAGE). For now the page is an empty panel: it takes its place
// in the panel stack and logs its life cycle.
class QuitPage : public BasePanel {
 public:
  ENGINE_COMPONENT(QuitPage)

  void OnEnter() override;
  void OnExit() override;
};
