#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/core/PlayData.h"
#include "game/ui/UIPanelType.h"
#include "support/GameHarness.h"

class Car;

// What the scenario fixtures share: a booted game (made by the fixture) and the player's ways
// of acting on it, through the same pointer path a player's finger takes.
class GameScenario : public ::testing::Test {
 protected:
  void TearDown() override;

  // Tears the lot down and builds the picture (see LevelPicture.h) in its place.
  void Load(const std::vector<std::string>& rows);
  // The same with one of the game's level images ("Level/" + number).
  void LoadLevelImage(int number);
  // The cars in colour order: the first car character met scanning columns from the right,
  // each from the bottom up, is car 0. Throws when that car is gone.
  Car& CarAt(size_t index) const;
  // Press on the car where it shows, move by delta pixels and release, over three frames.
  void Flick(const Car& car, engine::Vec2 delta);
  // Presses and releases at the middle of a widget as it shows on screen.
  void Tap(const engine::GameObject& widget);
  template <class W>
  void Tap(const engine::Ref<W>& widget) {
    ASSERT_TRUE(widget) << "no widget to tap";
    Tap(widget->gameObject());
  }
  void Tap(const engine::Ref<engine::GameObject>& widget) {
    ASSERT_TRUE(widget) << "no widget to tap";
    Tap(*widget);
  }

  bool IsOnTop(UIPanelType type) const;
  // Class names of the stacked panels, bottom first.
  std::vector<std::string> StackNames() const;
  PlayData& Data() const;
  // The progress as the save files on disk hold it now.
  PlayData SavedData() const;
  // Host calls of a method whose first argument is `first` (any when empty).
  int HostCalls(const std::string& method, const std::string& first = {}) const;
  // How often a clip was played, named by its file name or its path ("Sound/carHit").
  size_t PlayedCount(const std::string& clip) const;

  std::unique_ptr<GameHarness> game;
};

// Whether a widget (or scene object) is shown in the hierarchy.
bool Shown(const engine::GameObject* object);
template <class W>
bool Shown(const engine::Ref<W>& widget) {
  return widget && Shown(&widget->gameObject());
}
inline bool Shown(const engine::Ref<engine::GameObject>& object) {
  return Shown(object.get());
}
