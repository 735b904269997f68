#pragma once

#include "game/ui/BasePanel.h"

// The house building page (panel type HOUSE_PAGE). For now the page is an empty panel: it takes its
// place in the panel stack and logs its life cycle.
class HousePage : public BasePanel {
 public:
  ENGINE_COMPONENT(HousePage)

  void OnEnter() override;
  void OnPause() override;
  void OnResume() override;
  void OnExit() override;

  // Selects house num (0 to 3) and fills the building drawer.
  void UpdateDown(int num);
};
