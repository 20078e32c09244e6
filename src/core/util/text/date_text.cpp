/*
 * Writes dates as text by walking a pattern once from left to right. Every public text function
 * ends in WriteDateTime, so the forms that return a string and those that refill a kept buffer
 * give the same output. The local-time forms first pass the date through ToDeviceLocalTime.
 * Nothing is cached here: culture and zone offset are asked for on each call.
 */
#include "core/util/text/date_text.h"

#include <stdexcept>

#include "platform/engine/culture.h"

namespace Zov::Utility::String {

namespace {

// Without a text of the number's own, so a kept buffer is written in place.
void Digits(std::string& out, int value, size_t width) {
  char digits[16];
  size_t n = 0;
  const bool negative = value < 0;
  // Negating as unsigned keeps the lowest int valid, where a plain minus would overflow.
  unsigned magnitude = negative ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  do {
    digits[n++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (negative) digits[n++] = '-';
  // The width is a minimum: 7 at width 2 gives "07", while 2024 at width 2 would stay whole. The
  // digits were collected last first, so the loop below reads them backwards.
  if (n < width) out.append(width - n, '0');
  while (n > 0) out += digits[--n];
}

}  // namespace

std::string FormatDateTime(const Engine::DateTime& date, std::string_view pattern) {
  std::string out;
  WriteDateTime(out, date, pattern);
  return out;
}

void WriteDateTime(std::string& out, const Engine::DateTime& date, std::string_view pattern) {
  // `pattern` is read after this, so it must not be a view into `out`.
  out.clear();
  out.reserve(pattern.size() + 4);
  for (size_t at = 0; at < pattern.size();) {
    const std::string_view rest = pattern.substr(at);
    // Longer tokens are tested before single letters; otherwise "MM" in March would come out as
    // "33" instead of "03".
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
      // Hours 0 and 12 both show as 12, and 15 shows as 03.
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
    } else if (rest[0] == 'M' || rest[0] == 'd' || rest[0] == 'H' || rest[0] == 'h') {
      // Width 1 adds no zero, so day 5 gives "5". A run is cut from the left: "ddd" is "dd" and
      // then "d", which gives "055".
      const int hour12 = date.Hour() % 12 == 0 ? 12 : date.Hour() % 12;
      const char c = rest[0];
      Digits(out, c == 'M' ? date.Month() : c == 'd' ? date.Day() : c == 'H' ? date.Hour() : hour12, 1);
      ++at;
    } else {
      // A lone 'y', 'm', 's' or 't' is no token and is copied too.
      out += pattern[at++];
    }
  }
}

std::string GeneralDateText(const Engine::DateTime& date) {
  const Engine::CultureInfo& culture = Engine::CultureInfo::CurrentCulture();
  return FormatDateTime(date, culture.shortDatePattern + " " + culture.longTimePattern);
}

Engine::DateTime ToDeviceLocalTime(const Engine::DateTime& utc) {
  try {
    // With an offset of nine hours, 20:00 becomes 05:00 on the next day.
    return Engine::DateTime::SpecifyKind(utc.Add(Engine::WallClock::LocalOffset()), Engine::DateTimeKind::Local);
  } catch (const std::out_of_range&) {
    // At the ends of the calendar the zone cannot move the date further.
    return Engine::DateTime::SpecifyKind(utc, Engine::DateTimeKind::Local);
  }
}

}  // namespace Zov::Utility::String

namespace Zov::Scene::Ui::Extension {

namespace {
// "hh" needs the "tt" beside it to be unambiguous: 15:04:09 reads "PM 03:04:09" and midnight reads
// "AM 12:00:00".
constexpr std::string_view kDateTextTimePattern = "yyyy/MM/dd tt hh:mm:ss";
}  // namespace

std::string ToTimeText(const Engine::DateTime& date) { return Utility::String::FormatDateTime(date, kDateTextTimePattern); }

void WriteTimeText(std::string& out, const Engine::DateTime& date) {
  Utility::String::WriteDateTime(out, date, kDateTextTimePattern);
}

std::string ToLocalTimeText(const Engine::DateTime& utc) { return ToTimeText(Utility::String::ToDeviceLocalTime(utc)); }

void WriteLocalTimeText(std::string& out, const Engine::DateTime& utc) {
  Utility::String::WriteDateTime(out, Utility::String::ToDeviceLocalTime(utc), kDateTextTimePattern);
}

}  // namespace Zov::Scene::Ui::Extension
