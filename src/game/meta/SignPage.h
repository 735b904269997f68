#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/BasePanel.h"

// The seven-day sign-in calendar with the settings (panel type SIGN_PAGE). Every day the game
// is started adds one claimable day; days 1 to 6 pay coins through the reward popup, day 7
// starts the cycle again and gives a free car skin in the shop. A fold-out holds the sound and
// vibration switches.
//
// A day item has three looks, exactly one shown: child 0 claimed, child 1 claimable (it holds
// the claim button), child 2 locked. Its children "Day", "Picture" and "Amount" show the day
// and its reward, taken from the reward table the popup pays from.
class SignPage : public BasePanel {
 public:
  ENGINE_COMPONENT(SignPage)
  void DeclareFields(engine::FieldSet& fields) override;
  void Awake() override;

  static constexpr int kSeventhDay = 6;
  // The day (0 to 6) being claimed; -1 once a seventh day has been claimed.
  static inline int signNum = 0;

  // The anchored y of the switches: folded away under the settings button, or laid out below
  // it. The fold-out counts as open once the sound switch is at or below kOpenAtMostY.
  static constexpr float kFoldedY = 698.0f;
  static constexpr float kSoundOpenY = 586.0f;
  static constexpr float kShockOpenY = 486.0f;
  static constexpr float kOpenAtMostY = 600.0f;
  static constexpr float kSlideSeconds = 0.5f;

  engine::Ref<engine::Button> homePageBtn;
  // The seven day items, item i for day i + 1.
  engine::Ref<engine::GameObject> signBtns;
  engine::Ref<engine::Button> settingBtn;
  // Each switch's child 0 is its "on" mark.
  engine::Ref<engine::Button> soundBtn;
  engine::Ref<engine::Button> shockBtn;
  // The house camera rig, "SheXiangJi" under "HouseScene".
  engine::Ref<engine::GameObject> cameraAndLight;
  engine::Ref<engine::Button> houseBtn;

  void OnEnter() override;
  void OnPause() override;
  void OnResume() override;
  void OnExit() override;
  // Sliding out back to the in-level screen.
  bool IsClosing() const override { return closing && IsShown(); }

  // Gives every day item the look of its state: claimed, claimable or locked.
  void InitSignBtn();
  bool IsHaveAllCar() const;
  // Opens the fold-out, or closes it when it is open.
  void ShowSetting();
  void SoundBtn();
  void ShockBtn();

  // The calendar shows this day (0 to 6) as ready to claim.
  bool ShowsClaimable(int day) const;

 private:
  void OnSignBtnClik(int num);
  // Shows child n of the item alone.
  static void ChangeSign(engine::GameObject& trans, int n);
  void BindDayItems();
  void ShowRewards();
  void ShowSwitchMarks();
  // Empties the calendar. Saved at once: a restart that was not saved would offer the
  // seventh day again at the next launch.
  void RestartCycle();
  void EnterAnimation();
  void SwitchToHousePage();
  void SwitchToHomePage();
  // The canvas width: from there the page slides in, and back out to it.
  float OffScreenX() const;
  void SetReceivesInput(bool value);
  bool closing = false;
};
