#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "game/bridge/AdControl.h"

// Rewarded videos asked for by a screen. The reward runs only while the screen still exists
// and is shown: an answer that comes after the player has left the screen changes nothing,
// as a closed or failed video changes nothing.
class PanelVideo {
 public:
  template <class Panel>
  static void Show(const std::string& placement, Panel& panel, void (Panel::*reward)()) {
    engine::Ref<Panel> requester(&panel);
    AdControl::ShowRwAd(placement, [requester, reward] {
      Panel* shown = requester.get();
      if (shown && shown->IsShown()) (shown->*reward)();
    });
  }
};
