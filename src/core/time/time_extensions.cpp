#include "core/time/time_extensions.h"

#include <cmath>

#include "core/number/number.h"
#include "core/time/timer.h"
#include "core/util/scene/extension.h"

namespace Zov::Utility::Time::Extensions {

using Vantel::Utility::Timer;

double EndToRemainSeconds(int64_t endSeconds) {
  return (Timer::ToEpochFromSeconds(endSeconds) - Timer::Now()).TotalSeconds();
}

double EndToRemainSeconds(double endSeconds) {
  return (Timer::ToEpochFromSeconds(endSeconds) - Timer::Now()).TotalSeconds();
}

int64_t SecondsToTick(double seconds) {
  return Zov::Number::RoundToInt64(seconds * 1000.0) * Engine::TimeSpan::TicksPerMillisecond;
}

int64_t SecondsToTick(float seconds) { return SecondsToTick(static_cast<double>(seconds)); }

int64_t SecondsToTick(int32_t seconds) { return Timer::SecondsToTick(int64_t{seconds}); }

bool IsTicksPassed(int64_t ticks) { return Zov::Extension::IsPassed(Timer::ToEpochFromTicks(ticks)); }

bool IsTicksPassed(int32_t ticks) { return IsTicksPassed(int64_t{ticks}); }

bool IsSecondsPassed(int64_t seconds) { return IsTicksPassed(Timer::SecondsToTick(seconds)); }

bool IsSecondsPassed(int32_t seconds) { return IsSecondsPassed(int64_t{seconds}); }

bool IsSecondsPassed(double seconds) { return IsTicksPassed(SecondsToTick(seconds)); }

bool IsSecondsPassed(float seconds) { return IsTicksPassed(SecondsToTick(seconds)); }

}  // namespace Zov::Utility::Time::Extensions
