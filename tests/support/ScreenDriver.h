#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/bridge/AndroidHelper.h"
#include "game/core/GameManager.h"
#include "game/core/SaveStore.h"
#include "game/play/HomePage.h"
#include "game/ui/BasePanel.h"
#include "game/ui/UIManager.h"
#include "support/GameHarness.h"

// Drives the shop and sign-in screens of a booted game the way a player does: taps and drags
// on their widgets through the real pointer path, host answers through the receiver.
namespace screens {

inline PlayData& Progress() {
  return GameManager::Instance->data;
}

// The progress as the save files hold it now.
inline PlayData ReadSaveFiles(const GameHarness& game) {
  PlayData data;
  HouseData houseData;
  SaveStore(game.dataDir(), [](SaveStore::LogLevel, const std::string&) {
  }).LoadData(data, houseData);
  return data;
}

inline engine::Vec2 CentreOf(engine::GameObject& widget) {
  auto& rect = engine::RectTransform::Require(widget);
  engine::Vec2 sum{0.0f};
  for (const engine::Vec2& corner : rect.ScreenCorners()) sum += corner;
  return sum * 0.25f;
}

inline void Tap(GameHarness& game, engine::Vec2 point) {
  game.Press(point);
  game.RunFrames(1);
  game.Release(point);
  game.RunFrames(1);
}

inline void Tap(GameHarness& game, engine::GameObject& widget) {
  Tap(game, CentreOf(widget));
}

// Press at the first point, move through the others a frame apart, release at the last.
inline void Drag(GameHarness& game, const std::vector<engine::Vec2>& path) {
  game.Press(path.front());
  game.RunFrames(1);
  for (size_t i = 1; i < path.size(); ++i) {
    game.MoveTo(path[i]);
    game.RunFrames(1);
  }
  game.Release(path.back());
  game.RunFrames(1);
}

// A host answer ("AdCompleteCallback", "AdCloseCallback", "AdErrorCallback").
inline void Answer(GameHarness& game, const std::string& method) {
  engine::GameObject* receiver = game.scene().FindObject("AndroidHelper");
  receiver->GetComponent<AndroidHelper>()->Receive(method);
}

template <class Panel>
Panel* TopPanel() {
  return dynamic_cast<Panel*>(UIManager::Instance->TopPanel());
}

inline std::vector<std::string> StackNames() {
  std::vector<std::string> names;
  for (const auto& panel : UIManager::Instance->mPanelStack)
    names.push_back(panel ? panel->gameObject().name() : "<destroyed>");
  return names;
}

// The in-level screen alone on the stack, as the shop's home button leaves it.
inline void BackToLevel(GameHarness& game) {
  UIManager::Instance->PushPanel(UIPanelType::HOME_PAGE, false);
  game.RunFrames(1);
}

// A booted game on the in-level screen, from where a test opens the screen it is about.
class InLevelScreenTest : public ::testing::Test {
 protected:
  explicit InLevelScreenTest(GameHarness::Options options = {}) : game(std::move(options)) {}

  void SetUp() override {
    ASSERT_TRUE(game.booted());
    game.RunFrames(3);
    // The first launch of a day may have opened the calendar over the in-level screen.
    BackToLevel(game);
    ASSERT_NE(TopPanel<HomePage>(), nullptr);
  }

  GameHarness game;
};

// Whether child `index` of an item is shown.
inline bool Shown(const engine::GameObject& item, size_t index) {
  return index < item.ChildCount() && item.Child(index)->activeSelf();
}

}  // namespace screens
