#include "game/screens/WinPage.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/FieldSet.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/bridge/AdControl.h"
#include "game/core/GameManager.h"
#include "game/core/Saturating.h"
#include "game/level/LoadScene.h"
#include "game/screens/PanelFade.h"
#include "game/screens/PanelVideo.h"
#include "game/screens/ScreenWidgets.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiText.h"

namespace {

// The fade and the bar run one after the other, so the first controls come about three seconds
// after entry; the card slide then takes one more second before the tasks show.
constexpr float kFadeInSeconds = 1.0f;
constexpr float kBarSeconds = 2.0f;
constexpr float kCardSlideSeconds = 1.0f;
// Paid on top of the level's coins, which makes ten times in all.
constexpr int kCoinVideoFactor = 9;
// One more than kCoinVideoFactor, because the button's label counts the coins already paid on
// entry. The two have to change together.
constexpr int kCoinOfferFactor = 10;
constexpr int kKeysPerVideo = 3;
// The anchored position ReductionUI returns the card to after PageAnimation has slid it aside.
const engine::Vec2 kCardHome{0.0f, 296.0f};

// Theme n's offer picture is "Theme/n/1", its card picture "Theme/n/2".
std::string ThemeSprite(int number, int picture) {
  return "Theme/" + std::to_string(number) + "/" + std::to_string(picture);
}

// Rounds down: 0.25 reads 25%, and a bar at 0.999 still reads 99%.
std::string Percent(float fill) {
  return std::to_string(static_cast<int>(std::floor(fill * 100.0f))) + "%";
}

}  // namespace

void WinPage::DeclareFields(engine::FieldSet& fields) {
  fields.Reference("closeBtn", closeBtn);
  fields.Reference("adButton", adButton);
  fields.Reference("giveUpBtn", giveUpBtn);
  fields.Reference("getSkinBtn", getSkinBtn);
  fields.Reference("skin", skin);
  fields.Reference("skinProgress", skinProgress);
  fields.Reference("skinProgressText", skinProgressText);
  fields.Reference("Task", Task);
  fields.Reference("mask", mask);
  fields.Reference("coinBox", coinBox);
  fields.Reference("coinText", coinText);
}

void WinPage::Awake() {
  BasePanel::Awake();
  ScreenWidgets::MakeFillBar(skinProgress.get());
  // ShowTaskRow looks up the bar by the same spelling, "Pogress", so a renamed child needs both
  // places changed.
  if (Task)
    for (size_t k = 0; k < PlayData::kTaskCount && k < Task->ChildCount(); ++k)
      ScreenWidgets::MakeFillBar(ScreenWidgets::Find<engine::Image>(Task->Child(k), "Pogress"));
}

PlayData* WinPage::Data() {
  return GameManager::Instance ? &GameManager::Instance->data : nullptr;
}

void WinPage::OnEnter() {
  BasePanel::OnEnter();
  LogLifeCycle("Enter");
  StopTweens();
  leaving = false;
  AdControl::ShowMessageAdWithDP("msg", nullptr, -1, -1);
  AdControl::ShowIntAd("level_win");
  ScreenWidgets::SetActive(&gameObject(), "LogoGet", true);
  LoadSkinSprite();
  UnpdateTask();
  ShowTask();
  if (IsHaveAllTheme()) {
    ScreenWidgets::SetActive(skinProgress, false);
    ScreenWidgets::SetActive(skin.get(), "Track", false);
    ScreenWidgets::SetActive(skin.get(), "BG", false);
    ScreenWidgets::SetActive(skin.get(), "skin", false);
    ScreenWidgets::SetActive(skin.get(), "BlackMask", false);
    ScreenWidgets::SetActive(coinBox, true);
  }
  EnterAnimation();
  if (!buttonsBound) BindButtons();
}

void WinPage::BindButtons() {
  // OnEnter runs on each visit; a second set of listeners would make one tap act twice.
  buttonsBound = true;
  if (adButton) adButton->onClick.AddListener([this] { AdBtn(); });
  if (giveUpBtn) giveUpBtn->onClick.AddListener([this] { PageAnimation(); });
  if (closeBtn) closeBtn->onClick.AddListener([this] { SwitchToHomePanel(); });
  if (getSkinBtn) getSkinBtn->onClick.AddListener([this] { GetSkinADBtn(); });
  sounds.GiveTo(gameObject());
}

void WinPage::OnResume() {
  BasePanel::OnResume();
  LogLifeCycle("Resume");
}

void WinPage::OnExit() {
  BasePanel::OnExit();
  LogLifeCycle("Exit");
  AdControl::HideMessageAd();
  // Taken off the stack before its fade finished, it still leaves the next level behind it.
  BuildNextLevel();
  ReductionUI();
}

void WinPage::AdBtn() {
  PanelVideo::Show("gold_video", *this, &WinPage::AdBtnSuccess);
}

void WinPage::AdBtnSuccess() {
  // Once the way to the next level has begun, the level's coins are settled.
  if (leaving) return;
  // For a level worth 20 coins, 20 were paid on entry and 180 are added here, the 200 on the
  // label. This comes before SwitchToHomePanel, which sets leaving and so bars a second payment.
  AddCoin(levelCoin * kCoinVideoFactor);
  SwitchToHomePanel();
}

void WinPage::GetSkinADBtn() {
  PanelVideo::Show("map_video", *this, &WinPage::GetSkinSuccess);
}

void WinPage::GetSkinSuccess() {
  if (!isFull) return;  // no theme is offered on this entry
  ScreenWidgets::SetActive(skin.get(), "BlackMask/IsLock", true);
  if (PlayData* data = Data()) {
    // The first theme not owned is searched for again, by the same rule LoadSkinSprite used to
    // pick the pictures, so the theme granted matches the one offered while the list is unchanged.
    auto& themes = data->House();
    const auto next = std::find(themes.begin(), themes.end(), false);
    if (next != themes.end()) {
      *next = true;
      // This setter saves, the theme just owned with it.
      data->NowHouse(static_cast<int>(next - themes.begin()));
    }
  }
  PageAnimation();
}

void WinPage::AddCoin(int num) {
  if (PlayData* data = Data()) data->Coin(Saturating::Add(data->Coin(), num));
}

void WinPage::AddKeySucess() {
  if (PlayData* data = Data()) data->Key(data->Key() + kKeysPerVideo);
}

// Without game data the answer is no. An empty theme list counts as all owned, because std::all_of
// is true for an empty range.
bool WinPage::IsHaveAllTheme() const {
  const PlayData* data = Data();
  if (!data) return false;
  const auto& themes = data->House();
  return std::all_of(themes.begin(), themes.end(), [](bool owned) { return owned; });
}

void WinPage::LoadSkinSprite() {
  if (const PlayData* data = Data()) {
    const auto& themes = data->House();
    const auto next = std::find(themes.begin(), themes.end(), false);
    if (next != themes.end()) {
      // Pictures are numbered from 1 and the list from 0: if entry 2 is the first not owned,
      // skinIndex becomes 3.
      skinIndex = static_cast<int>(next - themes.begin()) + 1;
      engine::Log::Info(std::to_string(skinIndex));
    }
  }
  // When no theme is left skinIndex keeps its earlier value; it is 0 if none was ever found, and
  // then no picture is set.
  if (skinIndex > 0)
    ScreenWidgets::SetSprite(ScreenWidgets::Find<engine::Image>(skin.get(), "skin"),
                             ThemeSprite(skinIndex, 2));
}

void WinPage::UnpdateTask() {
  // The upper bound is exclusive, hence the + 1: the draw gives 14 to 25.
  levelCoin = scene().random().Range(kMinLevelCoin, kMaxLevelCoin + 1);
  if (coinText) coinText->text = std::to_string(levelCoin);
  PlayData* data = Data();
  // Without game data the coins are still drawn and shown, but nothing is paid.
  if (!data) return;
  if (data->tasks.size() >= PlayData::kTaskCount) {
    const LoadScene* lot = LoadScene::Instance;
    data->tasks[0].progress = Saturating::Add(data->tasks[0].progress, 1);
    // A level with 6 cars moves this task on by 6; with no level present it moves by 0.
    data->tasks[1].progress =
        Saturating::Add(data->tasks[1].progress, lot ? static_cast<int>(lot->cars.size()) : 0);
    if (lot && lot->isSteady) {
      data->tasks[2].progress = Saturating::Add(data->tasks[2].progress, 1);
    }
  }
  // Saves the task progress as well.
  data->Coin(Saturating::Add(data->Coin(), levelCoin));
}

void WinPage::ShowTask() {
  for (size_t k = 0; k < PlayData::kTaskCount; ++k) ShowTaskRow(k);
  ScreenWidgets::SetText(Task.get(), "Coin/Text", "+" + std::to_string(levelCoin));
  if (adButton && adButton->gameObject().ChildCount() > 0)
    if (auto* label = adButton->gameObject().Child(0)->GetComponentInChildren<engine::Text>(true))
      label->text = std::to_string(levelCoin * kCoinOfferFactor);
}

void WinPage::ShowTaskRow(size_t index) {
  PlayData* data = Data();
  if (!data || index >= data->tasks.size() || !Task || index >= Task->ChildCount()) return;
  engine::GameObject* row = Task->Child(index);
  ::Task& task = data->tasks[index];
  // The reward stays written under the tick too: it is what the row announced.
  ScreenWidgets::SetText(row, "Coin/Text", "+" + std::to_string(task.coin));
  if (task.progress < task.target) {
    // A row that was done on an earlier day shows its reward again once the tasks restart.
    ScreenWidgets::SetActive(row, "Coin", true);
    ScreenWidgets::SetActive(row, "Gou", false);
  } else {
    ScreenWidgets::SetActive(row, "Coin", false);
    ScreenWidgets::SetActive(row, "Gou", true);
    task.progress = task.target;
    if (!task.isGet) {
      // Marked before the payment, whose save then holds the mark: a crash right after
      // cannot pay the reward a second time.
      task.isGet = true;
      AddCoin(task.coin);
    }
  }
  ScreenWidgets::SetText(row, "TaskText",
                         UiText::Get(scene(), "win.taskProgress",
                                     {UiText::TaskName(scene(), task.name),
                                      std::to_string(task.progress), std::to_string(task.target)}));
  if (auto* bar = ScreenWidgets::Find<engine::Image>(row, "Pogress"))
    bar->fillAmount = task.target > 0
                          ? static_cast<float>(task.progress) / static_cast<float>(task.target)
                          : 1.0f;
}

void WinPage::EnterAnimation() {
  const PlayData* data = Data();
  ShowBar(data ? data->SkinProgress() : 0.0f);
  canvasGroup->alpha = 0.0f;
  engine::DoFade(*canvasGroup, 1.0f, kFadeInSeconds).OnComplete([this] {
    PlayData* progress = Data();
    const float from = progress ? progress->SkinProgress() : 0.0f;
    // From 0.5 the bar runs to 0.75; from 0.9 it stops at 1 instead of passing it.
    const float to = std::min(from + kBarStep, 1.0f);
    // Stored before the bar starts moving, so this win's step counts even if the screen is left
    // while the bar is filling.
    if (progress) progress->SkinProgress(to);
    // The tween is tied to the screen's object, which lets StopTweens end it on the next entry.
    scene()
        .System<engine::Tweens>()
        .DoValue(from, to, kBarSeconds, [this](float fill) { ShowBar(fill); })
        .SetTarget(gameObject())
        .OnComplete([this] { FinishEntry(); });
  });
}

void WinPage::ShowBar(float fill) {
  if (skinProgress) skinProgress->fillAmount = fill;
  if (skinProgressText) skinProgressText->text = Percent(fill);
}

void WinPage::FinishEntry() {
  ScreenWidgets::SetActive(&gameObject(), "LogoGet", false);
  SkinProgessIsFull();
  sounds.GiveTo(gameObject());
}

void WinPage::SkinProgessIsFull() {
  PlayData* data = Data();
  const float fill = skinProgress ? skinProgress->fillAmount : data ? data->SkinProgress() : 0.0f;
  // With every theme owned a full bar has nothing to offer; the screen goes on as after a
  // bar that is not full.
  if (fill < 1.0f || IsHaveAllTheme()) {
    isFull = false;
    ScreenWidgets::SetActive(mask, true);
    PageAnimation();
    return;
  }
  ScreenWidgets::SetActive(skin.get(), "BlackMask", true);
  ScreenWidgets::SetSprite(
      ScreenWidgets::Find<engine::Image>(skin.get(), "BlackMask/Mask/fullSkin"),
      ThemeSprite(skinIndex, 1));
  ScreenWidgets::SetActive(skin.get(), "skin", false);
  ScreenWidgets::SetActive(giveUpBtn, true);
  ScreenWidgets::SetActive(getSkinBtn, true);
  // The saved progress starts again at once, but the bar stays drawn full with its 100 %
  // while the offer is shown: an empty bar under "100%" read as nothing won.
  if (data) data->SkinProgress(0.0f);
  isFull = true;
}

// Reached from a bar with nothing to offer, from the refusal and from the theme video; isFull
// tells whether the two offer controls are up and must be hidden.
void WinPage::PageAnimation() {
  if (isFull) {
    ScreenWidgets::SetActive(giveUpBtn, false);
    ScreenWidgets::SetActive(getSkinBtn, false);
  }
  ScreenWidgets::SetActive(closeBtn, true);
  ScreenWidgets::SetActive(adButton, true);
  auto revealTasks = [this] {
    ScreenWidgets::SetActive(Task, true);
    ScreenWidgets::SetActive(mask, false);
  };
  // With no card there is no slide whose end could show the tasks, so they appear at once.
  if (!skin) {
    revealTasks();
    return;
  }
  engine::DoLocalMoveX(skin->transform(), kCardSlideX, kCardSlideSeconds).OnComplete(revealTasks);
}

void WinPage::SwitchToHomePanel() {
  if (leaving) return;
  leaving = true;
  // The screen fades out over the finished lot, and the next level is built as the in-level
  // screen comes back: built first, the new lot showed under the old screen and under the
  // old level's number.
  nextLevelPending = true;
  engine::Ref<WinPage> self(this);
  PanelFade::FadeOutThen(*canvasGroup, [self] {
    if (!self) return;
    self->BuildNextLevel();
    if (UIManager::Instance) UIManager::Instance->ResetStackFrom(*self, UIPanelType::HOME_PAGE);
  });
}

void WinPage::BuildNextLevel() {
  if (!nextLevelPending) return;
  nextLevelPending = false;
  if (LoadScene::Instance) LoadScene::Instance->ClaenLevel();
  if (GameManager::Instance) GameManager::Instance->LoadLevel();
}

void WinPage::ReductionUI() {
  ScreenWidgets::SetActive(skin.get(), "BlackMask/IsLock", false);
  if (closeBtn) closeBtn->transform().SetLocalScale(engine::Vec3(1.0f));
  if (skin) {
    // Ended before the card is put back, since a slide still running could move it away again.
    engine::Tweens::KillTarget(*skin);
    engine::RectTransform& card = engine::RectTransform::Require(*skin);
    card.anchoredPosition = kCardHome;
    // The screen is hidden now; the next slide starts from the transform, so it moves back too.
    card.SyncTransform();
  }
  ScreenWidgets::SetActive(closeBtn, false);
  ScreenWidgets::SetActive(adButton, false);
  ScreenWidgets::SetActive(skin.get(), "BlackMask", false);
  ScreenWidgets::SetActive(skin.get(), "skin", true);
  ScreenWidgets::SetActive(Task, false);
}

// Two targets are needed: the bar tween belongs to the screen's object, while the card has its
// own.
void WinPage::StopTweens() {
  engine::Tweens::KillTarget(gameObject());
  if (skin) engine::Tweens::KillTarget(*skin);
}
