#include "core/util/text/date_text.h"

#include <stdexcept>

namespace Zov::Utility::String {

namespace {

void Digits(std::string& out, int value, size_t width) {
  std::string digits = std::to_string(value);
  if (digits.size() < width) out.append(width - digits.size(), '0');
  out += digits;
}

}  // namespace

std::string FormatDateTime(const Engine::DateTime& date, std::string_view pattern) {
  std::string out;
  out.reserve(pattern.size() + 4);
  for (size_t at = 0; at < pattern.size();) {
    const std::string_view rest = pattern.substr(at);
    if (rest.starts_with("yyyy")) {
      Digits(out, date.Year(), 4);
      at += 4;
    } else if (rest.starts_with("MM")) {
      Digits(out, date.Month(), 2);
      at += 2;
    } else if (rest.starts_with("dd")) {
      Digits(out, date.Day(), 2);
      at += 2;
    } else if (rest.starts_with("HH")) {
      Digits(out, date.Hour(), 2);
      at += 2;
    } else if (rest.starts_with("hh")) {
      const int hour = date.Hour() % 12;
      Digits(out, hour == 0 ? 12 : hour, 2);
      at += 2;
    } else if (rest.starts_with("mm")) {
      Digits(out, date.Minute(), 2);
      at += 2;
    } else if (rest.starts_with("ss")) {
      Digits(out, date.Second(), 2);
      at += 2;
    } else if (rest.starts_with("tt")) {
      out += date.Hour() < 12 ? "AM" : "PM";
      at += 2;
    } else {
      out += pattern[at++];
    }
  }
  return out;
}

Engine::DateTime ToDeviceLocalTime(const Engine::DateTime& utc) {
  try {
    return Engine::DateTime::SpecifyKind(utc.Add(Engine::WallClock::LocalOffset()), Engine::DateTimeKind::Local);
  } catch (const std::out_of_range&) {
    // At the ends of the calendar the zone cannot move the date further.
    return Engine::DateTime::SpecifyKind(utc, Engine::DateTimeKind::Local);
  }
}

}  // namespace Zov::Utility::String

namespace Zov::Scene::Ui::Extension {

std::string ToTimeText(const Engine::DateTime& date) {
  return Utility::String::FormatDateTime(date, "yyyy/MM/dd tt hh:mm:ss");
}

std::string ToLocalTimeText(const Engine::DateTime& utc) { return ToTimeText(Utility::String::ToDeviceLocalTime(utc)); }

}  // namespace Zov::Scene::Ui::Extension
