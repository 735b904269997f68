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
#include "support/GameScenario.h"

class Car;
class HomePage;
class UITip;

// The whole game booted headless with a scripted host over a save the test writes first, so
// that each test starts from the progress it needs. Launching again keeps the data folder, as
// a player who starts the game another time.
class HomeScenario : public GameScenario {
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
    // The boot scene's house scene beside the lot, with its camera rig; false takes it out.
    bool house = true;
  };
  // Ends the running game, if any, starts it and runs until the in-level screen has started.
  void Launch(const LaunchOptions& options);
  void Launch() { Launch(LaunchOptions{}); }
  // WriteSave then Launch.
  void Start(const SaveEdit& edit = {});
  // Where WriteSave writes and the game saves.
  const std::filesystem::path& SaveFolder() const { return folder_; }

  // Delivers the host's answer ("AdCompleteCallback", ...) through the receiver.
  void Answer(const std::string& method);

  HomePage& Home() const;
  UITip& Hand() const;
  bool HandShown() const;
  int LogCount(const std::string& line) const;
  // The face images now shown over the cars.
  std::vector<engine::GameObject*> FacesShown() const;

 private:
  std::filesystem::path folder_;
};
