#pragma once

#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/screens/ButtonSounds.h"
#include "game/ui/BasePanel.h"

// The car-skin reward (panel type SKIN_PAGE): one car not owned yet, unlocked by a video,
// or 150 coins when every car is owned. Closing it puts the win screen in its place.
class SkinPage : public BasePanel {
 public:
  ENGINE_COMPONENT(SkinPage)
  void DeclareFields(engine::FieldSet& fields) override;

  static constexpr int kAllOwnedCoins = 150;
  static constexpr float kCloseDelay = 1.5f;
  static constexpr float kUnlockedSeconds = 1.5f;

  engine::Ref<engine::Button> adBtn;
  engine::Ref<engine::Button> exitBtn;
  engine::Ref<engine::Image> skin;
  engine::Ref<engine::GameObject> isUnlock;

  void OnEnter() override;
  void OnExit() override;

  void RandomSkin();
  void ADBtn();
  void ADSuccess();
  void BackToWin();
  // After the video the screen waits to close itself.
  bool IsClosing() const override;

  // The car offered last; 0 before the first offer.
  int Now() const { return now; }
  // A car is offered on this entry (some car is not owned).
  bool IsOffering() const { return offering; }

  // The cars not owned, car 0 never among them, in increasing order.
  static std::vector<int> CarsNotOwned(const std::vector<bool>& cars);
  // The list positions an offer may fall on: every position but 9 and 11.
  static bool IsOfferablePosition(int position);

 private:
  void BindButtons();
  void ShowOffer(int car);
  void PayInstead();
  engine::Routine Show();
  engine::Routine LeaveUnlocked();

  int now = 0;
  bool offering = false;
  bool granted = false;
  bool buttonsBound = false;
  ButtonSounds sounds;
};
