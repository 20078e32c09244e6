#pragma once
// The platform's date-and-time value: a signed 64-bit count of 100-nanosecond
// ticks from 1 January of year 1 (proleptic Gregorian calendar) plus a kind.
// Subtracting or comparing two dates looks at the ticks only; the kinds are
// ignored, as the platform does. A duration is a TimeSpan of ticks.
//
// The device's wall clock is read through WallClock, which tests replace by a
// fake that moves only when told.
#include <cstdint>
#include <functional>

namespace Engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

class TimeSpan {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
  static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
  static constexpr int64_t TicksPerDay = TicksPerHour * 24;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  static constexpr TimeSpan Zero() { return TimeSpan(0); }
  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
  // Whole-number builders, held at the 64-bit ends instead of overflowing:
  // many spans are built from server times, which are outside input.
  static constexpr TimeSpan FromSecondsWhole(int64_t s) { return TimeSpan(SaturatedTicksOfSeconds(s)); }
  static constexpr TimeSpan FromHoursWhole(int64_t h) {
    if (h > INT64_MAX / TicksPerHour) return TimeSpan(INT64_MAX);
    if (h < INT64_MIN / TicksPerHour) return TimeSpan(INT64_MIN);
    return TimeSpan(h * TicksPerHour);
  }
  // Ticks of a whole number of seconds, held at the 64-bit ends instead of
  // overflowing (server epochs are outside input).
  static constexpr int64_t SaturatedTicksOfSeconds(int64_t s) {
    if (s > INT64_MAX / TicksPerSecond) return INT64_MAX;
    if (s < INT64_MIN / TicksPerSecond) return INT64_MIN;
    return s * TicksPerSecond;
  }

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  int64_t ticks_ = 0;
};

class DateTime {
 public:
  static constexpr int64_t MinTicks = 0;
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 00:00:00

  constexpr DateTime() = default;
  // Throws std::out_of_range outside [MinTicks, MaxTicks].
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // Calendar parts; throws std::out_of_range for a part outside its range.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime MinValue() { return DateTime(MinTicks); }
  static DateTime MaxValue() { return DateTime(MaxTicks); }
  // The device's clock: local time (kind Local) and UTC (kind Utc).
  static DateTime Now();
  static DateTime UtcNow();
  static DateTime SpecifyKind(DateTime d, DateTimeKind kind) { return DateTime(d.ticks_, kind); }

  int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;  // 1 to 366
  int Hour() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerHour) % 24); }
  int Minute() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMinute) % 60); }
  int Second() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerSecond) % 60); }
  int Millisecond() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMillisecond) % 1000); }

  // Each throws std::out_of_range when the result leaves the date range; the kind is kept.
  DateTime Add(TimeSpan span) const;
  DateTime AddTicks(int64_t ticks) const;
  // The value is rounded to whole milliseconds, halves away from zero.
  DateTime AddSeconds(double seconds) const;
  DateTime AddMilliseconds(double milliseconds) const;

  friend TimeSpan operator-(const DateTime& a, const DateTime& b) { return TimeSpan(a.ticks_ - b.ticks_); }
  friend DateTime operator+(const DateTime& d, TimeSpan s) { return d.Add(s); }
  friend DateTime operator-(const DateTime& d, TimeSpan s) { return d.Add(-s); }
  friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
  friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }

 private:
  void Civil(int* year, int* month, int* day, int* day_of_year) const;

  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// The device's wall clock. By default the system clock and the process's time
// zone; tests install a fake that stands still until advanced. A reset through
// Engine::StaticReset brings the system clock back.
class WallClock {
 public:
  // Ticks of the UTC time now, and the local zone's offset from UTC now.
  static int64_t UtcTicks();
  static TimeSpan LocalOffset();

  static void SetFake(DateTime utc_now, TimeSpan local_offset = TimeSpan::Zero());
  static void AdvanceFake(TimeSpan by);
  static void UseSystem();
};

}  // namespace Engine
