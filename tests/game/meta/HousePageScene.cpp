/*
 * Boots the game and gives the house tests their shared steps and lookups. The constructor takes
 * the configuration and the page from the game's managers, and the other helpers work on these and
 * on the live save. Taps become pointer presses at screen points, so Open() must put the page up
 * before a widget is tapped. Lookups go by child index and don't check it, so they depend on the
 * order of children in the page.
 */
#include "HousePageScene.h"

#include <gtest/gtest.h>

#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/bridge/AndroidHelper.h"
#include "game/core/GameManager.h"
#include "game/meta/HouseScene.h"
#include "game/ui/UIManager.h"

namespace {

// Builds the options in one expression, because `game` is constructed in the initialiser list.
GameHarness::Options WithHost(bool scriptedHost) {
  GameHarness::Options options;
  options.scriptedHost = scriptedHost;
  return options;
}

// A missing label gives a marker text, so a comparison fails readably instead of dereferencing
// null.
std::string TextAt(engine::GameObject& object) {
  auto* label = object.GetComponentInChildren<engine::Text>(true);
  return label ? label->text : "<no text>";
}

}  // namespace

HousePageScene::HousePageScene(bool scriptedHost) : game(WithHost(scriptedHost)) {
  EXPECT_TRUE(game.booted());
  game.RunFrames(2);
  EXPECT_NE(HouseScene::Instance, nullptr) << "the scene nests the house scene";
  config_ = GameManager::HouseManager;
  EXPECT_NE(config_, nullptr);
  page_ = dynamic_cast<HousePage*>(UIManager::Instance->GetPanel(UIPanelType::HOUSE_PAGE));
  EXPECT_NE(page_, nullptr);
}

void HousePageScene::Open() {
  UIManager::Instance->PushPanel(UIPanelType::HOUSE_PAGE, false);
  // Brings the models in line with what a test wrote to the save before opening.
  HouseScene::Instance->UpdateHouse();
  HouseScene::Instance->gameObject().Find("SheXiangJi")->SetActive(true);
  GameManager::Instance->mainCamera->gameObject().SetActive(false);
  HouseScene::Instance->transform().SetLocalScale(engine::Vec3(1.0f));
  game.RunFrames(2);
}

void HousePageScene::Back() {
  TapWidget(page().backBtn->gameObject());
}

void HousePageScene::Select(int n) {
  UIManager::Instance->ShowDown(n);
  // The extra tenth of a second carries the wait past the end of the slide.
  game.RunSeconds(HousePage::kDrawerSeconds + 0.1f);
}

void HousePageScene::SetClock(int day, int hour, int minute) {
  // Year and month are fixed, so callers vary the day and time within December 2026.
  game.platform().clock().Set({2026, 12, day, hour, minute, 0});
}

void HousePageScene::Tap(engine::Vec2 screen) {
  game.Press(screen);
  game.RunFrames(1);
  game.Release(screen);
  game.RunFrames(1);
}

void HousePageScene::TapWidget(engine::GameObject& widget) {
  const auto corners = engine::RectTransform::Require(widget).ScreenCorners();
  // Corners 0 and 2 are opposite, so their mean is the middle wherever the pivot lies: (0, 0) and
  // (100, 40) give (50, 20).
  Tap((corners[0] + corners[2]) * 0.5f);
}

engine::GameObject& HousePageScene::Tip(int house) const {
  return *page().tipTrans->Child(house);
}

engine::GameObject& HousePageScene::TipPart(int house, int child) const {
  return *Tip(house).Child(child);
}

std::string HousePageScene::TipText(int house) const {
  return TextAt(TipPart(house, 3));
}

float HousePageScene::RingFill(int house) const {
  return TipPart(house, 0).GetComponent<engine::Image>()->fillAmount;
}

engine::GameObject& HousePageScene::Slot(int slot) const {
  return *page().rowsTrans->Child(slot);
}

engine::GameObject& HousePageScene::SlotPart(int slot, int child, int grandchild) const {
  engine::GameObject& part = *Slot(slot).Child(child);
  return grandchild < 0 ? part : *part.Child(grandchild);
}

std::string HousePageScene::SlotText(int slot, int child, int grandchild) const {
  return TextAt(SlotPart(slot, child, grandchild));
}

engine::Button& HousePageScene::SlotButton(int slot, int child) const {
  return *SlotPart(slot, child).GetComponent<engine::Button>();
}

HData& HousePageScene::Saved(int house) const {
  // A reference into the live save: what a test assigns here is what the game reads next.
  return GameManager::Instance->houseData.hDatas[house];
}

PlayData& HousePageScene::Data() const {
  return GameManager::Instance->data;
}

int HousePageScene::CountOnPage(const std::string& name) const {
  int count = 0;
  // A destroyed object can still be in the child list, so it is left out of the count.
  for (const auto& child : page().gameObject().Children())
    if (child->name() == name && !child->IsDestroyed()) ++count;
  return count;
}

void HousePageScene::AnswerVideo(const std::string& answer) {
  // Hands the answer straight to the bridge component, then runs a frame for the page to react.
  game.scene().FindObject("AndroidHelper")->GetComponent<AndroidHelper>()->Receive(answer);
  game.RunFrames(1);
}
