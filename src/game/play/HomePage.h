#pragma once

#include <string>

#include "engine/base/Clock.h"
#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/BasePanel.h"

class Car;
class PlayData;
class UITip;

// The screen shown while a level is played (panel type HOME_PAGE): the level caption,
// restart, a hint and a level skip paid by video, the ways to the sign-in page, the shop and
// the house, the hint hand and the drivers' faces. Cars accept touches only while it is the
// top panel. When it first starts it does the once-a-day bookkeeping.
class HomePage : public BasePanel {
 public:
  ENGINE_COMPONENT(HomePage)
  void DeclareFields(engine::FieldSet& fields) override;

  void Awake() override;
  void Start() override;

  engine::Ref<engine::Button> reStartBtn;
  engine::Ref<engine::Button> signBtn;
  // Its first child is the badge shown when the shop's next skin is affordable.
  engine::Ref<engine::Button> shopBtn;
  engine::Ref<engine::Button> houseBtn;
  engine::Ref<engine::Button> adTipBtn;
  engine::Ref<engine::Button> skipBtn;
  // Holds the pool of face images shown over the cars.
  engine::Ref<engine::GameObject> imgTrans;
  engine::Ref<engine::Text> titleLevelNum;
  engine::Ref<UITip> tip;
  // The house scene's camera and light, "SheXiangJi" under "HouseScene"; null when the scene
  // has no house.
  engine::Ref<engine::GameObject> cameraAndLight;

  void OnEnter() override;
  void OnPause() override;
  void OnResume() override;
  void OnExit() override;

  // A new calendar day restarts the daily tasks and offers the sign-in page while a recorded
  // day is unclaimed.
  void CheckData();
  // The shop badge shows while the next skin is affordable.
  void CheckShopBtn();
  // Every car skin and every theme is owned.
  bool IsHaveAllProp() const;
  // Every car of the lot has passed the exit: the result screen is on its way.
  static bool LevelIsWon();
  void UpdateUI();

  void ReStartLevel();
  void ADTipBtn();
  void TipSuccess();
  void ADSkipBtn();
  void SkipSuccess();
  void SwitchToSignPage();
  void SwitchToShopPage();
  void SwitchToHousePage();

  // A happy or unhappy face over a car; direction is not used.
  void ShowExpressionImg(bool win, Car* car, engine::Vec3 direction);
  // The first face image not in use, or null.
  engine::Image* GetExpressionTrans();

  // The day key of a date: month and day without leading zeros, "3/7" for March 7th.
  static std::string DayKey(const engine::LocalDateTime& date);

 private:
  void BindButtons();
  // The other pages open only between moves: no car on the road and the level not yet won.
  bool CanLeaveLevel() const;
  // The screen is in the stack, so the lot is being played (under it, maybe, another screen).
  bool IsInLevel() const;
  void ShowShopBadge(bool shown);
  void HideTipHand();
  // Ends a running hint and hides its hand.
  void CancelHint();
  // Shows the house scene through its own camera instead of the lot's.
  void ShowHouseCamera();
  static PlayData* SavedData();
  // The save was last written before today's date began anywhere (time zones included).
  static bool SaveFromAnEarlierDay();
  static constexpr double kLongestCalendarDayHours = 50.0;

  // A hint paid for while another screen (the quit screen) covered this one: coming back to
  // the level must not take it away again.
  bool hintBoughtWhileCovered = false;
};
