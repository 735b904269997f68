#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/BasePanel.h"

class ScrollViewTool;

// The shop of car skins and themes (panel type SHOP_PAGE), two pages in a horizontal scroll
// view. Coins buy a random skin not owned yet, for a price that rises with every skin owned;
// skins 9 and 11 and themes 6 and 8 come only with a video. Choosing an owned skin or theme
// re-skins or re-themes the level behind the panel at once.
//
// Item i under carsParent is skin i, item i under themeParent theme i. Their children:
//   0 current mark, 1 owned mark, 2 the select button, 3 not-owned cover (it catches the
//   pointer, so a skin or theme that is not owned cannot be chosen; on the video-only items it
//   holds the video button), 4 (skins only) pick highlight.
class ShopPage : public BasePanel {
 public:
  ENGINE_COMPONENT(ShopPage)
  void DeclareFields(engine::FieldSet& fields) override;
  void Awake() override;

  engine::Ref<engine::Button> homeBtn;
  // Its label among its children shows the price.
  engine::Ref<engine::Button> buyBtn;
  engine::Ref<engine::Button> ADBtn;
  // Its parent is the coin display, shown on the skins page only.
  engine::Ref<engine::Text> coinText;
  engine::Ref<engine::GameObject> carsParent;
  engine::Ref<engine::GameObject> themeParent;
  // Catches the pointer while the pick animation runs.
  engine::Ref<engine::GameObject> mask;
  engine::Ref<ScrollViewTool> scrollViewTool;

  // What a coin purchase can draw from: skins neither owned, current nor video-only.
  std::vector<engine::Ref<engine::GameObject>> carsList;
  // Themes neither owned, current nor video-only.
  std::vector<engine::Ref<engine::GameObject>> themeList;
  // The entry of carsList the pick animation highlighted last, and its last draw.
  int previousNum = 0;
  int nowNum = 0;

  void OnEnter() override;
  void OnPause() override;
  void OnResume() override;
  void OnExit() override;
  // Shrinking away back to the in-level screen.
  bool IsClosing() const override { return closing && IsShown(); }

  // The buy and video buttons serve the skins page only.
  void ShowOrHideBtn(bool value);
  void ShowCoinDisplay(bool value);
  void SetTitle(std::string_view title);

  void AdCar(int index);
  void AdTheme(int index);
  void AdCarSuccess(int index);
  void AdThemeSuccess(int index);
  void UpdateCars();
  void UpdateTheme();
  void ShowSeletCar();
  void ShowSeletTheme();

  // The looks of one item.
  static void SetCarSelect(engine::GameObject& item);
  static void SetCarOn(engine::GameObject& item);
  static void SetCarNot(engine::GameObject& item);
  static void SetThemeSelect(engine::GameObject& item);
  static void SetThemeOn(engine::GameObject& item);
  static void SetThemeNot(engine::GameObject& item);

  static bool IsVideoCar(int index) { return index == 9 || index == 11; }
  static bool IsVideoTheme(int index) { return index == 6 || index == 8; }
  // The price shown is never more than the coins taken, and nothing is bought from an empty
  // list: the button and Buy share this rule.
  bool CanBuy() const;
  // The pick animation is under way (the mask is up).
  bool IsPicking() const;

 private:
  void BindItems();
  void BindItem(engine::GameObject& item, bool videoOnly, std::function<void()> video,
                std::function<void()> select);
  void SelectCar(int index);
  void SelectTheme(int index);

  void Buy();
  void RandomCarSkin();
  // Grants carsList[k] and starts the pick animation that lands on it.
  void GrantCandidate(int k);
  void OnAnimationPlay(int num);
  void OnStepComplet();
  int ConutionRandom();
  void ClearHighlights();
  void Highlight(int num);
  // Ends a pick animation cut short by the panel leaving the screen, so the mask never stays.
  void StopPick();
  void ADGetMoeny();
  void UpdateBuyBtn();
  void UpdateCoinText();
  void SwitchToHomePanel();
  void EnterAnimation();
  void SetReceivesInput(bool value);
  bool closing = false;

  engine::Routine LastAnimation(int num);

  engine::Tween pickTimer;
};
