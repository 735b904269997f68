#include "engine/base/Clock.h"

#include <cmath>
#include <ctime>

namespace engine {

namespace {

std::tm ToTm(const LocalDateTime& local) {
  std::tm t{};
  t.tm_year = local.year - 1900;
  t.tm_mon = local.month - 1;
  t.tm_mday = local.day;
  t.tm_hour = local.hour;
  t.tm_min = local.minute;
  t.tm_sec = local.second;
  t.tm_isdst = -1;  // the zone's rules say whether daylight saving was on then
  return t;
}

std::time_t ToTime(const LocalDateTime& local) {
  std::tm t = ToTm(local);
  return std::mktime(&t);
}

}  // namespace

double RealSecondsBetween(const LocalDateTime& from, const LocalDateTime& to) {
  return std::difftime(ToTime(to), ToTime(from));
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

LocalDateTime SystemClock::Now() const {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

void ManualClock::Advance(double seconds) {
  fraction_ += seconds;
  const double whole = std::floor(fraction_);
  if (whole < 1.0) return;
  fraction_ -= whole;
  std::tm t = ToTm(now_);
  t.tm_sec += static_cast<int>(whole);
  std::mktime(&t);  // normalises the carried fields
  now_ = {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

}  // namespace engine
