#include "game/screens/SkinPage.h"

void SkinPage::OnEnter() {
  BasePanel::OnEnter();
  LogLifeCycle("Enter");
}

void SkinPage::OnExit() {
  BasePanel::OnExit();
  LogLifeCycle("Exit");
}
