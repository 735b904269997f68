#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/app/Runtime.h"
#include "engine/base/Clock.h"
#include "game/bot/MonkeyEscape.h"
#include "game/bot/MonkeyHand.h"
#include "game/bot/MonkeyHost.h"
#include "game/bot/MonkeyJournal.h"
#include "game/bot/MonkeyWatch.h"

// One run of the monkey: a random saved state in `folder`, the game booted headless on it
// (and now and then started again on the same files, a day or so later), random play for a
// random stretch of game time, then the way back to a playable lot. Every frame is checked.
class MonkeyRun {
 public:
  static constexpr double kShortest = 15.0;
  static constexpr double kLongest = 60.0;
  static constexpr float kFrameTime = 1.0f / 60.0f;

  // `boot` gives the assets and the language; each launch takes its own seed and the folder.
  MonkeyRun(uint64_t seed, std::filesystem::path folder, engine::RuntimeOptions boot);
  ~MonkeyRun();

  // Plays the run; false when an invariant broke (see Broken()).
  bool Play();

  const std::string& Broken() const { return broken_; }
  // The report of the broken invariant: when, why, and the last actions.
  std::string Report() const;
  long Frames() const { return frame_; }
  double GameSeconds() const { return now_; }
  long Actions() const { return journal_.Count(); }
  long Checks() const { return watch_.Checks(); }
  const std::map<std::string, int>& Entered() const { return watch_.Entered(); }
  const MonkeyLedger& Ledger() const { return watch_.Ledger(); }

 private:
  bool Launch(const engine::LocalDateTime& date);
  void Drive(engine::Scene& scene);
  // One frame and its checks; false when the run must end.
  bool Frame();
  void Relaunch();

  uint64_t seed_;
  std::filesystem::path folder_;
  engine::RuntimeOptions boot_;
  std::mt19937_64 random_;
  MonkeyJournal journal_;
  MonkeyHost host_;
  MonkeyHand hand_;
  MonkeyWatch watch_;
  MonkeyEscape escape_;
  std::unique_ptr<engine::Runtime> runtime_;
  std::shared_ptr<engine::ManualClock> clock_;
  bool escaping_ = false;
  long frame_ = 0;
  double now_ = 0.0;
  std::string broken_;
};
