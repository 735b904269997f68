#pragma once

#include "game/ui/BasePanel.h"

// The treasure chest screen (panel type TREASURE_PAGE). For now the page is an empty panel: it
// takes its place in the panel stack and logs its life cycle.
class TreasurePage : public BasePanel {
 public:
  ENGINE_COMPONENT(TreasurePage)

  void OnEnter() override;
  void OnExit() override;
};
