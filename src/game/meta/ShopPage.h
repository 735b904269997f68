#pragma once

#include "game/ui/BasePanel.h"

// The shop of car skins and themes (panel type SHOP_PAGE). For now the page is an empty panel: it
// takes its place in the panel stack and logs its life cycle.
class ShopPage : public BasePanel {
 public:
  ENGINE_COMPONENT(ShopPage)

  void OnEnter() override;
  void OnPause() override;
  void OnResume() override;
  void OnExit() override;
};
