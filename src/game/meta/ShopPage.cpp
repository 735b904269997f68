#include "game/meta/ShopPage.h"

void ShopPage::OnEnter() {
  BasePanel::OnEnter();
  LogLifeCycle("Enter");
}

void ShopPage::OnPause() {
  BasePanel::OnPause();
  LogLifeCycle("Pause");
}

void ShopPage::OnResume() {
  BasePanel::OnResume();
  LogLifeCycle("Resume");
}

void ShopPage::OnExit() {
  BasePanel::OnExit();
  LogLifeCycle("Exit");
}
