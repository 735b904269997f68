#include "game/meta/IncomeCoolDown.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace {

bool NotAfter(const engine::LocalDateTime& a, const engine::LocalDateTime& b) {
  return std::tie(a.year, a.month, a.day, a.hour, a.minute, a.second) <=
         std::tie(b.year, b.month, b.day, b.hour, b.minute, b.second);
}

// The latest moment at or before `now` that the stamp can stand for; none when no month of
// the last year has its day (cannot be: every year has a 31st).
std::optional<engine::LocalDateTime> LatestMoment(const HouseStamp& since,
                                                  const engine::LocalDateTime& now) {
  int year = now.year;
  int month = now.month;
  for (int back = 0; back <= 12; ++back) {
    if (since.day <= engine::DaysInMonth(year, month)) {
      const engine::LocalDateTime moment{year, month, since.day, since.hour, since.minute, 0};
      if (NotAfter(moment, now)) return moment;
    }
    if (--month < 1) {
      month = 12;
      --year;
    }
  }
  return std::nullopt;
}

}  // namespace

IncomeCoolDown IncomeCoolDown::Since(const HouseStamp& since, const engine::LocalDateTime& now) {
  const auto moment = LatestMoment(since, now);
  if (!moment) return Over();
  const double seconds = engine::RealSecondsBetween(*moment, now);
  const int elapsed = static_cast<int>(std::max(0.0, seconds) / 60.0);
  return IncomeCoolDown(elapsed >= kMinutes, elapsed);
}

IncomeCoolDown IncomeCoolDown::Over() {
  return IncomeCoolDown(true, kMinutes);
}

float IncomeCoolDown::Fill() const {
  return ready_ ? 1.0f : static_cast<float>(elapsed_) / static_cast<float>(kMinutes);
}

int IncomeCoolDown::RemainingMinutes() const {
  return ready_ ? 0 : kMinutes - elapsed_;
}

std::string IncomeCoolDown::RemainingText(int minutes) {
  // Both fields in two digits, as a clock reads: "04:00", not "04:0".
  const auto twoDigits = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  return twoDigits(minutes / 60) + ":" + twoDigits(minutes % 60);
}
