#pragma once
// Time against the synchronised game clock (Vantel::Utility::Timer::Now).
#include "platform/engine/date_time.h"

namespace Zov::Extension {

// True when now minus `time` is more than zero ticks (a time equal to now has
// not passed).
bool IsPassed(const Engine::DateTime& time);
// Now minus `time` (negative while it lies ahead).
Engine::TimeSpan PassedTime(const Engine::DateTime& time);
// `time` minus now (negative once passed).
Engine::TimeSpan LeftTime(const Engine::DateTime& time);
// LeftTime in seconds, fraction kept.
double LeftSeconds(const Engine::DateTime& time);
// `moment` (a span standing for a moment counted in ticks from 1 January of
// year 1) minus now.
Engine::TimeSpan LeftTime(Engine::TimeSpan moment);

}  // namespace Zov::Extension
