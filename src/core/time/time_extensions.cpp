#include "core/time/time_extensions.h"

#include <algorithm>
#include <cstdint>

#include "core/number/number.h"
#include "core/time/timer.h"
#include "platform/engine/date_time.h"

namespace Zov::Utility::Time::Extensions {

using Vantel::Utility::Timer;

// Worked in ticks since Epoch rather than through dates: an end time is the
// server's, and one past the calendar is merely far away. For every date the
// calendar holds this is the same difference the dates give.
namespace {

double RemainSecondsOfTicks(int64_t endTicks) {
  return static_cast<double>(Zov::Number::Subtract(endTicks, Timer::SynchronizedTick())) /
         static_cast<double>(Engine::TimeSpan::TicksPerSecond);
}

}  // namespace

double EndToRemainSeconds(int64_t endSeconds) { return RemainSecondsOfTicks(Timer::SecondsToTick(endSeconds)); }

double EndToRemainSeconds(double endSeconds) { return RemainSecondsOfTicks(SecondsToTick(endSeconds)); }

int64_t WholeSecondsLeft(int64_t endSeconds) {
  const int64_t now = Zov::Number::FloorToInt64(Timer::SynchronizedSecond());
  return std::max<int64_t>(0, Zov::Number::Subtract(endSeconds, now));
}

int64_t SecondsToTick(double seconds) {
  return Zov::Number::Multiply(Zov::Number::RoundToInt64(seconds * 1000.0), Engine::TimeSpan::TicksPerMillisecond);
}

int64_t SecondsToTick(float seconds) { return SecondsToTick(static_cast<double>(seconds)); }

int64_t SecondsToTick(int32_t seconds) { return Timer::SecondsToTick(int64_t{seconds}); }

// Strictly before the synchronised now, as Zov::Extension::IsPassed tells of a date.
bool IsTicksPassed(int64_t ticks) { return ticks < Timer::SynchronizedTick(); }

bool IsTicksPassed(int32_t ticks) { return IsTicksPassed(int64_t{ticks}); }

bool IsSecondsPassed(int64_t seconds) { return IsTicksPassed(Timer::SecondsToTick(seconds)); }

bool IsSecondsPassed(int32_t seconds) { return IsSecondsPassed(int64_t{seconds}); }

bool IsSecondsPassed(double seconds) { return IsTicksPassed(SecondsToTick(seconds)); }

bool IsSecondsPassed(float seconds) { return IsTicksPassed(SecondsToTick(seconds)); }

Engine::DateTime AddSecondsWithinCalendar(const Engine::DateTime& time, int64_t seconds) {
  using Engine::DateTime;
  using Engine::TimeSpan;
  // Whole seconds of room on either side, so that the product below cannot overflow.
  const int64_t roomAfter = (DateTime::MaxTicks - time.Ticks()) / TimeSpan::TicksPerSecond;
  const int64_t roomBefore = (time.Ticks() - DateTime::MinTicks) / TimeSpan::TicksPerSecond;
  if (seconds > roomAfter) return DateTime(DateTime::MaxTicks, time.Kind());
  if (seconds < -roomBefore) return DateTime(DateTime::MinTicks, time.Kind());
  return time.AddTicks(seconds * TimeSpan::TicksPerSecond);
}

}  // namespace Zov::Utility::Time::Extensions
