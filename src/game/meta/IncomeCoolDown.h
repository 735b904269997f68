#pragma once

#include <string>

#include "engine/base/Clock.h"
#include "game/meta/HouseStamp.h"

// How far a built house is through the wait between two collections of its coins.
//
// The stamp carries no month or year, so it is read as the latest moment at or before now
// with its day of the month, hour and minute, and the wait is the real time since then (an
// hour put back at the end of daylight saving is an hour that passed). A stamp that cannot
// be within the last cool-down (from an earlier month, or later today than now, as after the
// clock was set back) is thus simply over.
class IncomeCoolDown {
 public:
  static constexpr int kMinutes = 240;

  // The cool-down that started at `since`, as it stands at `now`.
  static IncomeCoolDown Since(const HouseStamp& since, const engine::LocalDateTime& now);
  // A cool-down that is over, for a house whose start cannot be read.
  static IncomeCoolDown Over();

  bool IsReady() const { return ready_; }
  // The part of the wait that has passed: 1 once it is over.
  float Fill() const;
  // Minutes still to wait; 0 once it is over.
  int RemainingMinutes() const;
  // The wait as the income tip shows it, hours and minutes in two digits each ("01:15",
  // "01:05", "04:00").
  static std::string RemainingText(int minutes);

 private:
  IncomeCoolDown(bool ready, int elapsedMinutes) : ready_(ready), elapsed_(elapsedMinutes) {}

  bool ready_;
  int elapsed_;
};
