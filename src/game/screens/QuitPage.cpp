#include "game/screens/QuitPage.h"

void QuitPage::OnEnter() {
  BasePanel::OnEnter();
  LogLifeCycle("Enter");
}

void QuitPage::OnExit() {
  BasePanel::OnExit();
  LogLifeCycle("Exit");
}
