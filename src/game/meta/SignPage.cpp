#include "game/meta/SignPage.h"

void SignPage::OnEnter() {
  BasePanel::OnEnter();
  LogLifeCycle("Enter");
}

void SignPage::OnPause() {
  BasePanel::OnPause();
  LogLifeCycle("Pause");
}

void SignPage::OnResume() {
  BasePanel::OnResume();
  LogLifeCycle("Resume");
}

void SignPage::OnExit() {
  BasePanel::OnExit();
  LogLifeCycle("Exit");
}
