#include "game/screens/LoggedPanel.h"

void LoggedPanel::OnEnter() {
  BasePanel::OnEnter();
  LogLifeCycle("Enter");
}

void LoggedPanel::OnPause() {
  BasePanel::OnPause();
  LogLifeCycle("Pause");
}

void LoggedPanel::OnResume() {
  BasePanel::OnResume();
  LogLifeCycle("Resume");
}

void LoggedPanel::OnExit() {
  BasePanel::OnExit();
  LogLifeCycle("Exit");
}
