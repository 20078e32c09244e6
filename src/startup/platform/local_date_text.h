#pragma once
// A server's or the platform SDK's epoch seconds written as a local date for a
// message (a maintenance window, the end of a ban).
#include <cstdint>
#include <string>

namespace Zov::Platform {

// The calendar's first and last second (0001-01-01 and 9999-12-31 23:59:59,
// UTC): a time beyond them reads as that end.
constexpr int64_t kFirstCalendarSecond = -62135596800;
constexpr int64_t kLastCalendarSecond = 253402300799;

// `epochSeconds` in local time by the strftime `format`; a time past either
// end of the calendar is written as that end, never as a zeroed date.
std::string LocalDateText(int64_t epochSeconds, const char* format);

}  // namespace Zov::Platform
