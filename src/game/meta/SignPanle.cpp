/*
 * Shows one day's reward and pays it either at once or after a video, both through ClaimDay. The
 * day comes from SignPage::signNum, which has to be set before this panel is pushed, because
 * OnEnter reads it for the caption, amount and picture. ClaimDay marks the day in the saved data,
 * adds the coins and leaves the panel; the calendar redraws its items when it resumes.
 */
#include "game/meta/SignPanle.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/FieldSet.h"
#include "game/bridge/AdControl.h"
#include "game/core/GameManager.h"
#include "game/core/Saturating.h"
#include "game/meta/SignPage.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiText.h"

void SignPanle::DeclareFields(engine::FieldSet& fields) {
  fields.Reference("signPageBtn", signPageBtn);
  fields.Reference("coinImg", coinImg);
  fields.Reference("coinNum", coinNum);
  fields.Reference("dayText", dayText);
  fields.Reference("adGetBtn", adGetBtn);
  fields.Reference("getBtn", getBtn);
}

void SignPanle::Awake() {
  BasePanel::Awake();
  if (signPageBtn) signPageBtn->onClick.AddListener([this] { SwitchToSignPage(); });
  if (adGetBtn) adGetBtn->onClick.AddListener([this] { ADBtn(); });
  if (getBtn) getBtn->onClick.AddListener([this] { GetBtn(); });
  if (GameManager::Instance) GameManager::Instance->ButtonAddSound(gameObject());
}

void SignPanle::OnEnter() {
  BasePanel::OnEnter();
  const int day = SignPage::signNum;
  if (dayText) dayText->text = UiText::Get(scene(), "sign.day", {std::to_string(day + 1)});
  // Shows the plain amount, before the video's multiplier.
  if (coinNum) coinNum->text = std::to_string(DayCoins(day));
  const UIManager* rewards = UIManager::Instance;
  if (coinImg && rewards && day >= 0 && day < static_cast<int>(rewards->signSprites.size())) {
    coinImg->sprite = rewards->signSprites[static_cast<size_t>(day)];
    coinImg->SetNativeSize();
  }
  if (rewards && !rewards->signCoin.empty())
    engine::Log::Info(std::to_string(rewards->signCoin.front()));
  LogLifeCycle("Enter");
}

void SignPanle::OnPause() {
  BasePanel::OnPause();
  LogLifeCycle("Pause");
}

void SignPanle::OnResume() {
  BasePanel::OnResume();
  LogLifeCycle("Resume");
}

void SignPanle::OnExit() {
  BasePanel::OnExit();
  LogLifeCycle("Exit");
}

void SignPanle::GetBtn() {
  ClaimDay(SignPage::signNum, 1);
}

void SignPanle::ADBtn() {
  // The answer comes later; it pays the day the video was asked for.
  const int day = SignPage::signNum;
  // The popup may be destroyed while the video runs; the callback then pays nothing.
  engine::Ref<SignPanle> self(this);
  AdControl::ShowRwAd("home_video", [self, day] {
    if (self) self->ClaimDay(day, kVideoMultiplier);
  });
}

void SignPanle::GetBtnSuccess() {
  ClaimDay(SignPage::signNum, kVideoMultiplier);
}

void SignPanle::SwitchToSignPage() {
  if (UIManager::Instance) UIManager::Instance->LeavePanel(*this);
}

void SignPanle::ClaimDay(int day, int multiplier) {
  if (!GameManager::Instance) return;
  PlayData& data = GameManager::Instance->data;
  // Lets through days 0 to 5 alone, so neither the seventh day nor the -1 left after it pays coins
  // here.
  const bool coinDay =
      day >= 0 && day < SignPage::kSeventhDay && day < static_cast<int>(data.Days().size());
  // The saved flag is what stops a second payment. With 200 coins for the day, a tenfold claim
  // adds 2000; a later plain claim finds the flag set, adds nothing and goes straight to leaving
  // the panel.
  if (coinDay && !data.Days()[static_cast<size_t>(day)]) {
    data.Days()[static_cast<size_t>(day)] = true;
    data.Coin(Saturating::Add(data.Coin(), DayCoins(day) * multiplier));
  }
  if (UIManager::Instance) UIManager::Instance->LeavePanel(*this);
}

// A day without an entry in the table is worth 0.
int SignPanle::DayCoins(int day) {
  const UIManager* rewards = UIManager::Instance;
  if (!rewards || day < 0 || day >= static_cast<int>(rewards->signCoin.size())) return 0;
  return rewards->signCoin[static_cast<size_t>(day)];
}
