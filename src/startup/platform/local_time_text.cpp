/*
 * Formats epoch seconds in local time; a count localtime_r rejects is logged and replaced by 0,
 * and a second failure gives empty text.
 */
#include "startup/platform/local_time_text.h"

#include <ctime>

#include "core/util/debug/debug.h"

namespace Zov::Platform {

std::string LocalTimeText(int64_t epochSeconds, const char* format) {
  std::time_t t = static_cast<std::time_t>(epochSeconds);
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) {
    Debug::LogErrorFormat("LocalTimeText: {0} seconds lie outside the range of dates", epochSeconds);
    t = 0;
    if (localtime_r(&t, &local) == nullptr) return std::string();
  }
  char text[64];
  // Returns 0 when the result does not fit the buffer, which gives empty text.
  const size_t length = std::strftime(text, sizeof(text), format, &local);
  return std::string(text, length);
}

}  // namespace Zov::Platform
