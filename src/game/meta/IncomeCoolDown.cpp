#include "game/meta/IncomeCoolDown.h"

namespace {

constexpr int kMinutesPerDay = 24 * 60;

}  // namespace

IncomeCoolDown IncomeCoolDown::Since(const HouseStamp& since, const engine::LocalDateTime& now) {
  if (since.day > now.day) return Over();
  const int elapsed = (now.day - since.day) * kMinutesPerDay + (now.hour - since.hour) * 60 +
                      (now.minute - since.minute);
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
