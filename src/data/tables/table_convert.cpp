/*
 * Converts number texts to integers and reals and back by hand-written scanning, so the result
 * does not depend on the process locale. Both integer parsers share one template that accumulates
 * digits itself. Both real parsers first check the grammar and strip signs and commas into a
 * scratch text, then let std::from_chars do the exact conversion. The text writers take the
 * shortest scientific form from std::to_chars and lay its digits out again. A parser that does not
 * return Ok leaves its output argument untouched.
 */
#include "data/tables/table_convert.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace Zov::Table::Convert {
namespace {

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Besides white space, trailing NUL characters are dropped, in any mix with it: "12\0 " trims to
// "12". A leading NUL stays and makes the parse fail.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
  while (!s.empty() && (IsWhite(s.back()) || s.back() == '\0')) s.remove_suffix(1);
  return s;
}

// Folds ASCII letters only, which is enough for the symbols compared here and independent of the
// locale.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

template <typename Int>
ParseResult ParseInteger(std::string_view text, Int& out) {
  std::string_view s = Trim(text);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  // Reached for empty or blank text and for a lone sign. A space after the sign is not skipped, so
  // "- 5" fails at the digit test below.
  if (s.empty()) return ParseResult::Format;
  // Accumulate as a negative number so that the minimum value fits.
  Int value = 0;
  // After an overflow the scan goes on without accumulating, so a bad character further on still
  // gives Format: "99999999999x" is Format, not Overflow.
  bool overflow = false;
  for (char c : s) {
    if (c < '0' || c > '9') return ParseResult::Format;
    const Int digit = static_cast<Int>(c - '0');
    if (!overflow) {
      // Tests before multiplying, since signed overflow is undefined. For 32 bits with value
      // -214748364: digit 8 gives the bound -214748364 and passes, reaching -2147483648; digit 9
      // gives -214748363, because division truncates towards zero, and overflows.
      if (value < (std::numeric_limits<Int>::min() + digit) / 10) {
        overflow = true;
      } else {
        value = static_cast<Int>(value * 10 - digit);
      }
    }
  }
  if (overflow) return ParseResult::Overflow;
  if (!negative) {
    // The minimum has no positive counterpart, so "2147483648" overflows while "-2147483648" is
    // accepted.
    if (value == std::numeric_limits<Int>::min()) return ParseResult::Overflow;
    value = static_cast<Int>(-value);
  }
  out = value;
  return ParseResult::Ok;
}

// Checks the invariant number grammar and copies the number without group
// separators into `clean`, ready for std::from_chars. `magnitude` is the decimal
// exponent of the leading significant digit (used to tell overflow from underflow).
ParseResult CleanDecimal(std::string_view text, bool allowThousands, std::string& clean, bool& negative,
                         bool& special, double& special_value, long& magnitude) {
  std::string_view s = Trim(text);
  special = false;
  negative = false;
  // Compared with the sign still attached, so "-NaN" is no match and ends as Format for want of
  // digits.
  if (EqualsIgnoreCase(s, "NaN")) {
    special = true;
    special_value = std::numeric_limits<double>::quiet_NaN();
    return ParseResult::Ok;
  }
  std::string_view body = s;
  if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
    negative = body.front() == '-';
    body.remove_prefix(1);
  }
  if (EqualsIgnoreCase(body, "Infinity")) {
    special = true;
    special_value = negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    return ParseResult::Ok;
  }
  clean.clear();
  size_t i = 0;
  bool digits = false;
  long int_digits = 0;       // significant digits before the point
  long leading_fraction_zeros = 0;
  bool seen_significant = false;
  // Commas are dropped wherever they follow a first digit; group sizes are not checked, so "1,5"
  // reads as 15 when thousands are allowed. Leading zeros are copied but not counted as
  // significant, which keeps the magnitude right.
  while (i < body.size()) {
    char c = body[i];
    if (c >= '0' && c <= '9') {
      digits = true;
      clean.push_back(c);
      if (c != '0' || seen_significant) {
        seen_significant = true;
        ++int_digits;
      }
      ++i;
    } else if (c == ',' && allowThousands && digits) {
      ++i;
    } else {
      break;
    }
  }
  if (i < body.size() && body[i] == '.') {
    clean.push_back('.');
    ++i;
    while (i < body.size() && body[i] >= '0' && body[i] <= '9') {
      if (!seen_significant) {
        if (body[i] == '0') {
          ++leading_fraction_zeros;
        } else {
          seen_significant = true;
        }
      }
      digits = true;
      clean.push_back(body[i]);
      ++i;
    }
  }
  // One digit on either side of the point is enough: "5." and ".5" pass, "." does not.
  if (!digits) return ParseResult::Format;
  long exponent = 0;
  if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
    // Looks ahead with a separate index, so an 'e' without digits after it is not consumed and the
    // full-length check below rejects "5e".
    size_t j = i + 1;
    bool exp_negative = false;
    if (j < body.size() && (body[j] == '+' || body[j] == '-')) {
      exp_negative = body[j] == '-';
      ++j;
    }
    if (j < body.size() && body[j] >= '0' && body[j] <= '9') {
      clean.push_back('e');
      if (exp_negative) clean.push_back('-');
      while (j < body.size() && body[j] >= '0' && body[j] <= '9') {
        clean.push_back(body[j]);
        // Stops growing once it reaches 100000, so a very long exponent cannot overflow the long;
        // the copied text still holds all its digits.
        if (exponent < 100000) exponent = exponent * 10 + (body[j] - '0');
        ++j;
      }
      if (exp_negative) exponent = -exponent;
      i = j;
    }
  }
  if (i != body.size()) return ParseResult::Format;
  // Examples: "1500" has 4 significant digits before the point, giving 3; "0.001" has 2 leading
  // fraction zeros, giving -3; "0.001e5" gives 2.
  magnitude = (int_digits > 0 ? int_digits - 1 : -(leading_fraction_zeros + 1)) + exponent;
  return ParseResult::Ok;
}

template <typename Real>
ParseResult ParseReal(std::string_view text, Real& out, bool allowThousands) {
  std::string clean;
  bool negative = false, special = false;
  double special_value = 0;
  long magnitude = 0;
  ParseResult r = CleanDecimal(text, allowThousands, clean, negative, special, special_value, magnitude);
  if (r != ParseResult::Ok) return r;
  if (special) {
    out = static_cast<Real>(special_value);
    return ParseResult::Ok;
  }
  Real value = 0;
  auto [ptr, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
  // from_chars leaves the value unchanged when out of range and does not tell which way it went,
  // so the magnitude decides: "1e400" becomes infinity, "1e-400" becomes zero.
  if (ec == std::errc::result_out_of_range) {
    value = magnitude > 0 ? std::numeric_limits<Real>::infinity() : Real(0);
  } else if (ec != std::errc() || ptr != clean.data() + clean.size()) {
    return ParseResult::Format;
  }
  // The sign was kept out of the scratch text, so it is applied here, also to an infinity or a
  // zero; "-0" keeps its sign bit.
  out = negative ? -value : value;
  return ParseResult::Ok;
}

template <typename Real>
std::string RealToText(Real value, int scientific_from) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Zero is handled apart because comparison cannot tell -0 from 0; writing the sign keeps the
  // round trip exact.
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  char buf[64];
  // Without a precision argument to_chars writes the fewest digits that read back to the same
  // Real, so a float must not be widened to double before this call.
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));
  // sci is [-]d[.ddd]e(+|-)xx
  bool negative = sci.front() == '-';
  if (negative) sci.remove_prefix(1);
  size_t e = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, e)) {
    if (c != '.') digits.push_back(c);
  }
  int exponent = 0;
  // from_chars for integers rejects a leading '+', so it is skipped; a '-' is left for it to read.
  std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exponent);
  std::string out = negative ? "-" : "";
  // Here 1e-5 becomes "1E-05", while 0.0001, with exponent -4, takes the plain form below: "0.",
  // three zeros and the digit 1.
  if (exponent >= scientific_from || exponent < -4) {
    out.push_back(digits[0]);
    if (digits.size() > 1) {
      out.push_back('.');
      out.append(digits, 1, std::string::npos);
    }
    out.push_back('E');
    out.push_back(exponent < 0 ? '-' : '+');
    int a = exponent < 0 ? -exponent : exponent;
    if (a < 10) out.push_back('0');
    out.append(std::to_string(a));
  } else if (exponent < 0) {
    out.append("0.");
    out.append(static_cast<size_t>(-exponent - 1), '0');
    out.append(digits);
  } else if (static_cast<size_t>(exponent) + 1 >= digits.size()) {
    // No fraction is left, so zeros pad up to the units place: 1500 has digits "15" and exponent
    // 3, hence two zeros.
    out.append(digits);
    out.append(static_cast<size_t>(exponent) + 1 - digits.size(), '0');
  } else {
    out.append(digits, 0, static_cast<size_t>(exponent) + 1);
    out.push_back('.');
    out.append(digits, static_cast<size_t>(exponent) + 1, std::string::npos);
  }
  return out;
}

}  // namespace

ParseResult ParseInt32(std::string_view text, int32_t& out) { return ParseInteger(text, out); }
ParseResult ParseInt64(std::string_view text, int64_t& out) { return ParseInteger(text, out); }

ParseResult ParseDouble(std::string_view text, double& out, bool allowThousands) {
  return ParseReal(text, out, allowThousands);
}
ParseResult ParseFloat(std::string_view text, float& out, bool allowThousands) {
  return ParseReal(text, out, allowThousands);
}

bool DoubleToInt32(double value, int32_t& out) {
  // The negated form also rejects NaN, for which both comparisons are false. The bounds differ
  // because halves go to even: -2147483648.5 rounds to the minimum and fits, 2147483647.5 would
  // round to 2147483648.
  if (!(value >= -2147483648.5 && value < 2147483647.5)) return false;
  double rounded = std::nearbyint(value);  // the default rounding mode: halves to even
  // nearbyint follows the current rounding mode, so this guards the cast, undefined out of range,
  // should another mode round past a limit.
  if (rounded < -2147483648.0 || rounded > 2147483647.0) return false;
  out = static_cast<int32_t>(rounded);
  return true;
}

// The limit is the first exponent written in scientific form: 1e14 gives "100000000000000" and
// 1e15 gives "1E+15". For float, 1e7 is the first such power of ten.
std::string DoubleToText(double value) { return RealToText(value, 15); }
std::string FloatToText(float value) { return RealToText(value, 7); }

}  // namespace Zov::Table::Convert
