#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "game/bot/MonkeyLedger.h"

namespace engine {
class Scene;
}

class HouseData;
class PlayData;
class ScriptedHost;

// The invariants the monkey checks after every frame, and around every host answer:
//   - never stuck: the top screen is shown, opaque enough to see and takes taps within 3 s;
//   - the progress in memory and in both save files, which must always read back: the level
//     never goes down, the coins never below zero, owned cars and themes and built house
//     stages are never lost, a claimed sign-in day is unclaimed only by a restarted cycle, a
//     collected task only by the day's reset at launch;
//   - each reward once: one win screen (the level's coins) per level won, each task reward
//     once, a chest's prize once per visit, the coin, theme, car and double videos at most
//     once per showing of their screen; a closed or failed video grants nothing;
//   - every change of the books explained by an event the player was shown, with the amount
//     the screen announced (MonkeyLedger);
//   - no error line in the log.
class MonkeyWatch {
 public:
  static constexpr double kLongestUnusable = 3.0;
  // The daily reset and the first screens come up in the first moments of a launch.
  static constexpr double kLaunchSettles = 1.0;

  explicit MonkeyWatch(std::filesystem::path saveFolder);

  // The game has been started (again) on the save files; screens and rewards under way went
  // with the old one.
  void Launched(double now);
  // The first broken invariant after this frame, or empty.
  std::string AfterFrame(engine::Scene& scene, const ScriptedHost& host, double now);
  // Runs one host answer and checks what it granted.
  void AroundAnswer(const std::string& placement, const std::string& answer,
                    const std::function<void()>& deliver);
  // At the end of a run, back on a playable lot: every level won was paid.
  std::string AtEnd() const;
  long Checks() const { return checks_; }
  // How often each screen was entered in this run, by class name.
  const std::map<std::string, int>& Entered() const { return entered_; }
  const MonkeyLedger& Ledger() const { return ledger_; }

  // What the invariants compare, as memory or a save file holds it.
  struct Progress {
    int level = 0;
    int coin = 0;
    std::vector<bool> cars, themes, days;
    int daysListed = 0;
    std::vector<int> taskProgress, taskTargets;
    std::vector<bool> tasksCollected;
    std::vector<int> stages, annexes;
    std::vector<bool> sideItems;

    static Progress Of(const PlayData& data, const HouseData& houses);
  };
  // Why `now` cannot follow `before`, or empty; tasks are compared only when asked.
  static std::string Regression(const Progress& before, const Progress& now, bool tasks);

 private:
  void Fail(const std::string& why);
  void ReadLog();
  void ReadHost(const ScriptedHost& host);
  void CheckTop(engine::Scene& scene, double now);
  void CheckMemory(double now);
  void CheckFiles();
  void CheckChests();
  void CheckPaidOnce(const std::string& placement, const std::string& answer,
                     const Progress& before, const Progress& after);

  std::filesystem::path saveFolder_;
  engine::LogCapture log_;
  std::string broken_;
  long checks_ = 0;
  double launchedAt_ = 0.0;
  // The top screen and since when it has not been usable (negative: it is).
  const void* top_ = nullptr;
  double unusableSince_ = -1.0;
  std::optional<Progress> memory_, file_;
  std::vector<std::uint8_t> carBytes_, houseBytes_;
  size_t hostCallsSeen_ = 0;
  int levelsWon_ = 0, winEntries_ = 0, treasureEntries_ = 0, skinEntries_ = 0;
  std::set<std::pair<std::string, int>> videosPaid_;
  int chestVisit_ = -1;
  std::set<int> chestsChosen_;
  std::map<std::string, int> entered_;
  // This frame's log lines, for the ledger.
  std::vector<std::string> lines_;
  MonkeyLedger ledger_;
};
