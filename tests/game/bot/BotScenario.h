#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/PlayData.h"
#include "support/GameScenario.h"

class AutoplayBot;
class Car;
class Woman;

// The whole game booted headless from a fresh save, with a driver the test sets: the bot,
// or a single flick. A lot can be drawn by the test (see support/LevelPicture.h).
class BotScenario : public GameScenario {
 protected:
  void TearDown() override;

  // Boots the game with the save at this level and key count.
  void Boot(int level = 1, int keys = 0);
  // Runs until the in-level screen has stayed on top for half a second, tapping away any
  // screen in front of it (the daily sign-in on a fresh save).
  void SettleOnLot();
  // Replaces the lot on show with a drawn one.
  void ShowLot(const std::vector<std::string>& rows);
  // Lets the bot play `levels` levels; true when it finished within the game time given.
  bool RunBot(int levels, float maxSeconds = 300.0f);
  // Called once every frame while the bot runs, after the frame.
  std::function<void()> watch;

  Woman* Pedestrian() const;
  bool LoseScreenOpened() const;

  std::unique_ptr<AutoplayBot> bot;
  std::vector<std::string> lines;
  // Runs before every frame, through the platform's driver.
  std::function<void(engine::Scene&)> drive;
};
