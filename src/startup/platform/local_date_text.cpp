/*
 * Limits epoch seconds to the calendar's ends and formats them in local time, giving empty text if
 * the conversion fails.
 */
#include "startup/platform/local_date_text.h"

#include <algorithm>
#include <ctime>

namespace Zov::Platform {

std::string LocalDateText(int64_t epochSeconds, const char* format) {
  const std::time_t t = static_cast<std::time_t>(std::clamp(epochSeconds, kFirstCalendarSecond, kLastCalendarSecond));
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) return {};
  char text[64];
  // Returns 0 when the result does not fit the buffer, which gives empty text.
  const size_t written = std::strftime(text, sizeof(text), format, &local);
  return std::string(text, written);
}

}  // namespace Zov::Platform
