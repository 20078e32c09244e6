#pragma once
// Epoch seconds and ticks turned into remaining times and passed tests on the
// game clock.
#include <cstdint>

namespace Engine {
class DateTime;
class TimeSpan;
}

namespace Zov::Utility::Time::Extensions {

// Seconds from the synchronised now to the epoch second `endSeconds`;
// negative once that moment has passed.
double EndToRemainSeconds(int64_t endSeconds);
// The same, the end rounded to the nearest millisecond.
double EndToRemainSeconds(double endSeconds);
inline double EndToRemainSeconds(int32_t endSeconds) { return EndToRemainSeconds(int64_t{endSeconds}); }
// Whole seconds from the synchronised now (its whole second, rounded down) to
// the epoch second `endSeconds`, never below zero. An end from the server at
// either end of the 64-bit range is no time left or a very long one, never an
// overflow.
int64_t WholeSecondsLeft(int64_t endSeconds);

// Ticks, the seconds rounded to the nearest whole millisecond.
int64_t SecondsToTick(double seconds);
int64_t SecondsToTick(float seconds);
// Exactly seconds x 10,000,000.
int64_t SecondsToTick(int32_t seconds);

// True when epoch + ticks lies strictly before the synchronised now.
bool IsTicksPassed(int64_t ticks);
bool IsTicksPassed(int32_t ticks);
bool IsSecondsPassed(int64_t seconds);
bool IsSecondsPassed(int32_t seconds);
bool IsSecondsPassed(double seconds);
bool IsSecondsPassed(float seconds);

// `time` moved by `seconds`, held to the calendar's first and last moment:
// a span from the tables or the device (a window, a stored date) that runs
// past the calendar answers its end instead of throwing.
Engine::DateTime AddSecondsWithinCalendar(const Engine::DateTime& time, int64_t seconds);

}  // namespace Zov::Utility::Time::Extensions
