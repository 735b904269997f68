#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "game/meta/HouseStamp.h"
#include "game/meta/IncomeCoolDown.h"

namespace {

engine::LocalDateTime At(int day, int hour, int minute) {
  return {2026, 12, day, hour, minute, 0};
}

TEST(HouseStampTest, WritesDayHourAndMinuteWithoutLeadingZeros) {
  EXPECT_EQ(HouseStamp::At(At(7, 9, 5)).Text(), "7/9/5");
  EXPECT_EQ(HouseStamp::At(At(12, 10, 30)).Text(), "12/10/30");
  EXPECT_EQ(HouseStamp::At(At(31, 0, 0)).Text(), "31/0/0");
}

TEST(HouseStampTest, ReadsWhatItWritesAndNothingElse) {
  const auto read = HouseStamp::Parse("12/10/30");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->day, 12);
  EXPECT_EQ(read->hour, 10);
  EXPECT_EQ(read->minute, 30);
  for (const char* bad : {"", "12/10", "12/10/30/1", "12//30", "a/1/2", "12/10/3x", "0/1/1",
                          "32/1/1", "1/24/0", "1/0/60", "-1/2/3", "1/2/ 3", "2026-12-12"})
    EXPECT_FALSE(HouseStamp::Parse(bad)) << '"' << bad << '"';
}

struct Wait {
  engine::LocalDateTime now;
  bool ready;
  float fill;
  int remaining;
};

// A cool-down started on the 12th at 10:30.
TEST(IncomeCoolDownTest, CountsTheMinutesSinceTheStamp) {
  const HouseStamp since{12, 10, 30};
  const Wait cases[] = {
      {At(12, 10, 30), false, 0.0f, 240},
      {At(12, 13, 15), false, 165.0f / 240.0f, 75},
      {At(12, 14, 29), false, 239.0f / 240.0f, 1},
      {At(12, 14, 30), true, 1.0f, 0},
      {At(12, 23, 59), true, 1.0f, 0},
      // The next day of the month counts a whole day: long over.
      {At(13, 8, 0), true, 1.0f, 0},
      // A stored day above today's: the month has turned since.
      {At(3, 10, 0), true, 1.0f, 0},
  };
  for (const Wait& wait : cases) {
    const IncomeCoolDown coolDown = IncomeCoolDown::Since(since, wait.now);
    const std::string when = std::to_string(wait.now.day) + " " + std::to_string(wait.now.hour) +
                             ":" + std::to_string(wait.now.minute);
    EXPECT_EQ(coolDown.IsReady(), wait.ready) << when;
    EXPECT_FLOAT_EQ(coolDown.Fill(), wait.fill) << when;
    EXPECT_EQ(coolDown.RemainingMinutes(), wait.remaining) << when;
  }
}

TEST(IncomeCoolDownTest, ACollectionLateAtNightWaitsAcrossMidnight) {
  // Twenty minutes have passed, not a day and twenty minutes.
  const IncomeCoolDown coolDown = IncomeCoolDown::Since({12, 23, 50}, At(13, 0, 10));
  EXPECT_FALSE(coolDown.IsReady());
  EXPECT_EQ(coolDown.RemainingMinutes(), 220);
  EXPECT_TRUE(IncomeCoolDown::Since({12, 23, 50}, At(13, 3, 50)).IsReady());
}

// The stamp has no month or year: it stands for the latest moment it can, and real time
// since then rules, across months, years and daylight saving.
struct Across {
  const char* what;
  HouseStamp since;
  engine::LocalDateTime now;
  bool ready;
  int remaining;
};

TEST(IncomeCoolDownTest, RealTimeRulesAcrossMonthsAndYears) {
  const Across cases[] = {
      {"back a month later on the same day, an hour earlier",
       {12, 14, 0},
       {2027, 1, 12, 13, 0, 0},
       true,
       0},
      {"the clock set back an hour on the same day: it cannot be within the wait",
       {12, 14, 0},
       {2026, 12, 12, 13, 0, 0},
       true,
       0},
      {"collected at the end of a month's last day, 11 minutes before",
       {30, 23, 55},
       {2026, 12, 1, 0, 6, 0},
       false,
       229},
      {"the last day of a 31-day month, then the 1st",
       {31, 23, 55},
       {2027, 2, 1, 0, 6, 0},
       false,
       229},
      {"across the year", {31, 23, 50}, {2027, 1, 1, 0, 5, 0}, false, 225},
      {"across the year, long over", {31, 20, 0}, {2027, 1, 1, 0, 5, 0}, true, 0},
      {"a 31st read in a month without one goes back to the month that has it",
       {31, 12, 0},
       {2027, 5, 1, 10, 0, 0},
       true,
       0},
  };
  for (const Across& c : cases) {
    const IncomeCoolDown coolDown = IncomeCoolDown::Since(c.since, c.now);
    EXPECT_EQ(coolDown.IsReady(), c.ready) << c.what;
    EXPECT_EQ(coolDown.RemainingMinutes(), c.remaining) << c.what;
    EXPECT_GE(coolDown.Fill(), 0.0f) << c.what;
    EXPECT_LE(coolDown.Fill(), 1.0f) << c.what;
  }
}

// Sets the local time zone for one test and puts the old one back.
class ZoneForTest {
 public:
  explicit ZoneForTest(const char* zone) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ZoneForTest() {
    if (old_)
      setenv("TZ", old_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

TEST(IncomeCoolDownTest, AnHourPutBackAtTheEndOfDaylightSavingIsAnHourThatPassed) {
  ASSERT_TRUE(std::filesystem::exists("/usr/share/zoneinfo/Europe/Berlin"))
      << "the time zone database must be installed (package tzdata)";
  const ZoneForTest berlin("Europe/Berlin");
  // On 25 October 2026 the clocks go back from 03:00 to 02:00: 00:30 to 03:30 is four hours.
  const IncomeCoolDown coolDown = IncomeCoolDown::Since({25, 0, 30}, {2026, 10, 25, 3, 30, 0});
  EXPECT_TRUE(coolDown.IsReady());
  // And in spring, when they go forward, 00:30 to 04:30 is only three.
  const IncomeCoolDown spring = IncomeCoolDown::Since({29, 0, 30}, {2026, 3, 29, 4, 30, 0});
  EXPECT_FALSE(spring.IsReady());
  EXPECT_EQ(spring.RemainingMinutes(), 60);
}

TEST(IncomeCoolDownTest, ShowsTheWaitAsHoursAndMinutesInTwoDigits) {
  const std::pair<int, const char*> cases[] = {{75, "01:15"}, {65, "01:05"}, {240, "04:00"},
                                               {1, "00:01"},  {0, "00:00"},  {300, "05:00"},
                                               {610, "10:10"}};
  for (const auto& [minutes, text] : cases)
    EXPECT_EQ(IncomeCoolDown::RemainingText(minutes), text) << minutes;
}

}  // namespace
