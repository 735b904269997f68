#include "game/play/PlayServices.h"

#include "engine/base/Math.h"
#include "game/core/AudioManager.h"
#include "game/play/HomePage.h"
#include "game/ui/UIManager.h"

bool PlayServices::IsHomePageOnTop() {
  if (!UIManager::Instance) return false;
  return dynamic_cast<HomePage*>(UIManager::Instance->TopPanel()) != nullptr;
}

void PlayServices::ShowExpression(bool win, Car& car) {
  if (!UIManager::Instance) return;
  auto* home = dynamic_cast<HomePage*>(UIManager::Instance->GetPanel(UIPanelType::HOME_PAGE));
  if (home) home->ShowExpressionImg(win, &car, engine::Vec3(0.0f));
}

void PlayServices::Push(UIPanelType type) {
  if (UIManager::Instance) UIManager::Instance->PushPanel(type);
}

void PlayServices::PlaySound(SoundType sound) {
  if (AudioManager::Instance) AudioManager::Instance->PlaySourceEffect(sound);
}
