#include "game/play/HomePage.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/resources/Resources.h"
#include "engine/scene/Camera.h"
#include "engine/scene/FieldSet.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/bridge/AdControl.h"
#include "game/core/GameManager.h"
#include "game/level/LoadScene.h"
#include "game/meta/HouseScene.h"
#include "game/play/Car.h"
#include "game/play/PlayServices.h"
#include "game/play/RoadManager.h"
#include "game/play/TipManager.h"
#include "game/play/UITip.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiText.h"

namespace {

constexpr int kFirstHouseLevel = 5;
constexpr size_t kDailyTasks = 3;
constexpr int kHappyFaces = 5;
constexpr int kUnhappyFaces = 8;
constexpr float kFaceTurnDegrees = 10.0f;
constexpr float kFaceTurnSeconds = 0.2f;
constexpr float kFaceShrink = 0.3f;
constexpr float kFaceSeconds = 0.5f;

void OnClick(const engine::Ref<engine::Button>& button, std::function<void()> handler) {
  if (button) button->onClick.AddListener(std::move(handler));
}

}  // namespace

void HomePage::DeclareFields(engine::FieldSet& fields) {
  fields.Reference("reStartBtn", reStartBtn);
  fields.Reference("signBtn", signBtn);
  fields.Reference("shopBtn", shopBtn);
  fields.Reference("houseBtn", houseBtn);
  fields.Reference("adTipBtn", adTipBtn);
  fields.Reference("skipBtn", skipBtn);
  fields.Reference("imgTrans", imgTrans);
  fields.Reference("titleLevelNum", titleLevelNum);
  fields.Reference("tip", tip);
}

PlayData* HomePage::SavedData() {
  return GameManager::Instance ? &GameManager::Instance->data : nullptr;
}

// ---------------------------------------------------------------------------------------
// Creation and first start

void HomePage::Awake() {
  BasePanel::Awake();
  BindButtons();
  if (GameManager::Instance) GameManager::Instance->ButtonAddSound(gameObject());
}

void HomePage::BindButtons() {
  OnClick(skipBtn, [this] { ADSkipBtn(); });
  OnClick(adTipBtn, [this] { ADTipBtn(); });
  OnClick(reStartBtn, [this] { ReStartLevel(); });
  OnClick(signBtn, [this] { SwitchToSignPage(); });
  OnClick(shopBtn, [this] { SwitchToShopPage(); });
  OnClick(houseBtn, [this] { SwitchToHousePage(); });
}

void HomePage::Start() {
  if (engine::GameObject* houseScene = scene().FindObject("HouseScene"))
    cameraAndLight = houseScene->Find("SheXiangJi");
  CheckData();
}

std::string HomePage::DayKey(const engine::LocalDateTime& date) {
  return std::to_string(date.month) + "/" + std::to_string(date.day);
}

bool HomePage::SaveFromAnEarlierDay() {
  // The day key has no year. A start on a recorded day writes the save that day, so a save
  // last written longer ago than a calendar day can last holds that key from an earlier year.
  const auto hours = GameManager::Instance ? GameManager::Instance->SaveAgeHours() : std::nullopt;
  return hours && *hours > kLongestCalendarDayHours;
}

void HomePage::CheckData() {
  PlayData* data = SavedData();
  if (!data) return;
  const std::string today = DayKey(scene().clock().Now());
  if (data->DaysList().Contains(today) && !SaveFromAnEarlierDay()) return;
  const size_t tasks = std::min(kDailyTasks, data->tasks.size());
  for (size_t i = 0; i < tasks; ++i) {
    data->tasks[i].progress = 0;
    data->tasks[i].isGet = false;
    GameManager::Instance->SaveData();
  }
  data->DaysList().Add(today);
  GameManager::Instance->SaveData();
  const size_t recorded =
      std::min(static_cast<size_t>(data->DaysList().Count()), data->Days().size());
  for (size_t i = 0; i < recorded; ++i) {
    if (data->Days()[i]) continue;
    if (UIManager::Instance) UIManager::Instance->PushPanel(UIPanelType::SIGN_PAGE);
    return;
  }
}

// ---------------------------------------------------------------------------------------
// Life cycle

void HomePage::OnEnter() {
  BasePanel::OnEnter();
  CheckShopBtn();
  if (IsHaveAllProp()) ShowShopBadge(false);
  LogLifeCycle("Enter");
  hintBoughtWhileCovered = false;
  CancelHint();
  const PlayData* data = SavedData();
  if (houseBtn && data) houseBtn->gameObject().SetActive(data->Level() >= kFirstHouseLevel);
  UpdateUI();
}

void HomePage::OnPause() {
  BasePanel::OnPause();
  LogLifeCycle("Pause");
}

void HomePage::OnResume() {
  BasePanel::OnResume();
  LogLifeCycle("Enter");
  CheckShopBtn();
  if (hintBoughtWhileCovered)
    hintBoughtWhileCovered = false;
  else
    CancelHint();
  UpdateUI();
  LogLifeCycle("Resume");
}

void HomePage::OnExit() {
  BasePanel::OnExit();
  LogLifeCycle("Exit");
}

void HomePage::UpdateUI() {
  const PlayData* data = SavedData();
  if (titleLevelNum && data)
    titleLevelNum->text = UiText::Get(scene(), "home.level", {std::to_string(data->Level())});
}

void HomePage::CheckShopBtn() {
  const PlayData* data = SavedData();
  if (data) ShowShopBadge(data->Coin() >= GameManager::Instance->GetShopMoney());
}

bool HomePage::IsHaveAllProp() const {
  const PlayData* data = SavedData();
  if (!data) return false;
  auto owned = [](bool entry) { return entry; };
  return std::all_of(data->Cars().begin(), data->Cars().end(), owned) &&
         std::all_of(data->House().begin(), data->House().end(), owned);
}

void HomePage::ShowShopBadge(bool shown) {
  if (!shopBtn || shopBtn->gameObject().ChildCount() == 0) return;
  shopBtn->gameObject().Child(0)->SetActive(shown);
}

void HomePage::HideTipHand() {
  if (tip) tip->gameObject().SetActive(false);
}

void HomePage::CancelHint() {
  HideTipHand();
  if (TipManager::Instance) TipManager::Instance->isTip(false);
}

// ---------------------------------------------------------------------------------------
// Buttons

void HomePage::ReStartLevel() {
  // A won lot waits for its result screen, which tearing it down would lose with its rewards.
  if (LevelIsWon()) return;
  if (LoadScene::Instance) LoadScene::Instance->ClaenLevel();
  // The restart never waits for the interstitial.
  AdControl::ShowIntAd("restart_game");
  // Loading the level switches the hint off; the hand loops on at its place until this
  // screen is next entered or resumed.
  if (GameManager::Instance) GameManager::Instance->LoadLevel();
}

bool HomePage::IsInLevel() const {
  return UIManager::Instance && UIManager::Instance->IsOnStack(*this);
}

void HomePage::ADTipBtn() {
  engine::Ref<HomePage> self(this);
  // An answer that comes once the level has been left for the house has nothing to act on.
  AdControl::ShowRwAd("point_video", [self] {
    if (self && self->IsInLevel()) self->TipSuccess();
  });
  if (const PlayData* data = SavedData())
    AdControl::SendUMengMsg("point", std::to_string(data->Level()));
}

void HomePage::TipSuccess() {
  hintBoughtWhileCovered = UIManager::Instance && UIManager::Instance->TopPanel() != this;
  if (tip) tip->gameObject().SetActive(true);
  if (!TipManager::Instance) return;
  TipManager::Instance->uiTip = tip;
  TipManager::Instance->isTip(true);
}

void HomePage::ADSkipBtn() {
  engine::Ref<HomePage> self(this);
  AdControl::ShowRwAd("skip_video", [self] {
    if (self && self->IsInLevel()) self->SkipSuccess();
  });
  if (const PlayData* data = SavedData())
    AdControl::SendUMengMsg("skip", std::to_string(data->Level()));
}

void HomePage::SkipSuccess() {
  PlayData* data = SavedData();
  // A won level has advanced already; skipping it as well would pass over the next one.
  if (!data || LevelIsWon()) return;
  if (LoadScene::Instance) LoadScene::Instance->ClaenLevel();
  data->Level(data->Level() + 1);
  HideTipHand();
  GameManager::Instance->LoadLevel();
  OnEnter();
  // Under another screen (the quit screen the back key opened) the refreshed screen waits.
  if (UIManager::Instance && UIManager::Instance->TopPanel() != this) OnPause();
}

bool HomePage::LevelIsWon() {
  if (!LoadScene::Instance) return false;
  bool anyCar = false;
  for (const engine::Ref<Car>& car : LoadScene::Instance->cars) {
    if (!car) continue;
    if (!car->isPass) return false;
    anyCar = true;
  }
  return anyCar;
}

bool HomePage::CanLeaveLevel() const {
  if (RoadManager::Instance)
    for (const engine::Ref<Car>& car : RoadManager::Instance->cars)
      if (car && !car->isPass) return false;
  // Every car has passed: the level is won and its result screen is on its way.
  return !LevelIsWon();
}

void HomePage::SwitchToSignPage() {
  if (CanLeaveLevel() && UIManager::Instance)
    UIManager::Instance->PushPanel(UIPanelType::SIGN_PAGE);
}

void HomePage::SwitchToShopPage() {
  if (CanLeaveLevel() && UIManager::Instance)
    UIManager::Instance->PushPanel(UIPanelType::SHOP_PAGE);
}

void HomePage::SwitchToHousePage() {
  if (!CanLeaveLevel() || !UIManager::Instance) return;
  UIManager::Instance->PushPanel(UIPanelType::HOUSE_PAGE, false);
  if (HouseScene::Instance) HouseScene::Instance->UpdateHouse();
  ShowHouseCamera();
}

void HomePage::ShowHouseCamera() {
  // Without the house's camera the lot's camera stays on: something must draw the scene.
  engine::GameObject* rig = cameraAndLight.get();
  if (!rig) return;
  rig->SetActive(true);
  engine::Camera* lotCamera = GameManager::Instance && GameManager::Instance->mainCamera
                                  ? GameManager::Instance->mainCamera.get()
                                  : scene().MainCamera();
  if (lotCamera) lotCamera->gameObject().SetActive(false);
  if (engine::GameObject* houseScene = rig->Parent())
    houseScene->transform().SetLocalScale(engine::Vec3(1.0f));
}

// ---------------------------------------------------------------------------------------
// Faces

engine::Image* HomePage::GetExpressionTrans() {
  if (!imgTrans) return nullptr;
  for (engine::Image* image : imgTrans->GetComponentsInChildren<engine::Image>(true))
    if (!image->gameObject().activeSelf()) return image;
  return nullptr;
}

void HomePage::ShowExpressionImg(bool win, Car* car, engine::Vec3 /*direction*/) {
  if (!car) return;
  engine::Image* face = GetExpressionTrans();
  if (!face) return;
  engine::GameObject& object = face->gameObject();
  engine::RectTransform& rect = engine::RectTransform::Require(object);
  rect.anchoredPosition = PlayServices::CanvasPointOf(
      scene(), PlayServices::ScreenPointOf(scene(), car->transform().Position()));
  const int pick = scene().random().Range(1, (win ? kHappyFaces : kUnhappyFaces) + 1);
  const std::string path = std::string("Img/") + (win ? "Good/" : "Bad/") + std::to_string(pick);
  face->sprite = scene().System<engine::Resources>().LoadSprite(path);
  // A face whose picture is still on its way is left out rather than shown at no size.
  if (face->sprite && face->sprite->Waiting()) return;
  face->SetNativeSize();
  // A face that shrank away before starts again at its full size.
  object.transform().SetLocalScale(engine::Vec3(1.0f));
  object.SetActive(true);
  engine::DoLocalRotate(object.transform(), {0.0f, 0.0f, kFaceTurnDegrees}, kFaceTurnSeconds)
      .SetLoops(2, engine::LoopType::Yoyo);
  engine::Ref<engine::GameObject> shown(&object);
  engine::DoScale(object.transform(), kFaceShrink, kFaceSeconds).OnComplete([shown] {
    if (shown) shown->SetActive(false);
  });
}
