#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/screens/ButtonSounds.h"
#include "game/ui/BasePanel.h"

// The screen after a car has run into a pedestrian (panel type LOSE_PAGE). It stays
// invisible and inert while the crash plays, fades in, and offers a retry from the level's
// start or a revive by video that puts the cars back and goes on where the level stood.
class LosePage : public BasePanel {
 public:
  ENGINE_COMPONENT(LosePage)
  void DeclareFields(engine::FieldSet& fields) override;

  static constexpr float kHiddenSeconds = 2.0f;
  static constexpr float kFadeInSeconds = 1.0f;

  engine::Ref<engine::Button> againBtn;
  engine::Ref<engine::Button> resurrectionBtn;

  void OnEnter() override;
  void OnExit() override;
  // Fading out after a retry.
  bool IsClosing() const override { return leaving && IsShown(); }

  void Again();
  void ReSurrection();
  // The reward of the revive video.
  void Revive();

  // The level number the loss interstitial was last asked for.
  int ADlevel() const { return aDlevel; }

 private:
  void BindButtons();
  void ShowBanner();
  void FadeBannerOut();
  void OnFadeStarts();
  void OnFadeEnds();
  // The screen has faded in and neither way on has been taken yet. A resumed panel is
  // interactable again at once, so the fade keeps its own flag.
  bool AcceptsChoice() const;

  // The caption shown the moment the car hits her, before the screen fades in.
  static constexpr const char* kBanner = "HitBanner";

  int aDlevel = 0;
  bool fadedIn = false;
  bool leaving = false;
  bool buttonsBound = false;
  ButtonSounds sounds;
};
