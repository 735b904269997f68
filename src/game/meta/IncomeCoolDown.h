#pragma once

#include <string>

#include "engine/base/Clock.h"
#include "game/meta/HouseStamp.h"

// How far a built house is through the wait between two collections of its coins.
//
// The stamp carries no month, so the time passed is worked out from the day of the month: a
// stored day above today's means the month has turned since, which is always long enough; a
// stored day below today's counts every day between the two as a whole day of 24 hours.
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
