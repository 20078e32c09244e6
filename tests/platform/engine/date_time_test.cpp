/*
 * Checks date construction, arithmetic and the wall clock through tick counts, where 10,000 ticks
 * make one millisecond. Calendar parts go in, become ticks and are read back, while sums and spans
 * are compared by their tick counts. The two types treat overflow differently: a date outside its
 * range throws, while a whole-number span stops at the nearest int64_t end. The clock tests
 * replace the time source, so "now" can be compared exactly, and then put the system clock back.
 */
#include "platform/engine/date_time.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/loop_fixture.h"

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

TEST(DateTimeTest, CalendarPartsRoundTrip) {
  struct Case {
    int y, m, d, h, mi, s, ms, day_of_year;
  };
  // The day of the year shows the leap rule at work: 2000-02-29 is 31 + 29 = 60, and 1900-03-01 is
  // 31 + 28 + 1 = 60 as well.
  const Case cases[] = {
      {1, 1, 1, 0, 0, 0, 0, 1},          {1970, 1, 1, 0, 0, 0, 0, 1},      {2000, 2, 29, 12, 30, 15, 250, 60},
      {2023, 12, 31, 23, 59, 59, 999, 365}, {2024, 12, 31, 0, 0, 0, 0, 366}, {9999, 12, 31, 23, 59, 59, 999, 365},
      {1900, 3, 1, 0, 0, 0, 0, 60},  // 1900 is not a leap year
  };
  for (const auto& c : cases) {
    const DateTime d(c.y, c.m, c.d, c.h, c.mi, c.s, c.ms);
    // Built from the tick count alone, so each part below has to be worked out again and can't be
    // a stored copy of the input.
    const DateTime back(d.Ticks());
    EXPECT_EQ(back.Year(), c.y);
    EXPECT_EQ(back.Month(), c.m);
    EXPECT_EQ(back.Day(), c.d);
    EXPECT_EQ(back.Hour(), c.h);
    EXPECT_EQ(back.Minute(), c.mi);
    EXPECT_EQ(back.Second(), c.s);
    EXPECT_EQ(back.Millisecond(), c.ms);
    EXPECT_EQ(back.DayOfYear(), c.day_of_year) << c.y << "-" << c.m << "-" << c.d;
  }
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
  // The largest date is the last tick of its last millisecond, hence 9,999 ticks past .999.
  EXPECT_EQ(DateTime::MaxValue().Ticks(), DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9999);
}

TEST(DateTimeTest, RangeErrors) {
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
  // The int64_t type picks the constructor that takes ticks.
  EXPECT_THROW(DateTime(int64_t{-1}), std::out_of_range);
  EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
  // One whole millisecond below the minimum, so rounding can't turn the step into zero.
  EXPECT_THROW(DateTime::MinValue().AddSeconds(-0.001), std::out_of_range);
  // No int64_t can hold this value and casting it would be undefined, so the range has to be
  // tested while it is still a double.
  EXPECT_THROW(DateTime::MinValue().AddSeconds(1e300), std::out_of_range);
}

TEST(DateTimeTest, AddSecondsRoundsToWholeMilliseconds) {
  const DateTime base(2020, 6, 1);
  struct Case {
    double seconds;
    int64_t ticks;
  };
  // Halves round away from zero: 0.5 ms becomes 1 ms, or 10,000 ticks, in either direction, while
  // 0.4999 ms becomes nothing.
  const Case cases[] = {{0.0004999, 0}, {0.0005, 10'000}, {-0.0005, -10'000}, {1.25, 12'500'000}};
  for (const auto& c : cases) EXPECT_EQ((base.AddSeconds(c.seconds) - base).Ticks(), c.ticks) << c.seconds;
  EXPECT_EQ(DateTime(5, DateTimeKind::Utc).AddSeconds(1).Kind(), DateTimeKind::Utc);
}

// Spans built from whole outside numbers stop at the ends of the tick range.
TEST(DateTimeTest, WholeSpansAreHeldAtTheEndsOfTheRange) {
  // INT64_MAX / 1000 fits as an hour count, but an hour is 36,000,000,000 ticks, so the product
  // would overflow; the sign of the input decides which end is given.
  const struct {
    TimeSpan span;
    int64_t ticks;
  } cases[] = {
      {TimeSpan::FromSecondsWhole(90), 90 * TimeSpan::TicksPerSecond},
      {TimeSpan::FromSecondsWhole(-90), -90 * TimeSpan::TicksPerSecond},
      {TimeSpan::FromSecondsWhole(INT64_MAX), INT64_MAX},
      {TimeSpan::FromSecondsWhole(INT64_MIN), INT64_MIN},
      {TimeSpan::FromHoursWhole(9), 9 * TimeSpan::TicksPerHour},
      {TimeSpan::FromHoursWhole(INT64_MAX / 1000), INT64_MAX},
      {TimeSpan::FromHoursWhole(INT64_MIN / 1000), INT64_MIN},
  };
  for (const auto& c : cases) EXPECT_EQ(c.span.Ticks(), c.ticks);
}

class WallClockTest : public ZovTest::LoopFixture {};

TEST_F(WallClockTest, FakeClockGivesLocalAndUtcNowUntilReset) {
  Engine::WallClock::SetFake(DateTime(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc), TimeSpan::FromHoursWhole(9));
  // The same plain date form equals both a Utc and a Local value in this test, so equality does
  // not look at the kind; that is why the kind is checked separately.
  EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 1, 1));
  EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::Now(), DateTime(2024, 1, 1, 9, 0, 0));
  EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
  // Moving the fake UTC time moves local time with it: 09:00:00 plus 90 s is 09:01:30.
  Engine::WallClock::AdvanceFake(TimeSpan::FromSecondsWhole(90));
  EXPECT_EQ(DateTime::Now(), DateTime(2024, 1, 1, 9, 1, 30));
  Engine::StaticReset::ResetAll();
  EXPECT_GT(DateTime::UtcNow().Year(), 2020);  // the system clock again
}

}  // namespace
