#pragma once
// Display texts of spans and counts, recycled text builders, and the text
// checks that the text template parser and the table readers use.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/date_time.h"

namespace Zov::Utility::String {

class Format {
 public:
  // Layout of a time text.
  enum class Time : int32_t { Auto = 0, DHMS = 1, HMS = 2, M = 3 };

  // The K/M/B short form of the X framework.
  static std::string ToShortResourceText(int32_t resource);

  // A span of that many seconds; zero or less shows as zero.
  static std::string ToTimeText(int64_t seconds, Time format = Time::Auto);
  static std::string ToTimeText(int32_t seconds, Time format = Time::Auto) {
    return ToTimeText(int64_t{seconds}, format);
  }
  // The value truncated toward zero.
  static std::string ToTimeText(double seconds, Time format = Time::Auto);
  // Time left until `time` / passed since it, against the game clock.
  static std::string ToLeftTimeText(const Engine::DateTime& time, Time format = Time::Auto);
  static std::string ToPassedTimeText(const Engine::DateTime& time, Time format = Time::Auto);
  // Auto: HMS below one whole day, else DHMS; values outside the enumeration: DHMS.
  static std::string ToTimeTextInternal(Engine::TimeSpan span, Time format);
  // "{days}{text 104830} hh:mm:ss".
  static std::string ToDHMSFormat(Engine::TimeSpan span);
  // "hh:mm:ss" with the days counted into the hours.
  static std::string ToHMSFormat(Engine::TimeSpan span);
  // The total minutes, with a fraction only when there is one.
  static std::string ToMFormat(Engine::TimeSpan span);

  // "{0:N0}": group separators of the current culture, no decimals.
  static std::string ToFormattedNumber(int64_t count);
  static std::string ToFormattedNumber(int32_t count) { return ToFormattedNumber(int64_t{count}); }
  // The short K/M/B form; below 1,000 and every negative count as plain digits.
  static std::string ToShortCurrency(int64_t count);
  static std::string ToShortCurrency(int32_t count) { return ToShortCurrency(int64_t{count}); }
};

using StringBuilder = std::string;
using StringBuilderPtr = std::shared_ptr<StringBuilder>;

// One process-wide stack of idle builders (no size limit).
class StringBuilderPool {
 public:
  // An empty builder: the one given back last, or a new one.
  static StringBuilderPtr Issue();
  // Clears the builder and keeps it (once; null is ignored). The caller does
  // not touch it afterwards.
  static void Return(const StringBuilderPtr& builder);
  // A builder that already holds `text`.
  static StringBuilderPtr Begin(std::string_view text);
  // The builder's text; the builder goes back to the pool. "" for null.
  static std::string End(const StringBuilderPtr& builder);
  // Idle builders held (tests).
  static size_t IdleCount();
};

class StringExtentions {
 public:
  static bool IsNullOrEmpty(const std::string* text) { return text == nullptr || text->empty(); }
  static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
  // Null or empty: true. Otherwise false when nullWord is null or empty, else
  // whether text equals nullWord exactly.
  static bool IsNullOrEmpty(const std::string* text, const std::string* nullWord);
  static bool IsNullOrEmpty(std::string_view text, std::string_view nullWord);
  // A table cell holds data unless it is empty or exactly "none".
  static bool IsExistTableData(const std::string* text);
  static bool IsExistTableData(std::string_view text);
  // What lies between the first `begin` and the first `end` after it; the
  // whole rest when no `end` follows; "" when `begin` does not occur.
  static std::string SubstringBetween(std::string_view text, std::string_view begin, std::string_view end);
  // The pieces between the separators, empty ones kept ("a..b" gives "a", "", "b"; "" gives one "").
  static std::vector<std::string> Split(std::string_view text, char separator);
  // White space of any script, as the platform's text classes know it: the
  // space separators (an ideographic or a no-break space among them), the
  // line and paragraph separators, and the controls \t \n \v \f \r and U+0085.
  static bool IsWhiteSpace(char32_t c);
  // Empty, or white space only (UTF-8). Bytes that are not well-formed UTF-8
  // are text, never blank.
  static bool IsNullOrWhiteSpace(std::string_view text);
  // Appends the code point as UTF-8 (one to four bytes; the caller passes a
  // valid code point).
  static void AppendUtf8(std::string& out, char32_t codePoint);
  static std::string SubstringBetween(std::string_view text, char begin, char end);
};

}  // namespace Zov::Utility::String
