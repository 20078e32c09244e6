/*
 * Converts dates to and from preference text without consulting the locale. Each accepted form has
 * its own parser, which reads the text from the start, field by field, and gives up at the first
 * mismatch or at leftover characters. Apart from the 12-hour clock, field ranges are left to the
 * date constructor, whose out_of_range becomes an empty result.
 */
#include "data/store/settings/date_text.h"

#include <cstdint>
#include <cstdio>
#include <stdexcept>

namespace Zov::Data::Settings {

namespace {

// A forward-only cursor over text it does not own. Take and Word move only on a match, but a
// failed Number may already have consumed digits, so the parsers give up after one.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ >= text_.size(); }
  bool Take(char c) {
    if (AtEnd() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }
  // Between minDigits and maxDigits decimal digits.
  bool Number(int minDigits, int maxDigits, int& out, int* digits = nullptr) {
    int count = 0;
    int value = 0;
    // Stops at maxDigits without judging the next character; an extra digit is left for the
    // following Take to reject. In "2024-011-05" the month reads 01 and the expected '-' then
    // meets a 1.
    while (!AtEnd() && count < maxDigits && text_[pos_] >= '0' && text_[pos_] <= '9') {
      value = value * 10 + (text_[pos_] - '0');
      ++pos_;
      ++count;
    }
    if (count < minDigits) return false;
    out = value;
    if (digits) *digits = count;
    return true;
  }
  bool Word(std::string_view word) {
    // The position never passes the end, so substr cannot throw; a remainder that is too short
    // simply compares unequal.
    if (text_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

std::optional<Engine::DateTime> Make(int year, int month, int day, int hour, int minute, int second, int64_t fraction) {
  try {
    return Engine::DateTime(year, month, day, hour, minute, second).AddTicks(fraction);
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

// yyyy-MM-dd[T| ]HH:mm:ss[.f{1,7}][Z]
std::optional<Engine::DateTime> ParseInvariant(std::string_view text) {
  Reader r(text);
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!r.Number(4, 4, year) || !r.Take('-') || !r.Number(2, 2, month) || !r.Take('-') || !r.Number(2, 2, day)) {
    return std::nullopt;
  }
  if (!r.Take('T') && !r.Take(' ')) return std::nullopt;
  if (!r.Number(2, 2, hour) || !r.Take(':') || !r.Number(2, 2, minute) || !r.Take(':') || !r.Number(2, 2, second)) {
    return std::nullopt;
  }
  int64_t fraction = 0;
  if (r.Take('.')) {
    int value = 0;
    int digits = 0;
    if (!r.Number(1, 7, value, &digits)) return std::nullopt;
    fraction = value;
    // Scales the digits read to seven places, which makes them ticks: ".25" is read as 25 with 2
    // digits and becomes 2500000.
    for (int i = digits; i < 7; ++i) fraction *= 10;
  }
  // The result is ignored because the suffix is optional; it causes no time zone conversion.
  r.Take('Z');
  if (!r.AtEnd()) return std::nullopt;
  return Make(year, month, day, hour, minute, second, fraction);
}

// M/d/yyyy h:mm:ss AM|PM, or M/d/yyyy H:mm:ss
std::optional<Engine::DateTime> ParseCultureForm(std::string_view text) {
  Reader r(text);
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!r.Number(1, 2, month) || !r.Take('/') || !r.Number(1, 2, day) || !r.Take('/') || !r.Number(4, 4, year) ||
      !r.Take(' ')) {
    return std::nullopt;
  }
  if (!r.Number(1, 2, hour) || !r.Take(':') || !r.Number(2, 2, minute) || !r.Take(':') || !r.Number(2, 2, second)) {
    return std::nullopt;
  }
  if (r.Take(' ')) {
    const bool am = r.Word("AM");
    if (!am && !r.Word("PM")) return std::nullopt;
    if (hour < 1 || hour > 12) return std::nullopt;
    // The remainder turns 12 into 0 before the half-day is added: 12 AM gives 0, 12 PM gives 12
    // and 3 PM gives 15. Without a suffix the hour is taken as it stands.
    hour = hour % 12 + (am ? 0 : 12);
  }
  if (!r.AtEnd()) return std::nullopt;
  return Make(year, month, day, hour, minute, second, 0);
}

}  // namespace

std::string DateToText(const Engine::DateTime& value) {
  char buffer[40];
  // The part of the tick count below one second. It is printed zero-padded to seven digits, so 5
  // ticks become ".0000005" and not ".5".
  const int64_t fraction = value.Ticks() % Engine::TimeSpan::TicksPerSecond;
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld", value.Year(), value.Month(), value.Day(),
                value.Hour(), value.Minute(), value.Second(), static_cast<long long>(fraction));
  return buffer;
}

std::optional<Engine::DateTime> DateFromText(std::string_view text) {
  // No text fits both forms, since one needs '-' after four digits and the other '/' after one or
  // two, so the order of the attempts does not affect the result.
  if (auto invariant = ParseInvariant(text)) return invariant;
  return ParseCultureForm(text);
}

}  // namespace Zov::Data::Settings
