#pragma once

#include <memory>

namespace engine {

// A local calendar date and wall-clock time.
struct LocalDateTime {
  int year = 2000;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// Real seconds from one local time to another, through the local time zone's daylight-saving
// changes (an hour put back is an hour that passed); negative when `to` comes first.
double RealSecondsBetween(const LocalDateTime& from, const LocalDateTime& to);
// Days in a month of the calendar (1..12).
int DaysInMonth(int year, int month);

// The local date and time as the game sees it; tests and the headless platform inject a
// manual clock so a "new day" can be set.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalDateTime Now() const = 0;
};

class SystemClock : public Clock {
 public:
  LocalDateTime Now() const override;
};

class ManualClock : public Clock {
 public:
  explicit ManualClock(LocalDateTime now = {}) : now_(now) {}
  LocalDateTime Now() const override { return now_; }
  void Set(LocalDateTime now) {
    now_ = now;
    fraction_ = 0.0;
  }
  // Moves the clock on, carrying seconds into minutes, days and months as the calendar does.
  void Advance(double seconds);

 private:
  LocalDateTime now_;
  double fraction_ = 0.0;
};

}  // namespace engine
