#pragma once
// The X framework's server-offset clock, independent of the game clock: the
// authentication calls set it from the server time of their answer, after
// which Now reads the server's UTC time. Also the epoch conversions used by
// events, radar, turrets and the time tags of text templates.
//
// Epoch: 1970-01-01 00:00:00 UTC; epoch times are whole seconds.
#include <cstdint>

#include "platform/engine/date_time.h"

class XDateTime {
 public:
  // offset = cur_time - the device's local clock now.
  static void Init(const Engine::DateTime& cur_time);
  // The device's local clock now plus the offset (kind Local, as the device clock).
  static Engine::DateTime Now();
  static Engine::DateTime MinValue() { return Engine::DateTime::MinValue(); }
  static Engine::DateTime MaxValue() { return Engine::DateTime::MaxValue(); }
  // The day of the year (1 to 366) of Now.
  static int32_t DayOfYear();
  // Seconds from the epoch (the kind is ignored), to the nearest whole second,
  // halves to the even neighbour.
  static int64_t DateTimeToEpoch(const Engine::DateTime& date_time);
  // The epoch plus epoch_time seconds, kind UTC. Throws std::out_of_range
  // outside the range of dates.
  static Engine::DateTime EpochToDateTime(int64_t epoch_time);
  // True when time is at or before the device's local clock now (no offset).
  static bool IsTimePassed(const Engine::DateTime& time);

  // The server time minus the device's local clock at the last Init; zero before it.
  static Engine::TimeSpan offset;
};
