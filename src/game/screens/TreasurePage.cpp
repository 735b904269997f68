#include "game/screens/TreasurePage.h"

void TreasurePage::OnEnter() {
  BasePanel::OnEnter();
  LogLifeCycle("Enter");
}

void TreasurePage::OnExit() {
  BasePanel::OnExit();
  LogLifeCycle("Exit");
}
