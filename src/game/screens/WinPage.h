#pragma once

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/ButtonSounds.h"
#include "game/ui/BasePanel.h"

class PlayData;

// The screen after a won level (panel type WIN_PAGE). It pays the level's coins, moves the
// three daily tasks on and pays those that are done, advances the theme bar by a quarter and
// offers the next theme for a video when the bar is full. Its close control builds the next
// level behind it and goes back to the in-level screen; the coin video pays ten times the
// level's coins and does the same.
class WinPage : public BasePanel {
 public:
  ENGINE_COMPONENT(WinPage)
  void DeclareFields(engine::FieldSet& fields) override;
  void Awake() override;

  static constexpr int kMinLevelCoin = 14;
  static constexpr int kMaxLevelCoin = 25;
  static constexpr float kBarStep = 0.25f;
  static constexpr float kCardSlideX = -228.0f;

  engine::Ref<engine::Button> closeBtn;
  // Its first child holds the text with ten times the level's coins.
  engine::Ref<engine::Button> adButton;
  engine::Ref<engine::Button> giveUpBtn;
  engine::Ref<engine::Button> getSkinBtn;
  // The theme card: "BG", "skin", "BlackMask" (with "Mask/fullSkin" and "IsLock").
  engine::Ref<engine::GameObject> skin;
  engine::Ref<engine::Image> skinProgress;
  engine::Ref<engine::Text> skinProgressText;
  // Rows 0 to 2 are the tasks; "Coin/Text" shows the level's coins.
  engine::Ref<engine::GameObject> Task;
  engine::Ref<engine::GameObject> mask;
  engine::Ref<engine::GameObject> coinBox;
  engine::Ref<engine::Text> coinText;

  // The coins of the level just won, drawn on every entry.
  int levelCoin = 0;

  void OnEnter() override;
  // Fading out to the next level.
  bool IsClosing() const override { return leaving && IsShown(); }
  void OnResume() override;
  void OnExit() override;

  void AdBtn();
  void AdBtnSuccess();
  void GetSkinADBtn();
  void GetSkinSuccess();
  void AddCoin(int num);
  // Three keys; no control of this screen offers it.
  void AddKeySucess();
  bool IsHaveAllTheme() const;

  void LoadSkinSprite();
  void UnpdateTask();
  void ShowTask();
  void EnterAnimation();
  void SkinProgessIsFull();
  void PageAnimation();
  void SwitchToHomePanel();
  void ReductionUI();

  // The resource number of the next theme (first theme not owned, plus one).
  int SkinIndex() const { return skinIndex; }
  // The theme offer is shown on this entry.
  bool IsFull() const { return isFull; }

 private:
  static PlayData* Data();
  void BindButtons();
  void ShowTaskRow(size_t index);
  void ShowBar(float fill);
  void FinishEntry();
  // Clears the finished lot and builds the next one, once per way to the next level.
  void BuildNextLevel();
  void StopTweens();

  int skinIndex = 0;
  bool isFull = false;
  // The close control or the coin video has started the way to the next level.
  bool leaving = false;
  // The way to the next level has begun and its lot is not built yet.
  bool nextLevelPending = false;
  bool buttonsBound = false;
  ButtonSounds sounds;
};
