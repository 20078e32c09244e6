/*
 * Turns calendar parts into ticks and back by counting whole days, and checks the range whenever a
 * DateTime is built from ticks or parts. Now and UtcNow read WallClock, which answers from the
 * system or from a fake held in one resettable state.
 */
#include "platform/engine/date_time.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "platform/engine/frame_loop.h"

namespace Engine {

namespace {

constexpr int64_t kDaysTo1970 = 719'162;  // days from 0001-01-01 to 1970-01-01

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, which puts the leap day last, so January and February belong to
  // the year before. 1970-01-01 becomes year 1969 (era 4, year 369 of it), day 306, and the result
  // is 0.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // The fraction gives the days before a month counted from March: 0 for March, 31 for April, 61
  // for May. Adding -3 to the unsigned month wraps round to the right value.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 400 Gregorian years hold 146097 days; 719468 is the day number of 1970-01-01 counted from 1
  // March of year 0.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

void CheckTicks(int64_t ticks) {
  if (ticks < DateTime::MinTicks || ticks > DateTime::MaxTicks) {
    throw std::out_of_range("date and time outside the range of year 1 to 9999");
  }
}

struct WallClockState {
  bool fake = false;
  int64_t utc_ticks = 0;
  TimeSpan offset;
};

WallClockState& Wall() {
  static ResettableStatic<WallClockState> state("Engine.WallClock");
  return *state;
}

int64_t SystemUtcTicks() {
  using namespace std::chrono;
  const auto since_epoch = system_clock::now().time_since_epoch();
  return DateTime::UnixEpochTicks + duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(since_epoch).count();
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) { CheckTicks(ticks); }

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
  // The month is tested before DaysInMonth runs, because that function indexes its table with it.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
      hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999) {
    throw std::out_of_range("date and time part out of range");
  }
  const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kDaysTo1970;
  ticks_ = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
           second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

// The inverse of DaysFromCivil, with the same March-based years; a null pointer skips that part.
// Tick day 719162 gives era 4, year 369, day 306, and so 1970-01-01.
void DateTime::Civil(int* year, int* month, int* day, int* day_of_year) const {
  const int64_t z0 = ticks_ / TimeSpan::TicksPerDay - kDaysTo1970 + 719468;
  const int64_t era = (z0 >= 0 ? z0 : z0 - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z0 - era * 146097);
  // The corrections take out leap days before dividing by 365. Day 1460, the leap day closing the
  // fourth year, gives 1459 / 365 = 3, where a plain division would give 4.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  const int y = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (m <= 2));
  if (year) *year = y;
  if (month) *month = static_cast<int>(m);
  if (day) *day = static_cast<int>(d);
  if (day_of_year) {
    // The day number above starts in March, so the day of the year is counted again from 1
    // January.
    const int64_t jan1 = DaysFromCivil(y, 1, 1) + kDaysTo1970;
    *day_of_year = static_cast<int>(ticks_ / TimeSpan::TicksPerDay - jan1) + 1;
  }
}

int DateTime::Year() const {
  int y = 0;
  Civil(&y, nullptr, nullptr, nullptr);
  return y;
}

int DateTime::Month() const {
  int m = 0;
  Civil(nullptr, &m, nullptr, nullptr);
  return m;
}

int DateTime::Day() const {
  int d = 0;
  Civil(nullptr, nullptr, &d, nullptr);
  return d;
}

int DateTime::DayOfYear() const {
  int doy = 0;
  Civil(nullptr, nullptr, nullptr, &doy);
  return doy;
}

DateTime DateTime::AddTicks(int64_t ticks) const {
  // For a positive count the room left below MaxTicks is compared, since the sum itself could pass
  // 64 bits.
  if ((ticks > 0 && ticks_ > MaxTicks - ticks) || (ticks < 0 && ticks_ < MinTicks - ticks)) {
    throw std::out_of_range("date and time outside the range of year 1 to 9999");
  }
  return DateTime(ticks_ + ticks, kind_);
}

DateTime DateTime::Add(TimeSpan span) const { return AddTicks(span.Ticks()); }

DateTime DateTime::AddMilliseconds(double milliseconds) const {
  // Whole milliseconds, halves away from zero; anything beyond the span of the
  // calendar (NaN included) is out of range.
  constexpr double kMaxMillis = 315'537'897'600'000.0;  // days to year 10000, in milliseconds
  // Adding half and cutting the fraction turns 2.5 into 3, -2.5 into -3 and 0.4 into 0.
  const double millis = std::trunc(milliseconds + (milliseconds >= 0 ? 0.5 : -0.5));
  // NaN fails both comparisons, so the negated test catches it. The bound also keeps the cast and
  // the multiplication by 10,000 within 64 bits.
  if (!(millis > -kMaxMillis && millis < kMaxMillis)) {
    throw std::out_of_range("added time outside the range of dates");
  }
  return AddTicks(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

// Goes through the millisecond rounding, so 0.0004 seconds adds nothing.
DateTime DateTime::AddSeconds(double seconds) const { return AddMilliseconds(seconds * 1000.0); }

DateTime DateTime::Now() {
  return SpecifyKind(DateTime(WallClock::UtcTicks()).Add(WallClock::LocalOffset()), DateTimeKind::Local);
}

DateTime DateTime::UtcNow() { return DateTime(WallClock::UtcTicks(), DateTimeKind::Utc); }

int64_t WallClock::UtcTicks() {
  auto& w = Wall();
  return w.fake ? w.utc_ticks : SystemUtcTicks();
}

TimeSpan WallClock::LocalOffset() {
  auto& w = Wall();
  if (w.fake) return w.offset;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return TimeSpan::Zero();
  // tm_gmtoff is in seconds east of UTC and includes daylight saving time in force now.
  return TimeSpan::FromSecondsWhole(local.tm_gmtoff);
}

void WallClock::SetFake(DateTime utc_now, TimeSpan local_offset) {
  auto& w = Wall();
  w.fake = true;
  w.utc_ticks = utc_now.Ticks();
  w.offset = local_offset;
}

void WallClock::AdvanceFake(TimeSpan by) {
  auto& w = Wall();
  // Without a fake, the system's present time and offset are frozen first, then moved; LocalOffset
  // still reads the system here because its argument is evaluated before SetFake sets the flag.
  if (!w.fake) SetFake(DateTime(SystemUtcTicks()), LocalOffset());
  // Going through DateTime makes an advance beyond the calendar throw and leaves the stored ticks
  // as they were.
  w.utc_ticks = DateTime(w.utc_ticks).Add(by).Ticks();
}

void WallClock::UseSystem() {
  auto& w = Wall();
  // The stored ticks and offset stay but are not read; the next SetFake or AdvanceFake overwrites
  // both.
  w.fake = false;
}

}  // namespace Engine
