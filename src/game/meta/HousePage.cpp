#include "game/meta/HousePage.h"

void HousePage::OnEnter() {
  BasePanel::OnEnter();
  LogLifeCycle("Enter");
}

void HousePage::OnPause() {
  BasePanel::OnPause();
  LogLifeCycle("Pause");
}

void HousePage::OnResume() {
  BasePanel::OnResume();
  LogLifeCycle("Resume");
}

void HousePage::OnExit() {
  BasePanel::OnExit();
  LogLifeCycle("Exit");
}

void HousePage::UpdateDown(int /*num*/) {
  // The building drawer is added with the house page's content.
}
