#include <gtest/gtest.h>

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

TEST(IncomeCoolDownTest, AClockSetBackWaitsForTheStampToComeRoundAgain) {
  const IncomeCoolDown coolDown = IncomeCoolDown::Since({12, 14, 0}, At(12, 13, 0));
  EXPECT_FALSE(coolDown.IsReady());
  EXPECT_EQ(coolDown.RemainingMinutes(), 300);
  EXPECT_LT(coolDown.Fill(), 0.0f);
}

TEST(IncomeCoolDownTest, ShowsTheWaitAsHoursAndMinutesInTwoDigits) {
  const std::pair<int, const char*> cases[] = {{75, "01:15"}, {65, "01:05"}, {240, "04:00"},
                                               {1, "00:01"},  {0, "00:00"},  {300, "05:00"},
                                               {610, "10:10"}};
  for (const auto& [minutes, text] : cases)
    EXPECT_EQ(IncomeCoolDown::RemainingText(minutes), text) << minutes;
}

}  // namespace
