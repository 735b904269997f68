#pragma once

#include "game/ui/BasePanel.h"

// The car-skin reward screen (panel type SKIN_PAGE). For now the page is an empty panel: it takes
// its place in the panel stack and logs its life cycle.
class SkinPage : public BasePanel {
 public:
  ENGINE_COMPONENT(SkinPage)

  void OnEnter() override;
  void OnExit() override;
};
