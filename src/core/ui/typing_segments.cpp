/*
 * Splits each entry at its first space and parses both halves strictly; one bad entry throws, so
 * no partial list is returned.
 */
#include "core/ui/typing_segments.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/engine/template.h"

namespace Zov::Scene::Ui {

std::vector<TypingSegment> TypingSegmentsOf(const Engine::TemplateValue& value,
                                            const Engine::TemplateResolver& resolver) {
  std::vector<TypingSegment> segments;
  for (const std::string& entry : Engine::TemplateValueAs<std::vector<std::string>>(value, resolver)) {
    const size_t space = entry.find(' ');
    char* keyEnd = nullptr;
    char* secondsEnd = nullptr;
    const std::string keyText = space == std::string::npos ? entry : entry.substr(0, space);
    const std::string secondsText = space == std::string::npos ? std::string() : entry.substr(space + 1);
    const long key = std::strtol(keyText.c_str(), &keyEnd, 10);
    const float seconds = std::strtof(secondsText.c_str(), &secondsEnd);
    // The parsers stop at the first character they cannot use, so both end pointers must stand on
    // the terminator: "12 1.5" gives key 12 and 1.5 seconds, "12 1.5s" throws. The negated range
    // test refuses NaN too.
    if (keyText.empty() || *keyEnd != '\0' || key < 0 || key > INT32_MAX || secondsText.empty() ||
        *secondsEnd != '\0' || !(seconds >= 0.0f && seconds < 3600.0f)) {
      throw Engine::TemplateError("typing segment '" + entry + "' is not '<text id> <seconds>'");
    }
    segments.push_back(TypingSegment{static_cast<int32_t>(key), seconds});
  }
  return segments;
}

}  // namespace Zov::Scene::Ui
