#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/BasePanel.h"

// The sign-in reward popup (panel type SIGN_PANEL) for the day in SignPage::signNum: claims
// the day's coins, or ten times as many after a rewarded video, and returns to the calendar.
class SignPanle : public BasePanel {
 public:
  ENGINE_COMPONENT(SignPanle)
  void DeclareFields(engine::FieldSet& fields) override;
  void Awake() override;

  static constexpr int kVideoMultiplier = 10;

  // Back to the calendar without claiming.
  engine::Ref<engine::Button> signPageBtn;
  engine::Ref<engine::Image> coinImg;
  engine::Ref<engine::Text> coinNum;
  engine::Ref<engine::Text> dayText;
  engine::Ref<engine::Button> adGetBtn;
  engine::Ref<engine::Button> getBtn;

  void OnEnter() override;
  void OnPause() override;
  void OnResume() override;
  void OnExit() override;

  // Claims the day with a rewarded video.
  void ADBtn();
  // The video's reward: ten times the day's coins.
  void GetBtnSuccess();

 private:
  void GetBtn();
  void SwitchToSignPage();
  // Pays a day once, however many answers arrive for it, and closes the popup if it is still
  // the screen on top.
  void ClaimDay(int day, int multiplier);
  static int DayCoins(int day);
};
