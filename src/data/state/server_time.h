#pragma once
// Times from the server, in seconds since the epoch, read through one check.
// A record whose time lies beyond the calendar (years 1 to 9999: a
// milliseconds value sent in a seconds field is enough) is refused before any
// of it is applied, so it is skipped whole: no cancelled countdown, no half
// copied fields. The store's update catches the refusal per record, logs the
// record's key and the reason, and applies the rest of its batch.
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Engine {
class DateTime;
}  // namespace Engine

namespace Zov::Data::Target {

// One time field of a record: its wire name and its value in epoch seconds.
struct ServerTime {
  std::string_view field;
  int64_t seconds = 0;
};

// Throws std::out_of_range "{field} {seconds} is beyond the calendar" for the
// first time that names no date.
void CheckServerTimes(std::initializer_list<ServerTime> times);

// The date of one time, checked the same way.
Engine::DateTime ServerDate(std::string_view field, int64_t seconds);

// For one entry of a list inside a record (a fleet of the fleet list): false,
// and one error line "Zov.Data.Target: the entry {entry} was skipped:
// {reason}", when a time of it names no date; the caller leaves that entry
// out and applies the others.
bool AreServerTimes(std::string_view entry, std::initializer_list<ServerTime> times);

}  // namespace Zov::Data::Target
