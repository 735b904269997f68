#include "game/screens/LosePage.h"

#include "engine/scene/FieldSet.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/bridge/AdControl.h"
#include "game/core/GameManager.h"
#include "game/level/LoadScene.h"
#include "game/play/Car.h"
#include "game/screens/PanelFade.h"
#include "game/screens/PanelVideo.h"
#include "game/ui/UIManager.h"

void LosePage::DeclareFields(engine::FieldSet& fields) {
  fields.Reference("againBtn", againBtn);
  fields.Reference("resurrectionBtn", resurrectionBtn);
}

void LosePage::OnEnter() {
  BasePanel::OnEnter();
  LogLifeCycle("Enter");
  engine::Tweens::KillTarget(gameObject());
  leaving = false;
  fadedIn = false;
  canvasGroup->alpha = 0.0f;
  canvasGroup->interactable = false;
  ShowBanner();
  engine::DoFade(*canvasGroup, 1.0f, kFadeInSeconds)
      .SetDelay(kHiddenSeconds)
      .OnStart([this] { OnFadeStarts(); })
      .OnComplete([this] { OnFadeEnds(); });
  if (!buttonsBound) BindButtons();
}

void LosePage::BindButtons() {
  buttonsBound = true;
  aDlevel = 0;
  if (againBtn) againBtn->onClick.AddListener([this] { Again(); });
  if (resurrectionBtn) resurrectionBtn->onClick.AddListener([this] { ReSurrection(); });
  sounds.GiveTo(gameObject());
}

// The screen waits for the crash to play before it fades in; the caption of what happened
// shows at once, in its own group over the lot, and makes way for the card's own title.
void LosePage::ShowBanner() {
  engine::GameObject* banner = gameObject().Find(kBanner);
  auto* group = banner ? banner->GetComponent<engine::CanvasGroup>() : nullptr;
  if (!group) return;
  engine::Tweens::KillTarget(*banner);
  group->alpha = 1.0f;
  banner->SetActive(true);
}

void LosePage::FadeBannerOut() {
  engine::GameObject* banner = gameObject().Find(kBanner);
  auto* group = banner ? banner->GetComponent<engine::CanvasGroup>() : nullptr;
  if (!group || !banner->activeSelf()) return;
  engine::Ref<engine::GameObject> fading(banner);
  engine::DoFade(*group, 0.0f, kFadeInSeconds).OnComplete([fading] {
    if (fading) fading->SetActive(false);
  });
}

void LosePage::OnFadeStarts() {
  FadeBannerOut();
  const int level = GameManager::Instance ? GameManager::Instance->data.Level() : 0;
  if (aDlevel == level) return;
  aDlevel = level;
  AdControl::ShowIntAd("level_fail");
}

void LosePage::OnFadeEnds() {
  fadedIn = true;
  // Under another screen (the back key's quit screen) it stays paused; its resume makes it
  // interactable.
  canvasGroup->interactable = UIManager::Instance && UIManager::Instance->TopPanel() == this;
  AdControl::ShowMessageAdWithDP("msg", nullptr, -1, -1);
}

void LosePage::OnExit() {
  BasePanel::OnExit();
  LogLifeCycle("Exit");
  AdControl::HideMessageAd();
}

bool LosePage::AcceptsChoice() const {
  return IsShown() && fadedIn && !leaving;
}

void LosePage::Again() {
  if (!AcceptsChoice()) return;
  leaving = true;
  if (LoadScene::Instance) LoadScene::Instance->ClaenLevel();
  if (GameManager::Instance) GameManager::Instance->LoadLevel();
  engine::Ref<LosePage> self(this);
  PanelFade::FadeOutThen(*canvasGroup, [self] {
    if (self && UIManager::Instance) UIManager::Instance->LeavePanel(*self);
  });
}

void LosePage::ReSurrection() {
  if (AcceptsChoice()) PanelVideo::Show("fh_video", *this, &LosePage::Revive);
}

void LosePage::Revive() {
  // A retry already under way has rebuilt the lot; there is nothing left to revive.
  if (leaving) return;
  if (LoadScene::Instance)
    for (const auto& car : LoadScene::Instance->cars)
      if (car) car->ReSetCar();
  if (UIManager::Instance) UIManager::Instance->LeavePanel(*this);
}
