#pragma once

#include <vector>

#include "engine/scene/Ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

// Gives the buttons of a screen the click sound, each button once. A screen asks again
// after it has shown more buttons; a button that already clicks is left alone, so a button
// shown on every entry does not collect one more sound per entry.
class ButtonSounds {
 public:
  // Every button under root that is active now and has no sound from here yet.
  void GiveTo(engine::GameObject& root);

 private:
  bool AlreadyGiven(const engine::Button& button) const;

  std::vector<engine::Ref<engine::Button>> given_;
};
