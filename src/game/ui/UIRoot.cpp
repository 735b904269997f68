/*
 * Publishes the live root as Instance and pushes the first panel when a UIManager exists.
 */
#include "game/ui/UIRoot.h"

#include "game/ui/UIManager.h"

void UIRoot::Awake() {
  Instance = this;
}

void UIRoot::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void UIRoot::OnInit() {
  if (UIManager::Instance) UIManager::Instance->PushPanel(UIPanelType::HOME_PAGE);
}
