/*
 * Keeps one process-wide offset between a given time and the device clock, and converts between
 * dates and epoch seconds. Init sets the offset, and Now and DayOfYear apply it; the conversions
 * work without it.
 */
#include "core/x/x_date_time.h"

#include <cmath>

#include "platform/engine/frame_loop.h"

namespace {

const Engine::DateTime& Epoch() {
  static const Engine::DateTime epoch(Engine::DateTime::UnixEpochTicks, Engine::DateTimeKind::Utc);
  return epoch;
}

}  // namespace

Engine::TimeSpan XDateTime::offset;

void XDateTime::Init(const Engine::DateTime& cur_time) {
  // A function-local static, so the reset is registered once, on the first Init, however often
  // Init runs.
  static const Engine::ResetRegistration reset("XDateTime", [] { offset = Engine::TimeSpan::Zero(); });
  offset = cur_time - Engine::DateTime::Now();
}

Engine::DateTime XDateTime::Now() { return Engine::DateTime::Now() + offset; }

int32_t XDateTime::DayOfYear() { return Now().DayOfYear(); }

int64_t XDateTime::DateTimeToEpoch(const Engine::DateTime& date_time) {
  // Seconds as the platform's duration gives them (ticks times 1e-7), then to
  // the nearest integer with halves to even.
  const double seconds = static_cast<double>((date_time - Epoch()).Ticks()) * (1.0 / 10'000'000.0);
  const double floor = std::floor(seconds);
  const double diff = seconds - floor;
  double rounded = floor;
  // 2.5 has the even floor 2 and stays 2, while 3.5 becomes 4. Since floor goes downwards, -1.5
  // starts from -2 and stays there.
  if (diff > 0.5 || (diff == 0.5 && std::fmod(floor, 2.0) != 0.0)) rounded = floor + 1.0;
  return static_cast<int64_t>(rounded);
}

Engine::DateTime XDateTime::EpochToDateTime(int64_t epoch_time) {
  return Epoch().AddSeconds(static_cast<double>(epoch_time));
}

bool XDateTime::IsTimePassed(const Engine::DateTime& time) { return time <= Engine::DateTime::Now(); }
