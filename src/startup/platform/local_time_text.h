#pragma once
// Epoch seconds written as a local date and time, as the platforms show a
// maintenance window or a ban's end.
#include <cstdint>
#include <string>

namespace Zov::Platform {

// `epochSeconds` in the device's time zone, written by the strftime `format`.
// A count the device's calendar cannot hold writes the epoch instead, with one
// error line, never a zeroed date.
std::string LocalTimeText(int64_t epochSeconds, const char* format);

}  // namespace Zov::Platform
