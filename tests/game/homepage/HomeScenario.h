#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/core/PlayData.h"
#include "game/ui/UIPanelType.h"
#include "support/GameHarness.h"

class Car;
class HomePage;
class UITip;

// The whole game booted headless with a scripted host over a save the test writes first, so
// that each test starts from the progress it needs. Launching again keeps the data folder, as
// a player who starts the game another time.
class HomeScenario : public ::testing::Test {
 protected:
  static constexpr engine::Vec2 kUp{10.0f, 20.0f};      // +z on screen
  static constexpr engine::Vec2 kDown{-10.0f, -20.0f};  // -z
  static constexpr engine::Vec2 kEast{20.0f, -10.0f};   // +x
  static constexpr engine::Vec2 kWest{-20.0f, 10.0f};   // -x
  static constexpr engine::LocalDateTime kToday{2026, 12, 12, 10, 30, 0};

  using SaveEdit = std::function<void(PlayData&)>;

  void SetUp() override;
  void TearDown() override;

  // Writes the save the next launch reads: fresh progress that has already signed in today
  // (so the calendar stays shut), changed by edit.
  void WriteSave(const SaveEdit& edit = {});
  struct LaunchOptions {
    engine::LocalDateTime date = kToday;
    // The house scene beside the lot, with its camera rig; put in when the scene lacks it.
    bool house = true;
  };
  // Ends the running game, if any, starts it and runs until the in-level screen has started.
  void Launch(const LaunchOptions& options);
  void Launch() { Launch(LaunchOptions{}); }
  // WriteSave then Launch.
  void Start(const SaveEdit& edit = {});

  // Tears the lot down and builds the picture (rows top first: '.' empty, '#' railing or
  // obstacle, any other character a car cell of its own colour).
  void Load(const std::vector<std::string>& rows);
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
  // Delivers the host's answer ("AdCompleteCallback", ...) through the receiver.
  void Answer(const std::string& method);

  HomePage& Home() const;
  UITip& Hand() const;
  bool HandShown() const;
  bool IsOnTop(UIPanelType type) const;
  // Class names of the stacked panels, bottom first.
  std::vector<std::string> StackNames() const;
  PlayData& Data() const;
  // The progress as the save files on disk hold it now.
  PlayData SavedData() const;
  int HostCalls(const std::string& method, const std::string& first = {}) const;
  size_t PlayedCount(const std::string& clip) const;
  int LogCount(const std::string& line) const;
  // The face images now shown over the cars.
  std::vector<engine::GameObject*> FacesShown() const;

  std::unique_ptr<GameHarness> game;

 private:
  std::filesystem::path folder_;
};

// Whether an object is shown on screen (it and its parents active).
bool Shown(const engine::GameObject* object);
