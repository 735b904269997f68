#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/bot/LevelPlayer.h"
#include "game/bot/ScreenClicker.h"

namespace engine {
class Scene;
}

class BasePanel;
class UIManager;

// Plays levels of the real game through the pointer, from the saved level on: on the in-level
// screen a LevelPlayer flicks the cars out, on the screens between levels a ScreenClicker
// taps on to the next level. It is the platform's driver: called before every frame, it
// acts through the input a player's touches arrive by and never moves a car itself.
//
// Each level ends in one line: "level N: won in M flicks, T s" (T the game time from the
// level's first moment on the in-level screen to its last car counted out), or "level N:
// LOST ..." when the loss screen opens, or "level N: STUCK ..." when play cannot go on.
// After the last level's screens it quits the game: exit code 0 when every level was won,
// 1 after a loss or when stuck.
class AutoplayBot {
 public:
  using LineSink = std::function<void(const std::string&)>;

  // Longest a level may take, and the screens after it, before the bot calls it stuck.
  static constexpr double kLongestLevel = 600.0;
  static constexpr double kLongestScreens = 60.0;
  // The in-level screen must stay on top this long before a level starts: a screen it opens
  // when it is entered (the daily sign-in) comes up a frame later.
  static constexpr double kScreenSettles = 0.1;

  AutoplayBot(int levels, LineSink lines);

  // The platform driver's signature.
  void Drive(engine::Scene& scene, long frame);

  bool Finished() const { return finished_; }
  int ExitCode() const { return exitCode_; }
  int LevelsWon() const { return levelsWon_; }
  int LevelsToPlay() const { return levels_; }

 private:
  void PlayLevel(engine::Scene& scene);
  // False, with the reason in pending_, when the lot cannot be played.
  bool BeginLevel();
  void FinishLevel();
  void PassScreens(engine::Scene& scene, BasePanel& top);
  // Ends the run with this line and exit code.
  void End(engine::Scene& scene, const std::string& line, int code);
  std::string LevelHead() const;
  std::string Tally() const;
  // The level's lot is built and none of its cars has moved yet.
  static bool LotIsFresh();
  static bool LoseScreenOpened(const UIManager& ui);

  int levels_;
  LineSink lines_;
  double now_ = 0.0;
  std::unique_ptr<LevelPlayer> player_;
  ScreenClicker clicker_;
  int level_ = 0;  // the level being played, as the save numbers it
  double levelStart_ = 0.0;
  const BasePanel* lastTop_ = nullptr;
  double topSince_ = 0.0;  // when the top panel last changed
  int levelsWon_ = 0;
  bool finished_ = false;
  int exitCode_ = 1;
  std::string pending_;  // why the next level cannot be started yet
};
