#include "game/screens/TreasurePage.h"

#include <numeric>
#include <string>
#include <utility>

#include "engine/anim/Animation.h"
#include "engine/base/Log.h"
#include "engine/scene/FieldSet.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WidgetTweens.h"
#include "game/core/GameManager.h"
#include "game/core/Saturating.h"
#include "game/play/PlayServices.h"
#include "game/screens/ChestItem.h"
#include "game/screens/OpenItem.h"
#include "game/screens/PanelVideo.h"
#include "game/screens/ScreenWidgets.h"
#include "game/screens/SkinPage.h"
#include "game/ui/UIManager.h"

namespace {

// Draws at most this often for a chest the game picks, before it takes the last one left.
constexpr int kPickDraws = 21;
// A visit has a skin chest when a draw from 0 to 99 is at most this.
constexpr int kSkinChestDrawMax = 49;

std::string ClipName(const engine::Animation& animation) {
  const engine::AnimationClip* clip = animation.DefaultClip();
  return clip ? clip->name : std::string{};
}

// From the clip's start at normal speed, whatever it was doing.
void PlayFromStart(engine::Animation& animation, bool crossFade) {
  const std::string clip = ClipName(animation);
  animation.Stop();
  if (crossFade)
    animation.CrossFade(clip);
  else
    animation.Play(clip);
}

}  // namespace

void TreasurePage::DeclareFields(engine::FieldSet& fields) {
  fields.ReferenceList("chestItem", chestItem);
  fields.ReferenceList("animations", animations);
  fields.Reference("treasureChest", treasureChest);
  fields.Reference("openItem", openItem);
  fields.Reference("getKeyItem", getKeyItem);
  fields.Reference("getKeyButton", getKeyButton);
  fields.Reference("noButtonAni", noButtonAni);
  fields.Reference("doubleBtn", doubleBtn);
  fields.Reference("closeBtn", closeBtn);
}

void TreasurePage::Awake() {
  BasePanel::Awake();
  coinNum = {50, 100, 200};
  std::iota(boxID.begin(), boxID.end(), 0);
  keys = kKeysPerVisit;
}

PlayData* TreasurePage::Data() {
  return GameManager::Instance ? &GameManager::Instance->data : nullptr;
}

void TreasurePage::OnEnter() {
  BasePanel::OnEnter();
  LogLifeCycle("Enter");
  // Shown again in full, whatever the last visit's close left.
  engine::Tweens::KillTarget(gameObject());
  if (canvasGroup) canvasGroup->alpha = 1.0f;
  onClickTimes = 0;
  visitSettled = false;
  closeOnResume = false;
  ScreenWidgets::SetActive(doubleBtn, false);
  ShowView();
  if (doubleBtn) doubleBtn->interactable = true;
  getCoin = 0;
  if (!buttonsBound) BindButtons();
}

void TreasurePage::BindButtons() {
  buttonsBound = true;
  if (doubleBtn) doubleBtn->onClick.AddListener([this] { ADDouble(); });
  if (auto* video = getKeyButton ? getKeyButton->GetComponent<engine::Button>() : nullptr)
    video->onClick.AddListener([this] { AdBtn(); });
  if (auto* refuse =
          noButtonAni ? noButtonAni->gameObject().GetComponent<engine::Button>() : nullptr)
    refuse->onClick.AddListener([this] { BackToWinPage(); });
  if (closeBtn) closeBtn->onClick.AddListener([this] { BackToWinPage(); });
  sounds.GiveTo(gameObject());
}

void TreasurePage::OnResume() {
  BasePanel::OnResume();
  if (!closeOnResume) return;
  closeOnResume = false;
  BackToWinPage();
}

void TreasurePage::OnExit() {
  BasePanel::OnExit();
  LogLifeCycle("Exit");
}

bool TreasurePage::IsTopPanel() const {
  return UIManager::Instance && UIManager::Instance->TopPanel() == this;
}

void TreasurePage::AdBtn() {
  PanelVideo::Show("key_video", *this, &TreasurePage::OnAds);
}

void TreasurePage::OnAds() {
  keys = kKeysPerVisit;
  ScreenWidgets::SetActive(openItem, true);
  ScreenWidgets::SetActive(getKeyItem, false);
  if (openItem) openItem->Fill();
  StopRoutine("Later");
}

void TreasurePage::ADDouble() {
  PanelVideo::Show("key_double_video", *this, &TreasurePage::AdDoubleCoinSuccess);
}

void TreasurePage::AdDoubleCoinSuccess() {
  // The video was watched on this visit, even if a screen has come over the chests since
  // (the back key's quit screen); once the visit is closed its coins are settled.
  if (visitSettled || !UIManager::Instance || !UIManager::Instance->IsOnStack(*this)) return;
  visitSettled = true;
  if (PlayData* data = Data()) data->Coin(Saturating::Add(data->Coin(), getCoin * 2));
  if (doubleBtn) doubleBtn->interactable = false;
  if (IsTopPanel())
    BackToWinPage();
  else
    closeOnResume = true;
}

void TreasurePage::BackToWinPage() {
  // The refusal, the close control and the double video all lead here; only the first one
  // closes the screen.
  if (!IsTopPanel()) return;
  visitSettled = true;
  HideView();
  // The screen stays on the stack under the win screen; it fades out with its closing
  // animations instead of showing its key bar, close control and dim through the win screen.
  if (canvasGroup) engine::DoFade(*canvasGroup, 0.0f, kCloseSeconds);
  PlayServices::ShowWinPage();
}

bool TreasurePage::IsHaveAllCar() const {
  const PlayData* data = Data();
  return !data || SkinPage::CarsNotOwned(data->Cars()).empty();
}

void TreasurePage::ShowView() {
  ScreenWidgets::SetActive(&gameObject(), true);
  InitCoin();
  PlayEntrance();
  InitChests(tempSpecial);
}

void TreasurePage::InitCoin() {
  engine::Random& random = scene().random();
  tempSpecial.clear();
  if (random.Range(0, 100) <= kSkinChestDrawMax) tempSpecial.push_back(0);
  // Each entry swaps with one of the first eight; the order carries on from the last visit.
  for (int i = 0; i < kChestCount; ++i)
    std::swap(boxID[i], boxID[random.Range(0, kChestCount - 1)]);
  if (!tempSpecial.empty()) tempSpecial[0] = boxID[0];
  ResetChests();
  ScreenWidgets::SetActive(getKeyButton, true);
  isOver = 0;
  OnAds();
}

void TreasurePage::ResetChests(bool keepOpening) {
  for (const auto& chest : chestItem)
    if (chest && !(keepOpening && chest->opening)) chest->ResetClosed();
}

void TreasurePage::PlayEntrance() {
  for (const auto& animation : animations) {
    if (!animation) continue;
    ScreenWidgets::SetActive(&animation->gameObject(), true);
    animation->gameObject().SetAsLastSibling();
    PlayFromStart(*animation, true);
  }
}

void TreasurePage::InitChests(const std::vector<int>& special) {
  engine::Log::Info("InitChests");
  const int skinChest = special.empty() ? -1 : special[0];
  if (!special.empty()) engine::Log::Info(std::to_string(special.size()));
  for (size_t k = 0; k < chestItem.size(); ++k) {
    ChestItem* chest = chestItem[k].get();
    if (!chest) continue;
    chest->id = static_cast<int>(k);
    chest->transform().SetLocalEulerAngles(engine::Vec3(0.0f));
    if (static_cast<int>(k) == skinChest) {
      chest->isSpecial = true;
      ScreenWidgets::SetActive(chest->special, true);
    } else {
      chest->HoldCoins(coinNum[scene().random().Range(0, static_cast<int>(coinNum.size()))]);
    }
    chest->isChose = false;
  }
  if (skinChest >= 0 && skinChest < static_cast<int>(chestItem.size()) && chestItem[skinChest])
    InitSpecial(*chestItem[skinChest]);
}

void TreasurePage::InitSpecial(ChestItem& chest) {
  const PlayData* data = Data();
  const std::vector<int> free = data ? SkinPage::CarsNotOwned(data->Cars()) : std::vector<int>{};
  if (free.empty()) {
    // Every car is owned: the skin chest holds coins instead.
    chest.isSpecial = false;
    ScreenWidgets::SetActive(chest.special, false);
    chest.HoldCoins(kAllOwnedCoins);
    return;
  }
  skinIndex = free[scene().random().Range(0, static_cast<int>(free.size()))];
  engine::Log::Info(std::to_string(skinIndex) + "     skinIndex");
  ScreenWidgets::SetSprite(chest.specialImage.get(), "CarImage/" + std::to_string(skinIndex));
  chest.ShowCoins(false);
  chest.isSkin = true;
}

void TreasurePage::Keys(int key) {
  if (key == 3 || key == 2) {
    if (openItem) openItem->Empty(key);
  } else if (key == 1) {
    // The last key opens the last chest: there is nothing left to get keys for, so the opened
    // chests stay in view, with the double under them once the ninth prize is paid.
    if (isOver + 1 >= kChestCount) {
      if (openItem) openItem->Empty(key);
      return;
    }
    // The offer covers the chests from the tap that uses the last key on, so no chest is
    // opened without a key.
    ScreenWidgets::SetActive(getKeyItem, true);
    StartRoutine(LaterChange());
  }
}

engine::Routine TreasurePage::LaterChange() {
  StartRoutine(Later(noButtonAni), "Later");
  co_await engine::NextFrame{};
  ScreenWidgets::SetActive(openItem, false);
  ScreenWidgets::SetActive(getKeyItem, true);
  sounds.GiveTo(gameObject());
}
engine::Routine TreasurePage::Later(engine::Ref<engine::Animation> animation) {
  if (!animation) co_return;
  ScreenWidgets::SetActive(&animation->gameObject(), false);
  co_await engine::WaitForSeconds{kRefusalDelay};
  if (!animation) co_return;
  ScreenWidgets::SetActive(&animation->gameObject(), true);
  PlayFromStart(*animation, false);
  sounds.GiveTo(gameObject());
}

void TreasurePage::StartOpening(ChestItem& chest) {
  chest.opening = true;
  StartRoutine(LaterOpen(&chest));
}

engine::Routine TreasurePage::LaterOpen(engine::Ref<ChestItem> item) {
  if (!item) co_return;
  if (engine::Animation* opening = item->Opening()) PlayFromStart(*opening, false);
  co_await engine::WaitForSeconds{kOpenSeconds};
  if (!item) co_return;
  if (engine::Animation* opening = item->Opening()) opening->Stop();
  item->transform().SetLocalEulerAngles(engine::Vec3(0.0f));
  item->ShowOpened();
  GetGiftInfo(*item);
  item->opening = false;
}

void TreasurePage::GetGiftInfo(ChestItem& chest) {
  PlayData* data = Data();
  if (data && data->Key() > 0) data->Key(data->Key() - 1);
  if (chest.isSpecial && chest.isSkin) {
    if (data && skinIndex >= 0 && skinIndex < static_cast<int>(data->Cars().size())) {
      data->Cars()[skinIndex] = true;
      // This setter saves, the car just won with it.
      data->NowCar(skinIndex);
    }
  } else {
    if (data) data->Coin(Saturating::Add(data->Coin(), chest.coins));
    getCoin += chest.coins;
  }
  onClickTimes += 1;
  if (onClickTimes >= kChestCount) {
    ScreenWidgets::SetActive(doubleBtn, true);
    sounds.GiveTo(gameObject());
  }
}

void TreasurePage::OnChestOpen() {
  Keys(keys);
  keys -= 1;
  ChestItem* pick = nullptr;
  if (isOver != kChestCount - 1) pick = PickUnchosen();
  if (!pick)
    for (auto it = chestItem.rbegin(); it != chestItem.rend() && !pick; ++it)
      if (*it && !(*it)->isChose) pick = it->get();
  if (pick) Choose(*pick);
}

ChestItem* TreasurePage::PickUnchosen() {
  // Draws among the first eight only; the ninth is reached by the last-one-left rule.
  for (int draw = 0; draw < kPickDraws; ++draw) {
    const int k = scene().random().Range(0, kChestCount - 1);
    if (k < static_cast<int>(chestItem.size()) && chestItem[k] && !chestItem[k]->isChose)
      return chestItem[k].get();
  }
  return nullptr;
}

void TreasurePage::Choose(ChestItem& chest) {
  chest.isChose = true;
  // Its control stays off while it opens, so the prize cannot be taken twice.
  if (engine::Button* control = chest.BoxButton()) control->interactable = false;
  isOver += 1;
  StartOpening(chest);
}

void TreasurePage::HideView() {
  StartRoutine(LaterClose(), "LaterClose");
  // A chest chosen just before the close keeps its prize and opens to show what it pays.
  ResetChests(true);
  ScreenWidgets::SetActive(getKeyButton, true);
  isOver = 0;
  OnAds();
  PlayExit();
  ScreenWidgets::SetActive(openItem, false);
}

void TreasurePage::PlayExit() {
  for (const auto& animation : animations) {
    if (!animation) continue;
    engine::Log::Info(animation->gameObject().name());
    animation->PlayBackwards(ClipName(*animation), kExitSpeed);
  }
}

engine::Routine TreasurePage::LaterClose() {
  co_await engine::WaitForSeconds{kCloseSeconds};
  ScreenWidgets::SetActive(openItem, true);
  ScreenWidgets::SetActive(treasureChest, false);
}
