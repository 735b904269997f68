#include "game/screens/LosePage.h"

void LosePage::OnEnter() {
  BasePanel::OnEnter();
  LogLifeCycle("Enter");
}

void LosePage::OnExit() {
  BasePanel::OnExit();
  LogLifeCycle("Exit");
}
