#include "game/screens/ButtonSounds.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"

void ButtonSounds::GiveTo(engine::GameObject& root) {
  if (!GameManager::Instance) return;
  for (engine::Button* button : root.GetComponentsInChildren<engine::Button>(false)) {
    if (AlreadyGiven(*button)) continue;
    // The game manager's helper covers an object and everything below it; a button of
    // these screens holds no other button.
    GameManager::Instance->ButtonAddSound(button->gameObject());
    given_.emplace_back(button);
  }
}

bool ButtonSounds::AlreadyGiven(const engine::Button& button) const {
  return std::any_of(
      given_.begin(), given_.end(),
      [&button](const engine::Ref<engine::Button>& given) { return given.get() == &button; });
}
