#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/screens/ButtonSounds.h"
#include "game/ui/BasePanel.h"

// Asks whether to leave the game (panel type QUIT_PAGE), pushed by the back key.
class QuitPage : public BasePanel {
 public:
  ENGINE_COMPONENT(QuitPage)
  void DeclareFields(engine::FieldSet& fields) override;
  void Awake() override;

  engine::Ref<engine::Button> btnBack;
  engine::Ref<engine::Button> btnQuit;

  void OnEnter() override;
  void OnExit() override;

  // Stays in the game: the screen below takes over again.
  void Back();
  // Ends the program. Nothing is left to save: every change was saved as it was made.
  void Quit();

 private:
  bool soundsGiven = false;
  ButtonSounds sounds;
};
