/*
 * Passes the lot's requests to the screens through UIManager::Instance, which is read afresh on
 * each call.
 */
#include "game/play/PlayScreens.h"

#include "game/play/HomePage.h"
#include "game/ui/UIManager.h"

bool PlayScreens::IsHomePageOnTop() {
  if (!UIManager::Instance) return false;
  return dynamic_cast<HomePage*>(UIManager::Instance->TopPanel()) != nullptr;
}

void PlayScreens::ShowExpression(bool win, Car& car) {
  if (!UIManager::Instance) return;
  // Looked up by type, not taken from the top, so HomePage need not be the top panel.
  auto* home = dynamic_cast<HomePage*>(UIManager::Instance->GetPanel(UIPanelType::HOME_PAGE));
  if (home) home->ShowExpressionImg(win, &car, engine::Vec3(0.0f));
}

void PlayScreens::Push(UIPanelType type) {
  if (UIManager::Instance) UIManager::Instance->PushPanel(type);
}
