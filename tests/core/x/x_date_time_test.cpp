/*
 * Fixes how epoch seconds, the server offset and the device clock fit together, with a fake wall
 * clock so that times are exact. Init takes the server's time and keeps its distance from the
 * local clock in a static offset; Now applies that offset, while IsTimePassed ignores it. As the
 * offset outlives a call, tests must not inherit one from another.
 */
#include "core/x/x_date_time.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/loop_fixture.h"

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

class XDateTimeTest : public ZovTest::LoopFixture {};

TEST_F(XDateTimeTest, EpochConversionsRoundTripOverTheWholeRange) {
  EXPECT_EQ(XDateTime::EpochToDateTime(0), DateTime(1970, 1, 1));
  EXPECT_EQ(XDateTime::EpochToDateTime(0).Kind(), DateTimeKind::Utc);
  const int64_t first = -62'135'596'800;  // 0001-01-01 00:00:00
  const int64_t last = 253'402'300'799;   // 9999-12-31 23:59:59
  EXPECT_EQ(XDateTime::EpochToDateTime(first), DateTime::MinValue());
  EXPECT_EQ(XDateTime::EpochToDateTime(last), DateTime(9999, 12, 31, 23, 59, 59));
  for (int64_t s : {first, first + 1, int64_t{-1}, int64_t{0}, int64_t{1}, int64_t{1'700'000'000},
                    int64_t{4'102'444'800}, last - 1, last}) {
    EXPECT_EQ(XDateTime::DateTimeToEpoch(XDateTime::EpochToDateTime(s)), s) << s;
  }
  // One second beyond either end has no date, so it is refused and not clamped.
  EXPECT_THROW(XDateTime::EpochToDateTime(last + 1), std::out_of_range);
  EXPECT_THROW(XDateTime::EpochToDateTime(first - 1), std::out_of_range);
  EXPECT_THROW(XDateTime::EpochToDateTime(INT64_MAX), std::out_of_range);
}

TEST_F(XDateTimeTest, DateTimeToEpochRoundsHalvesToEven) {
  const DateTime epoch(DateTime::UnixEpochTicks);
  struct Case {
    int64_t ticks_from_epoch;
    int64_t seconds;
  };
  // A second has 10,000,000 ticks, so the first rows are 0.5, 1.5 and 2.5 s: ties go to the even
  // second, 0, 2 and 2. One tick more than 2.5 s is no tie and gives 3; negative times mirror
  // this.
  const Case cases[] = {{5'000'000, 0},    {15'000'000, 2},  {25'000'000, 2},  {25'000'001, 3},
                        {-5'000'000, 0},   {-15'000'000, -2}, {4'999'999, 0},  {-25'000'001, -3}};
  for (const auto& c : cases) {
    EXPECT_EQ(XDateTime::DateTimeToEpoch(epoch.AddTicks(c.ticks_from_epoch)), c.seconds) << c.ticks_from_epoch;
  }
  // The kind plays no part.
  EXPECT_EQ(XDateTime::DateTimeToEpoch(DateTime(1970, 1, 2, 0, 0, 0, 0, DateTimeKind::Local)), 86'400);
}

TEST_F(XDateTimeTest, InitMakesNowReadTheServerTime) {
  // The device runs nine hours ahead of UTC and its clock is a minute slow.
  Engine::WallClock::SetFake(DateTime(2024, 1, 1, 0, 0, 0), TimeSpan::FromHoursWhole(9));
  EXPECT_EQ(XDateTime::Now(), DateTime(2024, 1, 1, 9, 0, 0));  // no offset yet: the local clock
  const int64_t server_time = XDateTime::DateTimeToEpoch(DateTime(2024, 1, 1, 0, 1, 0));
  XDateTime::Init(XDateTime::EpochToDateTime(server_time));
  // Local time is 09:00:00 and the server says 00:01:00, so the offset must cover 8 h 59 min, time
  // zone and slow clock together.
  EXPECT_EQ(XDateTime::Now(), DateTime(2024, 1, 1, 0, 1, 0));
  EXPECT_EQ(XDateTime::Now().Kind(), DateTimeKind::Local);
  Engine::WallClock::AdvanceFake(TimeSpan::FromSecondsWhole(5));
  EXPECT_EQ(XDateTime::DateTimeToEpoch(XDateTime::Now()), server_time + 5);

  // A later Init replaces the offset.
  XDateTime::Init(DateTime(2030, 12, 31, 12, 0, 0));
  EXPECT_EQ(XDateTime::Now(), DateTime(2030, 12, 31, 12, 0, 0));
  EXPECT_EQ(XDateTime::DayOfYear(), 365);

  Engine::StaticReset::ResetAll();
  EXPECT_EQ(XDateTime::offset, TimeSpan::Zero());
}

TEST_F(XDateTimeTest, IsTimePassedReadsTheDeviceClockWithoutTheOffset) {
  Engine::WallClock::SetFake(DateTime(2024, 3, 1, 12, 0, 0), TimeSpan::Zero());
  XDateTime::Init(DateTime(2024, 3, 1, 18, 0, 0));  // the server is six hours ahead
  // A time equal to the device's 12:00 counts as passed; one tick later does not. Now reads 18:00
  // here and so has not passed.
  EXPECT_TRUE(XDateTime::IsTimePassed(DateTime(2024, 3, 1, 12, 0, 0)));
  EXPECT_FALSE(XDateTime::IsTimePassed(DateTime(2024, 3, 1, 12, 0, 0).AddTicks(1)));
  EXPECT_FALSE(XDateTime::IsTimePassed(XDateTime::Now()));
  EXPECT_EQ(XDateTime::MinValue(), DateTime::MinValue());
  EXPECT_EQ(XDateTime::MaxValue().Ticks(), DateTime::MaxTicks);
}

}  // namespace
