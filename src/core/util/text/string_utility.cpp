/*
 * Makes display texts for time spans and counts, recycles string builders, and tests or cuts text.
 * Each ToTimeText overload, like the left and passed forms, ends in ToTimeTextInternal, which
 * raises negative spans to zero and picks the layout. The pool is one process-wide vector used as
 * a stack: Issue pops, Return pushes, and Begin and End wrap one such round. It takes no lock, so
 * its calls belong on one thread.
 */
#include "core/util/text/string_utility.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/time/timer.h"
#include "core/util/game/core_services.h"
#include "core/util/text/string_format.h"
#include "core/x/x_util.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/number_format.h"

namespace Zov::Utility::String {
namespace {

using Engine::TimeSpan;

// The text id of the day unit in the day layout.
constexpr int32_t kDayTextId = 104830;

// Two is a minimum width: 7 gives "07" and 125 stays "125", which ToHMSFormat needs for hours
// above 99.
std::string TwoDigits(int64_t value) {
  std::string s = std::to_string(value);
  return s.size() < 2 ? std::string(2 - s.size(), '0') + s : s;
}

// The layouts split the ticks by division and remainder, which would give negative parts for a
// negative span.
TimeSpan ClampToZero(TimeSpan span) { return span.Ticks() <= 0 ? TimeSpan::Zero() : span; }

struct PoolState {
  std::vector<StringBuilderPtr> st_builders;
};

PoolState& Pool() {
  static Engine::ResettableStatic<PoolState, Engine::StaticLifetime::NeverEnds> state(
      "Zov.Utility.String.StringBuilderPool");
  return *state;
}

}  // namespace

// ---- Format ----

std::string Format::ToShortResourceText(int32_t resource) { return XUtil::GetStrNumberWithKMB(resource); }

std::string Format::ToTimeText(int64_t seconds, Time format) {
  // The largest number of seconds whose ticks still fit in 64 bits; anything above is cut to it
  // before the multiplication.
  const int64_t limit = INT64_MAX / TimeSpan::TicksPerSecond;
  const int64_t clamped = std::min(seconds, limit);
  // Only the upper end was limited so far, so zero and below is settled before multiplying; a very
  // low value would overflow.
  return ToTimeTextInternal(TimeSpan::FromTicks(clamped <= 0 ? 0 : clamped * TimeSpan::TicksPerSecond), format);
}

std::string Format::ToTimeText(double seconds, Time format) {
  // NaN fails both comparisons below and would reach the integer cast, which is undefined for it.
  if (std::isnan(seconds)) return ToTimeText(int64_t{0}, format);
  const double truncated = std::trunc(seconds);
  // Huge values and infinity must not be cast either. INT64_MAX stands in for them, and the
  // integer overload cuts it to its limit.
  if (truncated >= 9.2e11) return ToTimeText(INT64_MAX, format);
  if (truncated <= 0) return ToTimeText(int64_t{0}, format);
  return ToTimeText(static_cast<int64_t>(truncated), format);
}

std::string Format::ToLeftTimeText(const Engine::DateTime& time, Time format) {
  // Once `time` has passed, the difference is negative and shows as zero.
  return ToTimeTextInternal(time - Vantel::Utility::Timer::Now(), format);
}

std::string Format::ToPassedTimeText(const Engine::DateTime& time, Time format) {
  return ToTimeTextInternal(Vantel::Utility::Timer::Now() - time, format);
}

std::string Format::ToTimeTextInternal(TimeSpan span, Time format) {
  span = ClampToZero(span);
  // Auto is replaced here, before the switch. Exactly one day already takes DHMS; one tick less
  // still reads "23:59:59".
  if (format == Time::Auto) format = span.Ticks() < TimeSpan::TicksPerDay ? Time::HMS : Time::DHMS;
  switch (format) {
    case Time::M:
      return ToMFormat(span);
    case Time::HMS:
      return ToHMSFormat(span);
    default:
      return ToDHMSFormat(span);
  }
}

std::string Format::ToDHMSFormat(TimeSpan span) {
  const int64_t ticks = span.Ticks();
  // 93,784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds: "1", the day text, then "
  // 02:03:04". Parts of a second are dropped.
  const int64_t days = ticks / TimeSpan::TicksPerDay;
  const int64_t hours = (ticks / TimeSpan::TicksPerHour) % 24;
  const int64_t minutes = (ticks / TimeSpan::TicksPerMinute) % 60;
  const int64_t seconds = (ticks / TimeSpan::TicksPerSecond) % 60;
  return std::to_string(days) + CoreService::Localize(kDayTextId) + " " + TwoDigits(hours) + ":" +
         TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

std::string Format::ToHMSFormat(TimeSpan span) {
  const int64_t ticks = span.Ticks();
  // No remainder by 24 here, so the same 93,784 seconds read "26:03:04".
  const int64_t hours = ticks / TimeSpan::TicksPerHour;
  const int64_t minutes = (ticks / TimeSpan::TicksPerMinute) % 60;
  const int64_t seconds = (ticks / TimeSpan::TicksPerSecond) % 60;
  return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

std::string Format::ToMFormat(TimeSpan span) {
  // The division is done in double to keep the fraction: 90 seconds give "1.5" and 120 give "2".
  return Zov::Text::ToText(static_cast<double>(span.Ticks()) / TimeSpan::TicksPerMinute);
}

std::string Format::ToFormattedNumber(int64_t count) { return Engine::NumberFormat::Format(count, "N0"); }

std::string Format::ToShortCurrency(int64_t count) { return XUtil::GetStrNumberWithKMB(count); }

// ---- StringBuilderPool ----

StringBuilderPtr StringBuilderPool::Issue() {
  auto& builders = Pool().st_builders;
  if (builders.empty()) return std::make_shared<StringBuilder>();
  // The pointer is moved out first, since pop_back destroys the slot.
  StringBuilderPtr builder = std::move(builders.back());
  builders.pop_back();
  return builder;
}

void StringBuilderPool::Return(const StringBuilderPtr& builder) {
  if (!builder) return;
  // Issue hands builders out without clearing them, so they have to be emptied here.
  builder->clear();
  auto& builders = Pool().st_builders;
  // Compares pointers, not contents. A builder stored twice would be issued to two callers at
  // once, each writing into the other's text.
  if (std::find(builders.begin(), builders.end(), builder) == builders.end()) builders.push_back(builder);
}

StringBuilderPtr StringBuilderPool::Begin(std::string_view text) {
  StringBuilderPtr builder = Issue();
  builder->append(text);
  return builder;
}

std::string StringBuilderPool::End(const StringBuilderPtr& builder) {
  if (!builder) return std::string();
  // The copy has to come before Return, which clears the builder. Copying instead of moving leaves
  // the builder its storage for the next user.
  std::string text = *builder;
  Return(builder);
  return text;
}

size_t StringBuilderPool::IdleCount() { return Pool().st_builders.size(); }

// ---- StringExtentions ----

bool StringExtentions::IsNullOrEmpty(const std::string* text, const std::string* nullWord) {
  // Both pointers are checked before the comparison dereferences them.
  if (IsNullOrEmpty(text)) return true;
  if (IsNullOrEmpty(nullWord)) return false;
  return *text == *nullWord;
}

bool StringExtentions::IsNullOrEmpty(std::string_view text, std::string_view nullWord) {
  if (text.empty()) return true;
  if (nullWord.empty()) return false;
  return text == nullWord;
}

bool StringExtentions::IsExistTableData(const std::string* text) {
  // The match is exact, so "None" or "none " counts as data.
  return !IsNullOrEmpty(text) && *text != "none";
}

bool StringExtentions::IsExistTableData(std::string_view text) { return !IsNullOrEmpty(text, "none"); }

bool StringExtentions::IsWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool StringExtentions::IsNullOrWhiteSpace(std::string_view text) {
  // Decodes one character per round and stops at the first that is not blank.
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // Every white space lies below U+10000, so a four-byte character is text.
    size_t length = 0;
    char32_t c = 0;
    if (lead < 0x80) {
      length = 1;
      c = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      c = lead & 0x0F;
    } else {
      // Stray continuation bytes (0x80 to 0xBF) end up here as well.
      return false;
    }
    // A sequence cut off by the end of the text must be caught before the loop below reads past
    // it.
    if (i + length > text.size()) return false;
    for (size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      // Each following byte adds six bits: E3 80 80 goes from 0x03 through 0xC0 to 0x3000, the
      // ideographic space.
      c = (c << 6) | (next & 0x3F);
    }
    // An overlong form spends more bytes than its value needs. C0 A0 decodes to 0x20 and would
    // pass for a space without this test.
    const bool overlong = (length == 2 && c < 0x80) || (length == 3 && c < 0x800);
    if (overlong || !IsWhiteSpace(c)) return false;
    i += length;
  }
  return true;
}

// The lead byte takes the top bits and each later byte six more: U+00E9 becomes C3 A9. Surrogates
// and values above U+10FFFF are not checked for.
void StringExtentions::AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::vector<std::string> StringExtentions::Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(separator, start);
    parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) break;
    // After a trailing separator this equals the text's size. The next search then finds nothing
    // and adds the last empty piece, so "a." gives "a" and "".
    start = at + 1;
  }
  return parts;
}

std::string StringExtentions::SubstringBetween(std::string_view text, std::string_view begin, std::string_view end) {
  if (text.empty()) return std::string();
  const size_t b = text.find(begin);
  if (b == std::string_view::npos) return std::string();
  // The search for `end` starts behind `begin`, so both may be the same mark: "a|b|c" between '|'
  // and '|' gives "b".
  std::string_view rest = text.substr(b + begin.size());
  const size_t e = rest.find(end);
  return std::string(e == std::string_view::npos ? rest : rest.substr(0, e));
}

std::string StringExtentions::SubstringBetween(std::string_view text, char begin, char end) {
  // The views point at the two parameters, which live until the call returns; the result is a
  // string of its own.
  return SubstringBetween(text, std::string_view(&begin, 1), std::string_view(&end, 1));
}

}  // namespace Zov::Utility::String
