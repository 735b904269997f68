#include "game/meta/SignPanle.h"

void SignPanle::OnEnter() {
  BasePanel::OnEnter();
  LogLifeCycle("Enter");
}

void SignPanle::OnPause() {
  BasePanel::OnPause();
  LogLifeCycle("Pause");
}

void SignPanle::OnResume() {
  BasePanel::OnResume();
  LogLifeCycle("Resume");
}

void SignPanle::OnExit() {
  BasePanel::OnExit();
  LogLifeCycle("Exit");
}
