#pragma once

#include <memory>

#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/BasePanel.h"

namespace engine {
class Template;
}
class HData;
class House;
class HouseManager;
class IncomeCoolDown;

// The house building page (panel type HOUSE_PAGE), shown over the house scene. Coins build the
// five stages of each house and its annex line, videos unlock side items, every build adds
// house experience, and each built house pays its current stage's profit once per cool-down.
//
// tipTrans holds the four income tips (HouseTip), tip i floating over house i. rowsTrans holds
// the seven build row slots of the drawer (HouseRowItem): slot 0 the house stages, slot 1 the
// annex stages, slots 2 to 6 the side items of the house last selected.
class HousePage : public BasePanel {
 public:
  ENGINE_COMPONENT(HousePage)
  void DeclareFields(engine::FieldSet& fields) override;

  // Where the drawer's anchored position rests while shown and while hidden.
  static constexpr engine::Vec2 kDrawerShown{0.0f, 300.0f};
  static constexpr engine::Vec2 kDrawerHidden{0.0f, -200.0f};
  static constexpr float kDrawerSeconds = 1.0f;

  std::shared_ptr<engine::Template> star;
  std::shared_ptr<engine::Template> coin;
  engine::Ref<engine::Button> backBtn;
  engine::Ref<engine::Text> coinText;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Text> experienceText;
  engine::Ref<engine::Image> experienceImg;
  engine::Ref<engine::RectTransform> downTrans;
  engine::Ref<engine::GameObject> rowsTrans;
  engine::Color color{1.0f};
  engine::Ref<engine::GameObject> tipTrans;
  // The house shown in the drawer: its configuration and its saved state.
  const House* house = nullptr;
  HData* hData = nullptr;
  // The house level as last computed.
  int level = 0;
  int nowHouse = 0;

  void Start() override;
  void Update() override;
  void LateUpdate() override;

  void OnEnter() override;
  void OnPause() override;
  void OnResume() override;
  void OnExit() override;

  // Selects house num (0 to 3) and fills the drawer with what it offers next.
  void UpdateDown(int num);

  // What the building drawer shows in row slot 0 (the house stages), 1 (the annex) or 2 to 6
  // (the side items): the price on its buy button and the experience it gives; null where
  // the row shows none.
  const engine::Text* ShownPrice(int slot) const;
  const engine::Text* ShownExperience(int slot) const;
  // The house configuration the game manager loaded; four empty houses without it.
  const HouseManager& Config() const;
  // Slides the drawer in (the house camera zooms in with it) or out.
  void ChangeHouseDown(bool isOn);
  // Stars from over house n to the experience bar.
  void StarFlyEffects(int n);
  // Coins from income tip n to the coin count.
  void CoinFlyEffects(int n);

 private:
  void OnCoinBtnClick(int n);
  void InitTip();
  void UpdateTip();
  void UpdatExperienceImg();
  void UpdateCoinText();
  void UpdateHouse();
  void UpdateTwo();
  void UpdateOther(int n);
  void BuyHouse();
  void BuyTwo();
  void BuyADOther(int n);
  void OnBuyBtnClik();
  void BackToHomePage();

  HData* Saved(int houseNum) const;
  engine::GameObject* TipObject(int houseNum) const;
  engine::GameObject* RowSlot(int slot) const;
  IncomeCoolDown CoolDownOf(const HData& saved) const;
  void Collect(int n, HData& saved);
  // The first house-stage model of a house, which its tip floats over.
  engine::GameObject* TipAnchor(int houseNum) const;
  void GrantSideItem(int houseNum, int row);
  void HideHouseScene();

  bool drawerShown_ = false;
};
