#include "game/meta/ShopPage.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/FieldSet.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/bridge/AdControl.h"
#include "game/core/GameManager.h"
#include "game/core/Saturating.h"
#include "game/level/LoadScene.h"
#include "game/meta/ScrollViewTool.h"
#include "game/meta/SignPage.h"
#include "game/play/Car.h"
#include "game/ui/UIManager.h"

namespace {

constexpr size_t kCurrentMark = 0;
constexpr size_t kOwnedMark = 1;
constexpr size_t kCover = 3;
constexpr size_t kPickHighlight = 4;

constexpr int kPickSteps = 15;
constexpr float kPickStepSeconds = 0.2f;
constexpr float kPickHoldSeconds = 0.5f;
constexpr float kScaleSeconds = 0.5f;
constexpr int kVideoCoins = 250;

void SetChild(engine::GameObject& item, size_t index, bool shown) {
  if (index >= item.ChildCount()) return;
  engine::GameObject* child = item.Child(index);
  if (child->activeSelf() != shown) child->SetActive(shown);
}

// Current or merely owned: the two looks of an item that can be chosen.
void ShowOwned(engine::GameObject& item, bool current) {
  SetChild(item, kCurrentMark, current);
  SetChild(item, kOwnedMark, !current);
  SetChild(item, kCover, false);
}

// The buttons of an item's not-owned cover: on a video-only item the whole card and its
// video badge, so a tap anywhere on the card asks for the video.
std::vector<engine::Button*> CoverButtons(engine::GameObject& item) {
  if (item.ChildCount() <= kCover) return {};
  return item.Child(kCover)->GetComponentsInChildren<engine::Button>(true);
}

}  // namespace

void ShopPage::DeclareFields(engine::FieldSet& fields) {
  fields.Reference("homeBtn", homeBtn);
  fields.Reference("buyBtn", buyBtn);
  fields.Reference("ADBtn", ADBtn);
  fields.Reference("coinText", coinText);
  fields.Reference("carsParent", carsParent);
  fields.Reference("themeParent", themeParent);
  fields.Reference("mask", mask);
  fields.Reference("scrollViewTool", scrollViewTool);
}

void ShopPage::Awake() {
  BasePanel::Awake();
  if (buyBtn) buyBtn->onClick.AddListener([this] { Buy(); });
  if (homeBtn) homeBtn->onClick.AddListener([this] { SwitchToHomePanel(); });
  if (ADBtn) ADBtn->onClick.AddListener([this] { ADGetMoeny(); });
  BindItems();
  if (GameManager::Instance) GameManager::Instance->ButtonAddSound(gameObject());
}

void ShopPage::BindItems() {
  for (size_t i = 0; carsParent && i < carsParent->ChildCount(); ++i) {
    const int skin = static_cast<int>(i);
    BindItem(
        *carsParent->Child(i), IsVideoCar(skin), [this, skin] { AdCar(skin); },
        [this, skin] { SelectCar(skin); });
  }
  for (size_t i = 0; themeParent && i < themeParent->ChildCount(); ++i) {
    const int theme = static_cast<int>(i);
    BindItem(
        *themeParent->Child(i), IsVideoTheme(theme), [this, theme] { AdTheme(theme); },
        [this, theme] { SelectTheme(theme); });
  }
}

void ShopPage::BindItem(engine::GameObject& item, bool videoOnly, std::function<void()> video,
                        std::function<void()> select) {
  if (videoOnly)
    for (engine::Button* button : CoverButtons(item)) button->onClick.AddListener(video);
  // The first button of an item is its select button; the cover's comes after it.
  if (auto* button = item.GetComponentInChildren<engine::Button>(true))
    button->onClick.AddListener(std::move(select));
}

void ShopPage::SelectCar(int index) {
  PlayData* data = GameManager::RunningProgress();
  if (!data) return;
  data->NowCar(index);
  UpdateCars();
  ShowSeletCar();
}

void ShopPage::SelectTheme(int index) {
  PlayData* data = GameManager::RunningProgress();
  if (!data) return;
  data->NowHouse(index);
  UpdateTheme();
  ShowSeletTheme();
}

void ShopPage::OnEnter() {
  BasePanel::OnEnter();
  closing = false;
  StopPick();
  AdControl::SendUMengMsg("new_car");
  if (scrollViewTool) scrollViewTool->ReSetScroll();
  UpdateTheme();
  UpdateCars();
  UpdateBuyBtn();
  UpdateCoinText();
  if (SignPage::signNum == SignPage::kSeventhDay) RandomCarSkin();
  EnterAnimation();
  LogLifeCycle("Enter");
}

void ShopPage::OnPause() {
  BasePanel::OnPause();
  LogLifeCycle("Pause");
}

void ShopPage::OnResume() {
  BasePanel::OnResume();
  LogLifeCycle("Resume");
}

void ShopPage::OnExit() {
  StopPick();
  BasePanel::OnExit();
  LogLifeCycle("Exit");
}

void ShopPage::ShowOrHideBtn(bool value) {
  if (buyBtn) buyBtn->gameObject().SetActive(value);
  if (ADBtn) ADBtn->gameObject().SetActive(value);
}

void ShopPage::ShowCoinDisplay(bool value) {
  if (!coinText) return;
  if (engine::GameObject* display = coinText->gameObject().Parent()) display->SetActive(value);
}

void ShopPage::SetTitle(std::string_view title) {
  engine::GameObject* object = gameObject().Find("Title");
  if (auto* text = object ? object->GetComponent<engine::Text>() : nullptr)
    text->text = std::string(title);
}

void ShopPage::SetCarSelect(engine::GameObject& item) {
  ShowOwned(item, true);
  SetChild(item, kPickHighlight, false);
}

void ShopPage::SetCarOn(engine::GameObject& item) {
  ShowOwned(item, false);
  SetChild(item, kPickHighlight, false);
}

void ShopPage::SetCarNot(engine::GameObject& item) {
  SetChild(item, kCover, true);
  SetChild(item, kPickHighlight, false);
}

void ShopPage::SetThemeSelect(engine::GameObject& item) {
  ShowOwned(item, true);
}

void ShopPage::SetThemeOn(engine::GameObject& item) {
  ShowOwned(item, false);
}

void ShopPage::SetThemeNot(engine::GameObject& item) {
  SetChild(item, kCover, true);
}

void ShopPage::UpdateCars() {
  carsList.clear();
  const PlayData* data = GameManager::RunningProgress();
  if (!data || !carsParent) return;
  const size_t count = std::min(carsParent->ChildCount(), data->Cars().size());
  for (size_t i = 0; i < count; ++i) {
    engine::GameObject& item = *carsParent->Child(i);
    const int skin = static_cast<int>(i);
    if (skin == data->NowCar())
      SetCarSelect(item);
    else if (data->Cars()[i])
      SetCarOn(item);
    else if (!IsVideoCar(skin))
      carsList.emplace_back(&item);  // keeps its look: the template shows it as not owned
    else
      SetCarNot(item);
  }
}

void ShopPage::UpdateTheme() {
  themeList.clear();
  const PlayData* data = GameManager::RunningProgress();
  if (!data || !themeParent) return;
  const size_t count = std::min(themeParent->ChildCount(), data->House().size());
  for (size_t i = 0; i < count; ++i) {
    engine::GameObject& item = *themeParent->Child(i);
    const int theme = static_cast<int>(i);
    if (theme == data->NowHouse()) {
      SetThemeSelect(item);
    } else if (data->House()[i]) {
      SetThemeOn(item);
    } else if (!IsVideoTheme(theme)) {
      themeList.emplace_back(&item);
      SetThemeNot(item);
    }
  }
}

void ShopPage::ShowSeletCar() {
  if (!LoadScene::Instance) return;
  for (const engine::Ref<Car>& car : LoadScene::Instance->cars)
    if (car) car->UpdateCar();
}

void ShopPage::ShowSeletTheme() {
  LoadScene* lot = LoadScene::Instance;
  if (!lot) return;
  // The theme pieces sit in the container named for them; the other containers (the road
  // among them) must stay as they are.
  engine::GameObject* holder = lot->gameObject().Find("Theme");
  if (!holder) return;
  for (const auto& piece : holder->Children()) scene().Destroy(*piece);
  lot->LoadTheme();
}

void ShopPage::AdCar(int index) {
  engine::Ref<ShopPage> self(this);
  AdControl::ShowRwAd("shop_skin_video", [self, index] {
    if (self) self->AdCarSuccess(index);
  });
}

void ShopPage::AdTheme(int index) {
  engine::Ref<ShopPage> self(this);
  AdControl::ShowRwAd("shop_skin_video", [self, index] {
    if (self) self->AdThemeSuccess(index);
  });
}

void ShopPage::AdCarSuccess(int index) {
  PlayData* data = GameManager::RunningProgress();
  if (!data || index < 0 || index >= static_cast<int>(data->Cars().size())) return;
  data->Cars()[index] = true;
  data->NowCar(index);
  UpdateCars();
  ShowSeletCar();
  // Every owned skin raises the price, this one too.
  UpdateBuyBtn();
}

void ShopPage::AdThemeSuccess(int index) {
  PlayData* data = GameManager::RunningProgress();
  if (!data || index < 0 || index >= static_cast<int>(data->House().size())) return;
  data->House()[index] = true;
  data->NowHouse(index);
  UpdateTheme();
  ShowSeletTheme();
}

bool ShopPage::CanBuy() const {
  const PlayData* data = GameManager::RunningProgress();
  return data && !carsList.empty() && data->Coin() > GameManager::Instance->GetShopMoney();
}

bool ShopPage::IsPicking() const {
  return mask && mask->activeSelf();
}

void ShopPage::UpdateBuyBtn() {
  if (!buyBtn || !GameManager::Instance) return;
  const int price = GameManager::Instance->GetShopMoney();
  if (auto* label = buyBtn->gameObject().GetComponentInChildren<engine::Text>(true))
    label->text = std::to_string(price);
  buyBtn->interactable = CanBuy();
}

void ShopPage::UpdateCoinText() {
  if (const PlayData* data = GameManager::RunningProgress(); data && coinText)
    coinText->text = std::to_string(data->Coin());
}

void ShopPage::Buy() {
  // The list still holds the skin being shown while the pick runs.
  if (!CanBuy() || IsPicking()) return;
  PlayData& data = GameManager::Instance->data;
  data.Coin(data.Coin() - GameManager::Instance->GetShopMoney());
  engine::Log::Info(std::to_string(data.Coin()));
  GrantCandidate(scene().random().Range(0, static_cast<int>(carsList.size())));
}

void ShopPage::RandomCarSkin() {
  if (carsList.empty() || !GameManager::RunningProgress()) return;
  GrantCandidate(scene().random().Range(0, static_cast<int>(carsList.size())));
}

void ShopPage::GrantCandidate(int k) {
  engine::GameObject* item = carsList[static_cast<size_t>(k)].get();
  if (!item) return;
  PlayData& data = GameManager::Instance->data;
  const int skin = item->SiblingIndex();
  data.Cars()[static_cast<size_t>(skin)] = true;
  data.NowCar(skin);
  UpdateBuyBtn();
  UpdateCoinText();
  OnAnimationPlay(k);
}

void ShopPage::OnAnimationPlay(int num) {
  if (mask) mask->SetActive(true);
  // A looped timer rather than a routine of waits: its steps keep to the clock, so the 15
  // steps take 3 s and not a frame more each.
  engine::Ref<ShopPage> self(this);
  pickTimer = scene()
                  .System<engine::Tweens>()
                  .DoValue(0.0f, 1.0f, kPickStepSeconds, [](float) {})
                  .SetTarget(gameObject())
                  .SetLoops(kPickSteps)
                  .OnStepComplete([self] {
                    if (self) self->OnStepComplet();
                  })
                  .OnComplete([self, num] {
                    if (self) self->StartRoutine(self->LastAnimation(num), "LastAnimation");
                  });
}

void ShopPage::OnStepComplet() {
  ClearHighlights();
  Highlight(ConutionRandom());
}

int ShopPage::ConutionRandom() {
  const int count = static_cast<int>(carsList.size());
  if (count <= 1) return 0;
  int drawn;
  do {
    drawn = scene().random().Range(0, count);
    nowNum = drawn;
  } while (drawn == previousNum);
  previousNum = drawn;
  return drawn;
}

void ShopPage::ClearHighlights() {
  for (const engine::Ref<engine::GameObject>& item : carsList)
    if (item) SetCarNot(*item);
}

void ShopPage::Highlight(int num) {
  if (num < 0 || num >= static_cast<int>(carsList.size())) return;
  if (engine::GameObject* item = carsList[static_cast<size_t>(num)].get())
    SetChild(*item, kPickHighlight, true);
}

engine::Routine ShopPage::LastAnimation(int num) {
  co_await engine::WaitForSeconds{kPickHoldSeconds};
  ClearHighlights();
  engine::Log::Info(std::to_string(num));
  Highlight(num);
  co_await engine::WaitForSeconds{kPickHoldSeconds};
  UpdateCars();
  ShowSeletCar();
  if (mask) mask->SetActive(false);
  // The list has lost the skin just bought: the button must not offer an empty draw.
  UpdateBuyBtn();
}

void ShopPage::StopPick() {
  if (!IsPicking()) return;
  pickTimer.Kill();
  StopRoutine("LastAnimation");
  mask->SetActive(false);
  UpdateCars();
  ShowSeletCar();
  UpdateBuyBtn();
}

void ShopPage::ADGetMoeny() {
  engine::Ref<ShopPage> self(this);
  AdControl::ShowRwAd("shop_gold_video", [self] {
    if (!self) return;
    if (PlayData* data = GameManager::RunningProgress())
      data->Coin(Saturating::Add(data->Coin(), kVideoCoins));
    self->UpdateCoinText();
    self->UpdateBuyBtn();
  });
}

void ShopPage::SwitchToHomePanel() {
  SetReceivesInput(false);
  closing = true;
  engine::Ref<ShopPage> self(this);
  engine::DoScale(transform(), 0.0f, kScaleSeconds).OnComplete([self] {
    if (!self) return;
    self->closing = false;
    self->transform().SetLocalScale(engine::Vec3(1.0f));
    self->SetReceivesInput(true);
    if (!UIManager::Instance) return;
    // A screen that came over the shop as it closed (the win screen of a level that ended
    // under it) stays: only the shop leaves.
    if (UIManager::Instance->TopPanel() == self.get())
      UIManager::Instance->ResetStackFrom(*self, UIPanelType::HOME_PAGE);
    else
      UIManager::Instance->LeavePanel(*self);
  });
}

void ShopPage::EnterAnimation() {
  SetReceivesInput(false);
  transform().SetLocalScale(engine::Vec3(0.0f));
  engine::Ref<ShopPage> self(this);
  engine::DoScale(transform(), 1.0f, kScaleSeconds).OnComplete([self] {
    if (self) self->SetReceivesInput(true);
  });
}

void ShopPage::SetReceivesInput(bool value) {
  if (canvasGroup) canvasGroup->blocksRaycasts = value;
}
