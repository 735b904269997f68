#include "game/screens/WinPage.h"

void WinPage::OnEnter() {
  BasePanel::OnEnter();
  LogLifeCycle("Enter");
}

void WinPage::OnResume() {
  BasePanel::OnResume();
  LogLifeCycle("Resume");
}

void WinPage::OnExit() {
  BasePanel::OnExit();
  LogLifeCycle("Exit");
}
