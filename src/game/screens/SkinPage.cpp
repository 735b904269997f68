#include "game/screens/SkinPage.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/FieldSet.h"
#include "engine/scene/Scene.h"
#include "game/core/GameManager.h"
#include "game/core/Saturating.h"
#include "game/play/PlayServices.h"
#include "game/screens/PanelVideo.h"
#include "game/screens/ScreenWidgets.h"
#include "game/ui/UIManager.h"

void SkinPage::DeclareFields(engine::FieldSet& fields) {
  fields.Reference("adBtn", adBtn);
  fields.Reference("exitBtn", exitBtn);
  fields.Reference("skin", skin);
  fields.Reference("isUnlock", isUnlock);
}

void SkinPage::OnEnter() {
  BasePanel::OnEnter();
  LogLifeCycle("Enter");
  granted = false;
  RandomSkin();
  // With nothing to offer the video would unlock a car already owned; it is not shown.
  ScreenWidgets::SetActive(adBtn, offering);
  ScreenWidgets::SetActive(exitBtn, false);
  if (!buttonsBound) BindButtons();
}

void SkinPage::BindButtons() {
  buttonsBound = true;
  if (adBtn) adBtn->onClick.AddListener([this] { ADBtn(); });
  if (exitBtn) exitBtn->onClick.AddListener([this] { BackToWin(); });
  sounds.GiveTo(gameObject());
}

void SkinPage::OnExit() {
  BasePanel::OnExit();
  LogLifeCycle("Exit");
  ScreenWidgets::SetActive(isUnlock, false);
}

std::vector<int> SkinPage::CarsNotOwned(const std::vector<bool>& cars) {
  std::vector<int> free;
  for (size_t i = 1; i < cars.size(); ++i)
    if (!cars[i]) free.push_back(static_cast<int>(i));
  return free;
}

bool SkinPage::IsOfferablePosition(int position) {
  return position != 9 && position != 11;
}

void SkinPage::RandomSkin() {
  const std::vector<int> free =
      GameManager::Instance ? CarsNotOwned(GameManager::Instance->data.Cars()) : std::vector<int>{};
  offering = !free.empty();
  if (offering) {
    // Position 0 is always offerable, so the draw ends.
    int position = 0;
    do {
      position = scene().random().Range(0, static_cast<int>(free.size()));
    } while (!IsOfferablePosition(position));
    ShowOffer(free[position]);
  } else {
    PayInstead();
  }
  StartRoutine(Show(), "Show");
}

void SkinPage::ShowOffer(int car) {
  now = car;
  engine::Log::Info(std::to_string(now));
  ScreenWidgets::SetSprite(skin.get(), "CarImage/" + std::to_string(now));
  ScreenWidgets::SetActive(&gameObject(), "Box", true);
  ScreenWidgets::SetActive(&gameObject(), "CoinBox", false);
  ScreenWidgets::SetActive(&gameObject(), "LogoCoin", false);
}

void SkinPage::PayInstead() {
  ScreenWidgets::SetActive(&gameObject(), "Box", false);
  ScreenWidgets::SetActive(&gameObject(), "CoinBox", true);
  ScreenWidgets::SetActive(&gameObject(), "LogoCoin", true);
  if (GameManager::Instance) {
    PlayData& data = GameManager::Instance->data;
    data.Coin(Saturating::Add(data.Coin(), kAllOwnedCoins));
  }
}

engine::Routine SkinPage::Show() {
  co_await engine::WaitForSeconds{kCloseDelay};
  // After the video the screen closes by itself; a second way out would close it twice.
  if (!granted) ScreenWidgets::SetActive(exitBtn, true);
}

void SkinPage::ADBtn() {
  PanelVideo::Show("new_car_video", *this, &SkinPage::ADSuccess);
}

void SkinPage::ADSuccess() {
  if (!offering || granted) return;
  granted = true;
  ScreenWidgets::SetActive(adBtn, false);
  ScreenWidgets::SetActive(exitBtn, false);
  if (GameManager::Instance) {
    PlayData& data = GameManager::Instance->data;
    data.Cars()[now] = true;
    // This setter saves, the car just owned with it.
    data.NowCar(now);
  }
  ScreenWidgets::SetActive(isUnlock, true);
  StartRoutine(LeaveUnlocked(), "LeaveUnlocked");
}

engine::Routine SkinPage::LeaveUnlocked() {
  co_await engine::WaitForSeconds{kUnlockedSeconds};
  BackToWin();
}

void SkinPage::BackToWin() {
  // Only this screen is replaced: once it has gone, the win screen has been entered (and the
  // level paid) already.
  if (!UIManager::Instance) return;
  if (!UIManager::Instance->GetPanel(UIPanelType::WIN_PAGE)) {
    engine::Log::Error("SkinPage: the win screen cannot be shown; on to the next level");
    PlayServices::GoOnToNextLevel();
    return;
  }
  UIManager::Instance->ReplacePanel(*this, UIPanelType::WIN_PAGE);
}

bool SkinPage::IsClosing() const {
  return granted && IsShown();
}
