#include "data/state/server_time.h"

#include <stdexcept>
#include <string>

#include "core/time/timer.h"
#include "core/util/debug/debug.h"
#include "platform/engine/date_time.h"

namespace Zov::Data::Target {

namespace {

// Seconds since the epoch of 0001-01-01 and of the end of 9999-12-31. The
// countdowns' tick range reaches further, so a time inside the calendar is
// also one a timer can take.
constexpr int64_t kFirstServerSecond = -62135596800;
constexpr int64_t kLastServerSecond = 253402300799;

bool IsServerSecond(int64_t seconds) { return seconds >= kFirstServerSecond && seconds <= kLastServerSecond; }

std::string BeyondTheCalendar(const ServerTime& time) {
  return std::string(time.field) + " " + std::to_string(time.seconds) + " is beyond the calendar";
}

}  // namespace

void CheckServerTimes(std::initializer_list<ServerTime> times) {
  for (const ServerTime& time : times) {
    if (!IsServerSecond(time.seconds)) throw std::out_of_range(BeyondTheCalendar(time));
  }
}

Engine::DateTime ServerDate(std::string_view field, int64_t seconds) {
  CheckServerTimes({ServerTime{field, seconds}});
  return Vantel::Utility::Timer::ToEpochFromSeconds(seconds);
}

bool AreServerTimes(std::string_view entry, std::initializer_list<ServerTime> times) {
  for (const ServerTime& time : times) {
    if (IsServerSecond(time.seconds)) continue;
    Debug::LogErrorFormat("Zov.Data.Target: the entry {0} was skipped: {1}", std::string(entry), BeyondTheCalendar(time));
    return false;
  }
  return true;
}

}  // namespace Zov::Data::Target
