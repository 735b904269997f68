#pragma once

#include <string>

#include "game/bot/ScreenClicker.h"

namespace engine {
class Scene;
}

// The way back to a playable lot, as a player would look for it: on whatever screen is on
// top, tap the control that leads on (ScreenClicker's routes), until the in-level screen is
// on top with a lot to play. It must get there within kMostTaps taps and kLongest seconds.
class MonkeyEscape {
 public:
  static constexpr int kMostTaps = 40;
  static constexpr double kLongest = 90.0;

  // One frame's share; `now` is game time. Call before each frame.
  void Drive(engine::Scene& scene, double now);
  // The in-level screen is on top and its lot can be played.
  static bool OnPlayableLot();
  // Why the way back failed, or empty while it may still succeed.
  std::string Failure(double now) const;
  int Taps() const { return taps_; }

 private:
  ScreenClicker clicker_;
  double startedAt_ = -1.0;
  double lastTap_ = -1.0;
  int taps_ = 0;
};
