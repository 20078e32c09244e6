#include "core/util/extension.h"

#include "core/time/timer.h"

namespace Zov::Extension {

using Vantel::Utility::Timer;

bool IsPassed(const Engine::DateTime& time) { return (Timer::Now() - time).Ticks() > 0; }

Engine::TimeSpan PassedTime(const Engine::DateTime& time) { return Timer::Now() - time; }

Engine::TimeSpan LeftTime(const Engine::DateTime& time) { return time - Timer::Now(); }

double LeftSeconds(const Engine::DateTime& time) { return LeftTime(time).TotalSeconds(); }

Engine::TimeSpan LeftTime(Engine::TimeSpan moment) {
  return Engine::TimeSpan(moment.Ticks() - Timer::Now().Ticks());
}

}  // namespace Zov::Extension
