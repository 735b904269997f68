/*
 * Runs a calendar of claimable days and the sound and vibration switches, reading the state of
 * both from the progress GameManager holds. Awake binds the buttons and fills in the rewards once;
 * OnEnter and OnResume redo the looks of the days through InitSignBtn, so a claim made on another
 * panel shows on return. A click on a claim button stores its day in the static signNum before
 * pushing the panel that pays for it. The page slides in and out by one canvas width, with pointer
 * input held off through its canvas group meanwhile.
 */
#include "game/meta/SignPage.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/FieldSet.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/meta/HouseScene.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiText.h"

namespace {

// Each value is also the index of that look's child under a day item, so these must follow the
// order of the children: ChangeSign compares the two directly.
constexpr int kClaimedLook = 0;
constexpr int kClaimableLook = 1;
constexpr int kLockedLook = 2;
constexpr int kLooks = 3;

engine::RectTransform* RectOf(const engine::Ref<engine::Button>& button) {
  return button ? button->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

void ShowMark(const engine::Ref<engine::Button>& button, bool on) {
  if (!button || button->gameObject().ChildCount() == 0) return;
  button->gameObject().Child(0)->SetActive(on);
}

std::string DayCaption(engine::Scene& scene, int day) {
  return UiText::Get(scene, "sign.day", {std::to_string(day + 1)});
}

}  // namespace

void SignPage::DeclareFields(engine::FieldSet& fields) {
  fields.Reference("homePageBtn", homePageBtn);
  fields.Reference("signBtns", signBtns);
  fields.Reference("settingBtn", settingBtn);
  fields.Reference("soundBtn", soundBtn);
  fields.Reference("shockBtn", shockBtn);
  fields.Reference("houseBtn", houseBtn);
}

void SignPage::Awake() {
  BasePanel::Awake();
  if (engine::GameObject* houseScene = scene().FindObject("HouseScene"))
    cameraAndLight = houseScene->Find("SheXiangJi");
  if (homePageBtn) homePageBtn->onClick.AddListener([this] { SwitchToHomePage(); });
  if (settingBtn) settingBtn->onClick.AddListener([this] { ShowSetting(); });
  if (soundBtn) soundBtn->onClick.AddListener([this] { SoundBtn(); });
  if (shockBtn) shockBtn->onClick.AddListener([this] { ShockBtn(); });
  if (houseBtn) houseBtn->onClick.AddListener([this] { SwitchToHousePage(); });
  BindDayItems();
  ShowRewards();
  ShowSwitchMarks();
  if (GameManager::Instance) GameManager::Instance->ButtonAddSound(gameObject());
}

// Item i claims day i, so the order of the children under signBtns decides which reward a click
// pays. An item with fewer than two children has no claimable look and gets no listener.
void SignPage::BindDayItems() {
  if (!signBtns) return;
  for (size_t i = 0; i < signBtns->ChildCount(); ++i) {
    engine::GameObject& item = *signBtns->Child(i);
    if (item.ChildCount() <= kClaimableLook) continue;
    auto* claim = item.Child(kClaimableLook)->GetComponentInChildren<engine::Button>(true);
    const int day = static_cast<int>(i);
    if (claim) claim->onClick.AddListener([this, day] { OnSignBtnClik(day); });
  }
}

void SignPage::ShowRewards() {
  if (!signBtns || !UIManager::Instance) return;
  const UIManager& rewards = *UIManager::Instance;
  for (size_t i = 0; i < signBtns->ChildCount(); ++i) {
    engine::GameObject& item = *signBtns->Child(i);
    const int day = static_cast<int>(i);
    if (engine::GameObject* label = item.Find("Day"))
      if (auto* text = label->GetComponent<engine::Text>()) text->text = DayCaption(scene(), day);
    // The seventh day gives a skin, not coins: its item keeps its own picture and words.
    if (day >= kSeventhDay) continue;
    engine::GameObject* amount = item.Find("Amount");
    // An item beyond the end of the reward table keeps the text it came with; the picture below
    // follows the same rule.
    if (auto* text = amount ? amount->GetComponent<engine::Text>() : nullptr;
        text && i < rewards.signCoin.size())
      text->text = std::to_string(rewards.signCoin[i]);
    engine::GameObject* picture = item.Find("Picture");
    if (auto* image = picture ? picture->GetComponent<engine::Image>() : nullptr;
        image && i < rewards.signSprites.size())
      image->sprite = rewards.signSprites[i];
  }
}

void SignPage::OnEnter() {
  BasePanel::OnEnter();
  closing = false;
  InitSignBtn();
  EnterAnimation();
  LogLifeCycle("Enter");
}

void SignPage::OnPause() {
  BasePanel::OnPause();
  LogLifeCycle("Pause");
}

void SignPage::OnResume() {
  BasePanel::OnResume();
  // The popup may have claimed a day.
  InitSignBtn();
  LogLifeCycle("Resume");
}

void SignPage::OnExit() {
  BasePanel::OnExit();
  LogLifeCycle("Exit");
}

// A claimed flag wins over the count of DaysList, which opens days from the first one on. With 3
// entries and only day 0 claimed, item 0 looks claimed, items 1 and 2 claimable and the rest
// locked. Without progress the looks stay as they were.
void SignPage::InitSignBtn() {
  const PlayData* data = GameManager::RunningProgress();
  if (!data || !signBtns) return;
  const size_t items = std::min<size_t>(signBtns->ChildCount(), data->Days().size());
  for (size_t i = 0; i < items; ++i) {
    int look = kLockedLook;
    if (data->Days()[i])
      look = kClaimedLook;
    else if (static_cast<int>(i) < data->DaysList().Count())
      look = kClaimableLook;
    ChangeSign(*signBtns->Child(i), look);
  }
}

// Asks the scene, not the progress: activeInHierarchy is also false while the page itself is
// inactive. A day out of range gives false.
bool SignPage::ShowsClaimable(int day) const {
  if (!signBtns || day < 0 || static_cast<size_t>(day) >= signBtns->ChildCount()) return false;
  const engine::GameObject& item = *signBtns->Child(static_cast<size_t>(day));
  return item.ChildCount() > kClaimableLook && item.Child(kClaimableLook)->activeInHierarchy();
}

void SignPage::ChangeSign(engine::GameObject& trans, int n) {
  const size_t looks = std::min<size_t>(trans.ChildCount(), kLooks);
  for (size_t k = 0; k < looks; ++k) {
    engine::GameObject& look = *trans.Child(k);
    const bool shown = static_cast<int>(k) == n;
    if (look.activeSelf() != shown) look.SetActive(shown);
  }
}

// An empty list counts as everything owned. Missing progress counts as not, which sends
// OnSignBtnClik to the shop alone.
bool SignPage::IsHaveAllCar() const {
  const PlayData* data = GameManager::RunningProgress();
  if (!data) return false;
  for (bool owned : data->Cars())
    if (!owned) return false;
  return true;
}

void SignPage::OnSignBtnClik(int num) {
  UIManager* panels = UIManager::Instance;
  if (!panels) return;
  signNum = num;
  if (num < kSeventhDay) {
    panels->PushPanel(UIPanelType::SIGN_PANEL);
    return;
  }
  // No popup opens for index 6, so the day is not claimed there; the whole cycle is emptied
  // instead, before a panel opens.
  RestartCycle();
  // The skin reward screen pays coins instead when no skin is left to give.
  if (IsHaveAllCar()) panels->PushPanel(UIPanelType::SKIN_PAGE);
  // The shop sees the seventh day in signNum and gives a random skin on entry.
  panels->PushPanel(UIPanelType::SHOP_PAGE);
  // Reset only after the push: the shop looks for the seventh day on entry, and an earlier reset
  // would hide it.
  signNum = -1;
}

// Both records must go together. Flags left set would still show claimed days, and a full DaysList
// beside cleared flags would make the days claimable again.
void SignPage::RestartCycle() {
  PlayData* data = GameManager::RunningProgress();
  if (!data) return;
  data->DaysList().Clear();
  data->Days(std::vector<bool>(PlayData::kSignInDays, false));
}

void SignPage::ShowSetting() {
  engine::RectTransform* sound = RectOf(soundBtn);
  engine::RectTransform* shock = RectOf(shockBtn);
  if (sound && shock) {
    // Whether the fold-out is open is read from the sound switch's height, not from a flag. At 698
    // it is above 600, so the switches slide to 586 and 486; at 586 both return to 698. A press in
    // mid-slide goes by the height reached: 650 counts as folded and opens.
    const bool open = sound->anchoredPosition.y <= kOpenAtMostY;
    engine::DoAnchorPosY(*sound, open ? kFoldedY : kSoundOpenY, kSlideSeconds);
    engine::DoAnchorPosY(*shock, open ? kFoldedY : kShockOpenY, kSlideSeconds);
  }
  ShowSwitchMarks();
}

void SignPage::SoundBtn() {
  PlayData* data = GameManager::RunningProgress();
  if (!data) return;
  data->IsSound(!data->IsSound());
  ShowMark(soundBtn, data->IsSound());
}

void SignPage::ShockBtn() {
  PlayData* data = GameManager::RunningProgress();
  if (!data) return;
  data->IsShock(!data->IsShock());
  ShowMark(shockBtn, data->IsShock());
}

void SignPage::ShowSwitchMarks() {
  const PlayData* data = GameManager::RunningProgress();
  if (!data) return;
  ShowMark(soundBtn, data->IsSound());
  ShowMark(shockBtn, data->IsShock());
}

// An earlier slide is ended before the position is set, or it could go on moving the page. Alpha
// stays 0 until the page stands off screen, so it does not flash at its old place.
void SignPage::EnterAnimation() {
  auto* rect = gameObject().GetComponent<engine::RectTransform>();
  if (!rect) return;
  engine::Tweens::KillTarget(gameObject());
  if (canvasGroup) canvasGroup->alpha = 0.0f;
  SetReceivesInput(false);
  rect->anchoredPosition = {OffScreenX(), 0.0f};
  if (canvasGroup) canvasGroup->alpha = 1.0f;
  engine::Ref<SignPage> self(this);
  engine::DoAnchorPos(*rect, {0.0f, 0.0f}, kSlideSeconds).OnComplete([self] {
    if (self) self->SetReceivesInput(true);
  });
}

// Input goes off first so that a second click cannot start another slide. The panel is left only
// once it is out of sight; until then closing lets IsClosing report the slide.
void SignPage::SwitchToHomePage() {
  auto* rect = gameObject().GetComponent<engine::RectTransform>();
  if (!rect) return;
  engine::Tweens::KillTarget(gameObject());
  SetReceivesInput(false);
  closing = true;
  engine::Ref<SignPage> self(this);
  engine::DoAnchorPos(*rect, {OffScreenX(), 0.0f}, kSlideSeconds).OnComplete([self] {
    if (!self) return;
    self->closing = false;
    if (UIManager::Instance) UIManager::Instance->LeavePanel(*self);
    self->SetReceivesInput(true);
  });
}

// The house rig is switched on before the main camera goes off, so the view passes from one to the
// other without a gap.
void SignPage::SwitchToHousePage() {
  if (UIManager::Instance) UIManager::Instance->PushPanel(UIPanelType::HOUSE_PAGE, false);
  if (HouseScene::Instance) HouseScene::Instance->UpdateHouse();
  if (cameraAndLight) {
    cameraAndLight->SetActive(true);
    if (engine::GameObject* houseScene = cameraAndLight->Parent())
      houseScene->transform().SetLocalScale(engine::Vec3(1.0f));
  }
  if (GameManager::Instance && GameManager::Instance->mainCamera)
    GameManager::Instance->mainCamera->gameObject().SetActive(false);
}

float SignPage::OffScreenX() const {
  // Anchored positions are canvas units; the canvas is as wide as the screen in them.
  const engine::Canvas* canvas = engine::Canvas::RootOf(gameObject());
  return canvas ? canvas->Size().x : scene().ScreenSize().x;
}

void SignPage::SetReceivesInput(bool value) {
  if (canvasGroup) canvasGroup->blocksRaycasts = value;
}
