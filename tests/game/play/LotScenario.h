#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "game/core/PlayData.h"
#include "game/ui/UIPanelType.h"
#include "support/GameHarness.h"

class Car;
class Woman;

// The whole game booted headless with a scripted host, playing a lot drawn by the test.
class LotScenario : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Tears the current lot down and builds the picture (see LevelPicture.h) in its place.
  void Load(const std::vector<std::string>& rows);
  // The cars in colour order: the first car character met scanning columns from the right,
  // each from the bottom up, is car 0.
  Car& CarAt(size_t index) const;
  Woman* Pedestrian() const;

  // Presses the car where it shows on screen and moves the pointer by delta pixels.
  void Press(const Car& car);
  void MoveBy(engine::Vec2 delta);
  void Release();
  // Press, move by delta and release over three frames.
  void Flick(const Car& car, engine::Vec2 delta);

  bool IsOnTop(UIPanelType type) const;
  // The progress as the save files on disk hold it now.
  PlayData SavedData() const;
  size_t PlayedCount(const std::string& clip) const;
  // Analytics events with this name sent to the host, and the value of the last one.
  int EventCount(const std::string& name) const;
  std::string LastEventValue(const std::string& name) const;

  std::unique_ptr<GameHarness> game;

 private:
  engine::Vec2 pressAt_{0.0f};
  engine::Vec2 pointer_{0.0f};
};
