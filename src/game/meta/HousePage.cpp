#include "game/meta/HousePage.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/resources/Template.h"
#include "engine/scene/Camera.h"
#include "engine/scene/FieldSet.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/Canvas.h"
#include "game/bridge/AdControl.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/Saturating.h"
#include "game/meta/FlyEffect.h"
#include "game/meta/HouseCamra.h"
#include "game/meta/HouseManager.h"
#include "game/meta/HouseRowItem.h"
#include "game/meta/HouseScene.h"
#include "game/meta/HouseStamp.h"
#include "game/meta/HouseTip.h"
#include "game/meta/IncomeCoolDown.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UiText.h"

namespace {

constexpr int kTipCount = 4;
constexpr int kRowSlots = 7;
constexpr int kFirstSideRow = 2;

// Children of the house-stage row (slot 0); its progress group holds the fill, the stage
// count and the puzzle level of the next stage.
struct StageRow {
  static constexpr int kComplete = 0;
  static constexpr int kPicture = 1;
  static constexpr int kExperience = 2;
  static constexpr int kProfit = 3;
  static constexpr int kProgress = 4;
  static constexpr int kBuy = 5;
  static constexpr int kFill = 0;
  static constexpr int kCount = 1;
  static constexpr int kLevel = 2;
};

// Children of the annex row (slot 1); its progress group holds the fill, the stage count and
// the condition group with its own fill and the puzzle-level label.
struct AnnexRow {
  static constexpr int kComplete = 0;
  static constexpr int kPicture = 1;
  static constexpr int kExperience = 2;
  static constexpr int kProgress = 4;
  static constexpr int kBuy = 5;
  static constexpr int kFill = 0;
  static constexpr int kCount = 1;
  static constexpr int kCondition = 2;
  static constexpr int kConditionFill = 0;
  static constexpr int kConditionLabel = 1;
};

// Children of a side-item row (slots 2 to 6).
struct SideRow {
  static constexpr int kOwned = 0;
  static constexpr int kPicture = 1;
  static constexpr int kExperience = 2;
  static constexpr int kProgress = 3;
  static constexpr int kVideo = 4;
  static constexpr int kLock = 5;
  static constexpr int kFill = 0;
  static constexpr int kLabel = 1;
};

// Where a star of the experience fly effect starts, below and around the tip it rises from.
constexpr float kStarSpreadX = 50.0f;
constexpr float kStarBelowNear = 200.0f;
constexpr float kStarBelowFar = 300.0f;
// How far along the experience bar the stars land.
constexpr float kStarLandingSpread = 150.0f;
// The coins land just left of the coin count.
constexpr engine::Vec2 kCoinLandingOffset{-30.0f, 0.0f};

const char* const kSideItemVideo = "fz_video";

void PlayEffect(SoundType sound) {
  if (AudioManager::Instance) AudioManager::Instance->PlaySourceEffect(sound);
}

std::string Fraction(int part, int whole) {
  return std::to_string(part) + "/" + std::to_string(whole);
}

// The buy button of a stage or annex row: shown once the puzzle level reaches the entry's
// condition, and pressable only with the coins for it.
void ShowBuyButton(const HouseRowItem& row, int buyChild, const Bulid& entry, const PlayData& data,
                   std::function<void()> buy) {
  const bool reached = data.Level() >= entry.condition;
  row.Show({buyChild}, reached);
  if (!reached) return;
  row.SetLabel({buyChild}, std::to_string(entry.coin));
  row.BindButton({buyChild}, std::move(buy), data.Coin() >= entry.coin);
}

bool CanAfford(const Bulid& entry, const PlayData& data) {
  return data.Level() >= entry.condition && data.Coin() >= entry.coin;
}

// The local position of a widget in its parent, laid out as of now.
engine::Vec2 LaidOutLocalPosition(engine::GameObject& object) {
  if (auto* rect = object.GetComponent<engine::RectTransform>()) rect->SyncTransform();
  const engine::Vec3 local = object.transform().LocalPosition();
  return {local.x, local.y};
}

// The centre of a widget's rectangle in its parent, wherever its pivot lies.
engine::Vec2 CentreOf(const engine::RectTransform& rect) {
  return rect.anchoredPosition + (engine::Vec2(0.5f) - rect.pivot) * rect.Size();
}

std::string Describe(engine::Vec2 point) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.1f, %.1f)", point.x, point.y);
  return text;
}

}  // namespace

void HousePage::DeclareFields(engine::FieldSet& fields) {
  fields.Asset("star", star);
  fields.Asset("coin", coin);
  fields.Reference("backBtn", backBtn);
  fields.Reference("coinText", coinText);
  fields.Reference("levelText", levelText);
  fields.Reference("experienceText", experienceText);
  fields.Reference("experienceImg", experienceImg);
  fields.Reference("downTrans", downTrans);
  fields.Reference("rowsTrans", rowsTrans);
  fields.Add("color", color);
  fields.Reference("tipTrans", tipTrans);
}

void HousePage::Start() {
  if (backBtn) backBtn->onClick.AddListener([this] { BackToHomePage(); });
  for (int i = 0; i < kTipCount; ++i)
    if (engine::GameObject* tip = TipObject(i))
      if (engine::Button* button = HouseTip(*tip).Button())
        button->onClick.AddListener([this, i] { OnCoinBtnClick(i); });
  if (GameManager::Instance) GameManager::Instance->ButtonAddSound(gameObject());
}

void HousePage::Update() {
  // The house camera gives up its zoom when the player drags the scene; the drawer goes with it.
  if (drawerShown_ && !HouseCamra::isOn) ChangeHouseDown(false);
}

void HousePage::LateUpdate() {
  UpdateTip();
}

void HousePage::OnEnter() {
  BasePanel::OnEnter();
  LogLifeCycle("Enter");
  if (AudioManager::Instance) AudioManager::Instance->PlaySourceLoop(SoundType::Sea);
  AdControl::SendUMengMsg("house");
  UpdateCoinText();
  InitTip();
  UpdatExperienceImg();
}

void HousePage::OnPause() {
  BasePanel::OnPause();
  LogLifeCycle("Pause");
}

void HousePage::OnResume() {
  BasePanel::OnResume();
  LogLifeCycle("Resume");
}

void HousePage::OnExit() {
  BasePanel::OnExit();
  LogLifeCycle("Exit");
  if (AudioManager::Instance) AudioManager::Instance->StopSourceLoop();
  ChangeHouseDown(false);
}

void HousePage::UpdateDown(int num) {
  HData* saved = Saved(num);
  if (!saved || num >= static_cast<int>(Config().dataArray.size())) return;
  ChangeHouseDown(true);
  nowHouse = num;
  house = &Config().dataArray[num];
  hData = saved;
  const int rows = house->GetNum();
  for (int k = 0; k < kRowSlots; ++k)
    if (engine::GameObject* slot = RowSlot(k)) slot->SetActive(k < rows);
  UpdateHouse();
  UpdateTwo();
  for (int k = kFirstSideRow; k < std::min(rows, kRowSlots); ++k) UpdateOther(k);
}

void HousePage::ChangeHouseDown(bool isOn) {
  HouseCamra::isOn = isOn;
  drawerShown_ = isOn;
  if (!downTrans) return;
  // A slide still under way would pull against the new one.
  engine::Tweens::KillTarget(downTrans->gameObject());
  engine::DoAnchorPos(*downTrans, isOn ? kDrawerShown : kDrawerHidden, kDrawerSeconds);
}

void HousePage::StarFlyEffects(int n) {
  engine::GameObject* tip = TipObject(n);
  auto* tipRect = tip ? tip->GetComponent<engine::RectTransform>() : nullptr;
  if (!star || !tipRect || !experienceImg) return;
  engine::GameObject* bar = experienceImg->gameObject().Parent();
  if (!bar) return;
  engine::Random& random = scene().random();
  const engine::Vec2 from = CentreOf(*tipRect);
  const engine::Vec2 barCentre = LaidOutLocalPosition(*bar);
  // How far right along the bar the stars may land depends on how full it is.
  const float fill = experienceImg->EffectiveFillAmount();
  const float reach = fill >= 0.5f ? fill * kStarLandingSpread : -fill * kStarLandingSpread;
  for (int i = 0; i < FlyEffect::kCount; ++i) {
    const engine::Vec2 start{random.Range(from.x - kStarSpreadX, from.x + kStarSpreadX),
                             random.Range(from.y - kStarBelowFar, from.y - kStarBelowNear)};
    const engine::Vec2 end = barCentre + engine::Vec2(random.Range(-kStarLandingSpread, reach), 0);
    FlyEffect::Launch(*star, gameObject(), start, end);
    engine::Log::Info(Describe(experienceImg->rectTransform().anchoredPosition));
  }
}

void HousePage::CoinFlyEffects(int n) {
  PlayEffect(SoundType::CollectCoin);
  engine::GameObject* tip = TipObject(n);
  auto* tipRect = tip ? tip->GetComponent<engine::RectTransform>() : nullptr;
  if (!coin || !tipRect || !coinText) return;
  engine::GameObject* counter = coinText->gameObject().Parent();
  if (!counter) return;
  engine::Random& random = scene().random();
  const engine::Vec2 centre = CentreOf(*tipRect);
  const engine::Vec2 half = tipRect->Size() * 0.5f;
  const engine::Vec2 end = LaidOutLocalPosition(*counter) + kCoinLandingOffset;
  for (int i = 0; i < FlyEffect::kCount; ++i) {
    const engine::Vec2 start{random.Range(centre.x - half.x, centre.x + half.x),
                             random.Range(centre.y - half.y, centre.y + half.y)};
    FlyEffect::Launch(*coin, gameObject(), start, end);
  }
}

void HousePage::OnCoinBtnClick(int n) {
  HData* saved = Saved(n);
  engine::GameObject* tipObject = TipObject(n);
  if (!saved || !tipObject || saved->houseLevelNum < 0) return;
  const HouseTip tip(*tipObject);
  if (tip.IsReady()) {
    Collect(n, *saved);
    return;
  }
  tip.ShowRemaining(IncomeCoolDown::RemainingText(CoolDownOf(*saved).RemainingMinutes()));
}

void HousePage::Collect(int n, HData& saved) {
  CoinFlyEffects(n);
  const auto stages = Config().dataArray[n].GetHouse();
  const Bulid& current = stages[std::min(saved.houseLevelNum, House::kStageCount - 1)];
  saved.lastTime = HouseStamp::At(scene().clock().Now()).Text();
  PlayData& data = GameManager::Instance->data;
  data.Coin(Saturating::Add(data.Coin(), current.profit));
  UpdateCoinText();
  GameManager::Instance->SaveData();
  InitTip();
}

void HousePage::InitTip() {
  for (int i = 0; i < kTipCount; ++i) {
    engine::GameObject* tipObject = TipObject(i);
    const HData* saved = Saved(i);
    if (!tipObject || !saved || i >= static_cast<int>(Config().dataArray.size())) continue;
    const HouseTip tip(*tipObject);
    if (saved->houseLevelNum < 0) {
      tip.ShowUnbuilt();
      continue;
    }
    const auto stages = Config().dataArray[i].GetHouse();
    const Bulid& current = stages[std::min(saved->houseLevelNum, House::kStageCount - 1)];
    tip.ShowIncome(current.profit, CoolDownOf(*saved));
  }
}

IncomeCoolDown HousePage::CoolDownOf(const HData& saved) const {
  const auto since = saved.lastTime ? HouseStamp::Parse(*saved.lastTime) : std::nullopt;
  if (since) return IncomeCoolDown::Since(*since, scene().clock().Now());
  // Only this page writes the stamp; one it cannot read must not keep the coins from the player.
  engine::Log::Warning("house page: unreadable lastTime '" + saved.lastTime.value_or("null") +
                       "'; the house is ready to collect");
  return IncomeCoolDown::Over();
}

void HousePage::UpdateTip() {
  engine::Camera* camera = HouseCamra::houseCamera.get();
  engine::Canvas* canvas = UIRoot::Instance
                               ? UIRoot::Instance->gameObject().GetComponent<engine::Canvas>()
                               : engine::Canvas::RootOf(gameObject());
  if (!camera || !canvas || !HouseScene::Instance) return;
  const int width = static_cast<int>(scene().ScreenSize().x);
  const int height = static_cast<int>(scene().ScreenSize().y);
  if (width <= 0 || height <= 0) return;
  const engine::Vec2 canvasSize = canvas->Size();
  // Screen pixels from the screen centre to canvas units from the tips' centre.
  const engine::Vec2 scale{canvasSize.x / static_cast<float>(width),
                           canvasSize.y / static_cast<float>(height)};
  const engine::Vec2 centre{static_cast<float>(width / 2), static_cast<float>(height / 2)};
  for (int i = 0; i < kTipCount; ++i) {
    engine::GameObject* anchor = TipAnchor(i);
    engine::GameObject* tip = TipObject(i);
    auto* rect = tip ? tip->GetComponent<engine::RectTransform>() : nullptr;
    const HData* saved = Saved(i);
    if (!anchor || !rect || !saved) continue;
    const engine::Vec3 onScreen = camera->WorldToScreenPoint(anchor->transform().Position());
    // Each built stage is a storey taller, so the tip rises with it.
    const int lift = (height / 25) * (saved->houseLevelNum + 1);
    rect->anchoredPosition = (engine::Vec2(onScreen.x, onScreen.y) - centre) * scale +
                             engine::Vec2(0.0f, static_cast<float>(lift));
  }
}

engine::GameObject* HousePage::TipAnchor(int houseNum) const {
  const auto& roots = HouseScene::Instance->trans;
  if (houseNum >= static_cast<int>(roots.size())) return nullptr;
  engine::GameObject* root = roots[houseNum].get();
  engine::GameObject* stages = root ? root->Child(0) : nullptr;
  return stages ? stages->Child(0) : nullptr;
}

void HousePage::UpdatExperienceImg() {
  if (!GameManager::Instance) return;
  const std::vector<int>& thresholds = Config().levelNum;
  const int experience = GameManager::Instance->data.HouseExperience();
  level = Config().HouseLevel(experience, level);
  if (level < 0 || level >= static_cast<int>(thresholds.size())) return;
  const int threshold = thresholds[level];
  if (levelText) levelText->text = std::to_string(level);
  if (experienceText) experienceText->text = Fraction(experience, threshold);
  if (!experienceImg) return;
  // A template cannot name an image's type (that key names the component).
  experienceImg->type = engine::ImageType::Filled;
  experienceImg->SetFillAmount(
      threshold > 0 ? static_cast<float>(experience) / static_cast<float>(threshold) : 1.0f);
}

void HousePage::UpdateCoinText() {
  if (coinText && GameManager::Instance)
    coinText->text = std::to_string(GameManager::Instance->data.Coin());
}

void HousePage::UpdateHouse() {
  engine::GameObject* slot = RowSlot(0);
  if (!slot || !house || !hData || !GameManager::Instance) return;
  const HouseRowItem row(*slot);
  const auto stages = house->GetHouse();
  const int built = std::max(hData->houseLevelNum, -1);
  if (built >= House::kStageCount - 1) {
    row.SetPicture({StageRow::kPicture}, stages[House::kStageCount - 1].sprite);
    row.Show({StageRow::kComplete}, true);
    for (int child :
         {StageRow::kExperience, StageRow::kProfit, StageRow::kProgress, StageRow::kBuy})
      row.Show({child}, false);
    return;
  }
  const Bulid& next = stages[built + 1];
  row.SetPicture({StageRow::kPicture}, next.sprite);
  row.Show({StageRow::kComplete}, false);
  for (int child : {StageRow::kExperience, StageRow::kProfit, StageRow::kProgress})
    row.Show({child}, true);
  row.SetLabel({StageRow::kExperience}, std::to_string(next.experience));
  row.SetLabel({StageRow::kProfit}, std::to_string(next.profit));
  row.SetFill({StageRow::kProgress, StageRow::kFill},
              static_cast<float>(built + 1) / static_cast<float>(House::kStageCount));
  row.SetLabel({StageRow::kProgress, StageRow::kCount}, Fraction(built + 1, House::kStageCount));
  row.SetLabel({StageRow::kProgress, StageRow::kLevel},
               UiText::Get(scene(), "house.stageLevel", {std::to_string(next.level)}));
  ShowBuyButton(row, StageRow::kBuy, next, GameManager::Instance->data, [this] { BuyHouse(); });
}

void HousePage::UpdateTwo() {
  engine::GameObject* slot = RowSlot(1);
  if (!slot || !house || !hData || !GameManager::Instance) return;
  const HouseRowItem row(*slot);
  const auto annex = house->GetTwo();
  const int count = static_cast<int>(annex.size());
  const int bought = std::max(hData->houseTwoNum, -1);
  if (bought + 1 >= count) {
    // The picture stays the one of the last stage shown.
    row.Show({AnnexRow::kComplete}, true);
    for (int child : {AnnexRow::kExperience, AnnexRow::kProgress, AnnexRow::kBuy})
      row.Show({child}, false);
    return;
  }
  const Bulid& next = annex[bought + 1];
  const PlayData& data = GameManager::Instance->data;
  row.SetPicture({AnnexRow::kPicture}, next.sprite);
  row.Show({AnnexRow::kComplete}, false);
  row.Show({AnnexRow::kExperience}, true);
  row.Show({AnnexRow::kProgress}, true);
  row.SetLabel({AnnexRow::kExperience}, std::to_string(next.experience));
  row.SetFill({AnnexRow::kProgress, AnnexRow::kFill},
              static_cast<float>(bought + 1) / static_cast<float>(count));
  row.SetLabel({AnnexRow::kProgress, AnnexRow::kCount}, Fraction(bought + 1, count));
  // Levels played past the condition count as the condition met: "9/7" read as a broken bar.
  const int reached = std::min(data.Level(), next.condition);
  row.SetFill(
      {AnnexRow::kProgress, AnnexRow::kCondition, AnnexRow::kConditionFill},
      next.condition > 0 ? static_cast<float>(reached) / static_cast<float>(next.condition) : 1.0f);
  row.SetLabel({AnnexRow::kProgress, AnnexRow::kCondition, AnnexRow::kConditionLabel},
               Fraction(reached, next.condition));
  ShowBuyButton(row, AnnexRow::kBuy, next, data, [this] { BuyTwo(); });
}

void HousePage::UpdateOther(int n) {
  engine::GameObject* slot = RowSlot(n);
  if (!slot || !house || !hData || !GameManager::Instance) return;
  const HouseRowItem row(*slot);
  const Bulid item = house->GetOther(n);
  const size_t k = static_cast<size_t>(n - kFirstSideRow);
  row.SetPicture({SideRow::kPicture}, item.sprite);
  row.Show({SideRow::kOwned}, false);
  if (level < item.level) {
    for (int child : {SideRow::kPicture, SideRow::kExperience, SideRow::kProgress, SideRow::kVideo})
      row.Show({child}, false);
    row.Show({SideRow::kLock}, true);
    row.SetLabel({SideRow::kLock},
                 UiText::Get(scene(), "house.lockLevel", {std::to_string(item.level)}));
    return;
  }
  for (int child : {SideRow::kPicture, SideRow::kExperience, SideRow::kProgress, SideRow::kVideo})
    row.Show({child}, true);
  row.Show({SideRow::kLock}, false);
  if (k < hData->otherNum.size() && hData->otherNum[k]) {
    row.Show({SideRow::kOwned}, true);
    for (int child : {SideRow::kExperience, SideRow::kProgress, SideRow::kVideo})
      row.Show({child}, false);
    return;
  }
  row.SetFill({SideRow::kProgress, SideRow::kFill}, 0.0f);
  row.SetLabel({SideRow::kProgress, SideRow::kLabel}, "0/1");
  row.BindButton({SideRow::kVideo}, [this, n] { BuyADOther(n); });
}

void HousePage::BuyHouse() {
  if (!house || !hData || !GameManager::Instance) return;
  const int next = hData->houseLevelNum + 1;
  if (next < 0 || next >= House::kStageCount) return;
  const Bulid stage = house->GetHouse()[next];
  PlayData& data = GameManager::Instance->data;
  // The button is only pressable when this holds; a stale one must not run the coins negative.
  if (!CanAfford(stage, data)) return;
  PlayEffect(SoundType::BuildHouse);
  hData->houseLevelNum = next;
  // The first stage starts the house's first cool-down; later stages leave it running.
  if (next == 0) hData->lastTime = HouseStamp::At(scene().clock().Now()).Text();
  data.Coin(data.Coin() - stage.coin);
  data.HouseExperience(Saturating::Add(data.HouseExperience(), stage.experience));
  OnBuyBtnClik();
  UpdateDown(nowHouse);
  InitTip();
}

void HousePage::BuyTwo() {
  if (!house || !hData || !GameManager::Instance) return;
  const auto annex = house->GetTwo();
  const int next = hData->houseTwoNum + 1;
  if (next < 0 || next >= static_cast<int>(annex.size())) return;
  const Bulid& stage = annex[next];
  PlayData& data = GameManager::Instance->data;
  if (!CanAfford(stage, data)) return;
  hData->houseTwoNum = next;
  PlayEffect(SoundType::BuildHouse);
  data.Coin(data.Coin() - stage.coin);
  data.HouseExperience(Saturating::Add(data.HouseExperience(), stage.experience));
  OnBuyBtnClik();
  UpdateDown(nowHouse);
}

void HousePage::BuyADOther(int n) {
  // The reward belongs to the item the video was watched for, even if another house has been
  // selected by the time the host answers.
  const int houseNum = nowHouse;
  engine::Ref<HousePage> page(this);
  AdControl::ShowRwAd(kSideItemVideo, [page, houseNum, n] {
    if (page) page->GrantSideItem(houseNum, n);
  });
}

void HousePage::GrantSideItem(int houseNum, int row) {
  HData* saved = Saved(houseNum);
  if (!saved || houseNum >= static_cast<int>(Config().dataArray.size())) return;
  const size_t k = static_cast<size_t>(row - kFirstSideRow);
  if (row < kFirstSideRow || k >= saved->otherNum.size() || saved->otherNum[k]) return;
  saved->otherNum[k] = true;
  PlayEffect(SoundType::BuildHouse);
  PlayData& data = GameManager::Instance->data;
  data.HouseExperience(Saturating::Add(data.HouseExperience(),
                                       Config().dataArray[houseNum].GetOther(row).experience));
  OnBuyBtnClik();
  UpdateDown(nowHouse);
}

void HousePage::OnBuyBtnClik() {
  StarFlyEffects(nowHouse);
  UpdatExperienceImg();
  UpdateCoinText();
  if (HouseScene::Instance) HouseScene::Instance->UpdateHouse();
}

void HousePage::BackToHomePage() {
  if (UIManager::Instance) UIManager::Instance->PushPanel(UIPanelType::HOME_PAGE, false);
  HideHouseScene();
}

void HousePage::HideHouseScene() {
  if (HouseScene::Instance) HouseScene::Instance->transform().SetLocalScale(engine::Vec3(0.0f));
  if (engine::Camera* camera = HouseCamra::houseCamera.get())
    if (engine::GameObject* rig = camera->gameObject().Parent()) rig->SetActive(false);
  if (GameManager::Instance && GameManager::Instance->mainCamera)
    GameManager::Instance->mainCamera->gameObject().SetActive(true);
}

const HouseManager& HousePage::Config() const {
  static const HouseManager kNothingToBuild;
  return GameManager::HouseManager ? *GameManager::HouseManager : kNothingToBuild;
}

HData* HousePage::Saved(int houseNum) const {
  if (!GameManager::Instance || houseNum < 0) return nullptr;
  auto& houses = GameManager::Instance->houseData.hDatas;
  return houseNum < static_cast<int>(houses.size()) ? &houses[houseNum] : nullptr;
}

engine::GameObject* HousePage::TipObject(int houseNum) const {
  return tipTrans && houseNum >= 0 ? tipTrans->Child(static_cast<size_t>(houseNum)) : nullptr;
}

const engine::Text* HousePage::ShownPrice(int slot) const {
  engine::GameObject* row = RowSlot(slot);
  if (!row || slot >= kFirstSideRow) return nullptr;
  return HouseRowItem(*row).ShownLabel({slot == 0 ? StageRow::kBuy : AnnexRow::kBuy});
}

const engine::Text* HousePage::ShownExperience(int slot) const {
  engine::GameObject* row = RowSlot(slot);
  if (!row) return nullptr;
  const int child = slot == 0   ? StageRow::kExperience
                    : slot == 1 ? AnnexRow::kExperience
                                : SideRow::kExperience;
  return HouseRowItem(*row).ShownLabel({child});
}

engine::GameObject* HousePage::RowSlot(int slot) const {
  return rowsTrans && slot >= 0 ? rowsTrans->Child(static_cast<size_t>(slot)) : nullptr;
}
