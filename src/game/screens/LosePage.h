#pragma once

#include "game/ui/BasePanel.h"

// The loss screen (panel type LOSE_PAGE). For now the page is an empty panel: it takes its place
// in the panel stack and logs its life cycle.
class LosePage : public BasePanel {
 public:
  ENGINE_COMPONENT(LosePage)

  void OnEnter() override;
  void OnExit() override;
};
