/*
 * Turns numbers into culture-dependent text and back. Formatting reduces a value to a Decimal,
 * then rounds and lays out that digit string, so doubles, floats and integers share one path: a
 * general format goes to RenderGeneral, any other becomes a Pattern that Render fills in. Parsing
 * runs through the Impl functions, which report a Status; the Parse forms turn a failure into an
 * exception, the Try forms into nullopt.
 */
#include "platform/engine/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace Engine::NumberFormat {

namespace {

// A number as decimal digits: value = 0.d1d2d3... x 10^scale. `digits` holds no
// trailing zeros; empty means zero.
struct Decimal {
  std::string digits;
  // Place of the decimal point, counted from the first digit: 1234.5 is "12345" with scale 4, 0.05
  // is "5" with scale -1.
  int scale = 0;
  // May be set on a zero too (from -0.0), so writers check `digits` before they put a sign.
  bool negative = false;
};

// Safe for the value because scale counts from the left: "1200" with scale 4 becomes "12", still
// with scale 4.
void StripTrailingZeros(Decimal& n) {
  while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
  if (n.digits.empty()) n.scale = 0;
}

// Expects a finite value: the text of an infinity or NaN holds no digits and would come out as
// zero, so FormatFloating answers those before calling.
Decimal FromDouble(double v, int significant) {
  Decimal n;
  n.negative = std::signbit(v);
  if (v == 0.0) return n;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", significant - 1, std::fabs(v));
  // "d.ddddde+XX"
  const char* p = buf;
  // Skips whatever stands between the digits, so the point character of the C locale does not
  // matter.
  for (; *p && *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') n.digits.push_back(*p);
  }
  const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
  // The printed exponent belongs to d.ddd, scale to 0.dddd, hence one more: 1234.5 prints as
  // 1.2345...e+03 and gets scale 4.
  n.scale = exponent + 1;
  StripTrailingZeros(n);
  return n;
}

Decimal FromInteger(int64_t v) {
  Decimal n;
  n.negative = v < 0;
  // Negated as unsigned, because the magnitude of the lowest int64_t does not fit the signed type.
  const uint64_t magnitude = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  if (magnitude == 0) return n;
  n.digits = std::to_string(magnitude);
  // Taken before the zeros are stripped: 1200 needs scale 4, though two digits remain.
  n.scale = static_cast<int>(n.digits.size());
  StripTrailingZeros(n);
  return n;
}

// Rounds to `decimals` places after the point, halves away from zero.
void RoundTo(Decimal& n, int decimals) {
  // Index of the first digit to drop. `decimals` may be negative, which rounds to the left of the
  // point; RenderGeneral uses that to cut to significant digits.
  const int pos = n.scale + decimals;
  // The first dropped place lies before the first digit, so the value is below half a unit: 0.004
  // to one decimal has pos -1 and becomes zero. At pos 0 the first digit still decides: 0.05 gives
  // 0.1.
  if (pos < 0) {
    n.digits.clear();
    n.scale = 0;
    return;
  }
  if (pos >= static_cast<int>(n.digits.size())) return;
  // One digit settles it, as a half goes up whatever follows.
  const bool up = n.digits[static_cast<size_t>(pos)] >= '5';
  n.digits.resize(static_cast<size_t>(pos));
  if (up) {
    int i = pos - 1;
    while (i >= 0 && n.digits[static_cast<size_t>(i)] == '9') --i;
    // No kept digit can take the carry: 9.96 to one decimal keeps "99", which becomes "1" with the
    // scale raised from 1 to 2, so 10.
    if (i < 0) {
      n.digits.assign(1, '1');  // not = "1": g++ 12 warns falsely (-Wrestrict) on that
      n.scale += 1;
    } else {
      // The nines after this digit turn into zeros and are cut off: 1.2996 to three decimals keeps
      // "1299" and ends as "13".
      n.digits[static_cast<size_t>(i)] += 1;
      n.digits.resize(static_cast<size_t>(i) + 1);
    }
  }
  StripTrailingZeros(n);
}

// Layout that Render fills in. Missing digits are padded with zeros up to min_int and min_frac,
// and rounding happens at max_frac: "0.0#" gives 1, 1 and 2.
struct Pattern {
  std::string prefix;
  std::string suffix;
  int min_int = 0;
  int min_frac = 0;
  int max_frac = 0;
  bool grouping = false;
};

[[noreturn]] void Unsupported(std::string_view format) {
  throw std::invalid_argument("unsupported number format \"" + std::string(format) + "\"");
}

// Accepts any letter followed by at most two digits, with precision -1 when there are none. A lone
// letter is therefore not read as a custom pattern; MakePattern rejects those it does not know.
// The outputs are left untouched on false.
bool IsStandard(std::string_view f, char* letter, int* precision) {
  if (f.empty() || f.size() > 3) return false;
  const char c = f[0];
  if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
  int p = -1;
  if (f.size() > 1) {
    p = 0;
    for (size_t i = 1; i < f.size(); ++i) {
      if (f[i] < '0' || f[i] > '9') return false;
      p = p * 10 + (f[i] - '0');
    }
  }
  *letter = c;
  *precision = p;
  return true;
}

Pattern ParseCustom(std::string_view f) {
  Pattern pat;
  // The part being read; it moves forward only, from prefix to suffix.
  enum { Prefix, Integer, Fraction, Suffix } part = Prefix;
  int int_count = 0;
  int first_zero_int = -1;
  int frac_count = 0;
  int last_zero_frac = -1;
  bool pending_comma = false;  // a comma seen in the integer part, not yet followed by a placeholder
  // The first literal after a placeholder ends the number for good, so a later placeholder, as in
  // "0-0", is refused.
  auto literal = [&](std::string text) {
    if (part == Prefix) {
      pat.prefix += text;
    } else {
      part = Suffix;
      pat.suffix += text;
    }
  };
  for (size_t i = 0; i < f.size(); ++i) {
    const char c = f[i];
    const bool placeholder = c == '0' || c == '#' || c == '.' || c == ',';
    if (placeholder && part == Suffix) Unsupported(f);
    switch (c) {
      case '0':
      case '#':
        if (part == Prefix) part = Integer;
        if (part == Integer) {
          if (pending_comma) pat.grouping = true;
          pending_comma = false;
          if (c == '0' && first_zero_int < 0) first_zero_int = int_count;
          ++int_count;
        } else {
          if (c == '0') last_zero_frac = frac_count;
          ++frac_count;
        }
        break;
      case '.':
        // A comma counts as grouping once another integer placeholder follows it; "0,.0" has none.
        if (pending_comma) Unsupported(f);  // scaling by a thousand
        if (part == Prefix || part == Integer) part = Fraction;
        break;
      case ',':
        if (part == Prefix) part = Integer;
        if (part == Integer) pending_comma = true;
        break;
      case '\'':
      case '"': {
        const size_t close = f.find(c, i + 1);
        if (close == std::string_view::npos) Unsupported(f);
        literal(std::string(f.substr(i + 1, close - i - 1)));
        // The loop's own increment then steps past the closing quote.
        i = close;
        break;
      }
      case '\\':
        if (i + 1 >= f.size()) Unsupported(f);
        literal(std::string(1, f[i + 1]));
        ++i;
        break;
      case ';':
      case '%':
      case 'E':
      case 'e':
        Unsupported(f);
      default:
        literal(std::string(1, c));
        break;
    }
  }
  // Catches a comma left at the end of the integer part, as in "0," or "0,x".
  if (pending_comma) Unsupported(f);
  // An empty format also ends up here.
  if (int_count == 0 && frac_count == 0) Unsupported(f);
  // Each integer placeholder from the leftmost '0' on demands a digit: "#0##" counts 4 with the
  // zero at index 1, so at least 3.
  pat.min_int = first_zero_int < 0 ? 0 : int_count - first_zero_int;
  pat.min_frac = last_zero_frac + 1;
  pat.max_frac = frac_count;
  return pat;
}

Pattern MakePattern(std::string_view format, bool integer_value, const CultureInfo& culture) {
  char letter = 0;
  int precision = -1;
  if (IsStandard(format, &letter, &precision)) {
    Pattern pat;
    switch (letter) {
      case 'N':
      case 'n':
      case 'F':
      case 'f': {
        const int decimals = precision < 0 ? culture.numberDecimalDigits : precision;
        pat.min_int = 1;
        // Equal bounds fix the number of decimals: 1.5 in "F2" gives "1.50".
        pat.min_frac = pat.max_frac = decimals;
        pat.grouping = letter == 'N' || letter == 'n';
        return pat;
      }
      case 'D':
      case 'd':
        if (!integer_value) Unsupported(format);
        // Pads with leading zeros: 42 in "D5" gives "00042".
        pat.min_int = precision < 0 ? 1 : precision;
        return pat;
      default:
        Unsupported(format);
    }
  }
  return ParseCustom(format);
}

std::string Render(Decimal n, const Pattern& pat, const CultureInfo& culture) {
  // Must come before the split, since a carry can add an integer digit.
  RoundTo(n, pat.max_frac);
  std::string int_digits;
  std::string frac_digits;
  if (!n.digits.empty()) {
    if (n.scale > 0) {
      const size_t k = static_cast<size_t>(n.scale);
      int_digits = n.digits.substr(0, std::min(k, n.digits.size()));
      // Restores zeros that the Decimal does not store: "12" with scale 4 is 1200.
      if (int_digits.size() < k) int_digits.append(k - int_digits.size(), '0');
      if (n.digits.size() > k) frac_digits = n.digits.substr(k);
    } else {
      // Below one, the negative scale counts the zeros after the point: "5" with scale -1 gives
      // "05".
      frac_digits = std::string(static_cast<size_t>(-n.scale), '0') + n.digits;
    }
  }
  // With min_int 0 a value below one keeps no integer digit: 0.5 in "#.0" is written with the
  // separator first.
  if (static_cast<int>(int_digits.size()) < pat.min_int) {
    int_digits.insert(0, static_cast<size_t>(pat.min_int) - int_digits.size(), '0');
  }
  if (static_cast<int>(frac_digits.size()) < pat.min_frac) {
    frac_digits.append(static_cast<size_t>(pat.min_frac) - frac_digits.size(), '0');
  }
  std::string out;
  // Tested after rounding, so -0.004 in "F2" has no sign. The sign goes before the literal prefix.
  if (n.negative && !n.digits.empty()) out += culture.negativeSign;
  out += pat.prefix;
  if (pat.grouping) {
    const size_t len = int_digits.size();
    for (size_t i = 0; i < len; ++i) {
      // A separator goes in where the digits left are a multiple of three. Padding zeros count
      // too: 12 in "0,000" becomes 0012 and is grouped after the first zero.
      if (i > 0 && (len - i) % 3 == 0) out += culture.numberGroupSeparator;
      out.push_back(int_digits[i]);
    }
  } else {
    out += int_digits;
  }
  if (!frac_digits.empty()) {
    out += culture.numberDecimalSeparator;
    out += frac_digits;
  }
  out += pat.suffix;
  return out;
}

// "G"/"g" with an optional precision: the general format.
bool IsGeneral(std::string_view format, int* precision) {
  char letter = 0;
  return IsStandard(format, &letter, precision) && (letter == 'G' || letter == 'g');
}

// The general format: the shortest text of at most `digits` significant digits,
// in plain notation unless the exponent is -5 or below, or not below `digits`
// ("1.5E+20", "1E-07": at least two exponent digits).
std::string RenderGeneral(Decimal n, int digits, bool lower, const CultureInfo& culture) {
  // Makes the cut index in RoundTo equal to `digits`: 1234.5 to 3 digits passes -1 and keeps
  // "123".
  RoundTo(n, digits - n.scale);
  if (n.digits.empty()) return "0";
  // Read after rounding, which may have raised the scale.
  const int exponent = n.scale - 1;
  if (exponent > -5 && exponent < digits) {
    Pattern pat;
    pat.min_int = 1;
    // The digits are already cut, so Render must not round again. Half the int range leaves room
    // for RoundTo to add the scale.
    pat.max_frac = std::numeric_limits<int>::max() / 2;
    return Render(std::move(n), pat, culture);
  }
  std::string out;
  if (n.negative) out += culture.negativeSign;
  out.push_back(n.digits[0]);
  if (n.digits.size() > 1) {
    out += culture.numberDecimalSeparator;
    out.append(n.digits, 1);
  }
  out.push_back(lower ? 'e' : 'E');
  out += exponent < 0 ? culture.negativeSign : culture.positiveSign;
  const std::string power = std::to_string(exponent < 0 ? -exponent : exponent);
  if (power.size() < 2) out.push_back('0');
  out += power;
  return out;
}

std::string FormatFloating(double value, int significant, std::string_view format, const CultureInfo& culture) {
  int precision = -1;
  if (IsGeneral(format, &precision)) {
    if (std::isnan(value)) return culture.nanSymbol;
    if (std::isinf(value)) return value > 0 ? culture.positiveInfinitySymbol : culture.negativeInfinitySymbol;
    // No precision, a precision of 0 or one beyond the type's digits falls back to `significant`.
    const int digits = precision > 0 && precision < significant ? precision : significant;
    return RenderGeneral(FromDouble(value, significant), digits, format[0] == 'g', culture);
  }
  // Built before the NaN and infinity checks, so an unsupported format throws for those values as
  // well.
  const Pattern pat = MakePattern(format, false, culture);
  if (std::isnan(value)) return culture.nanSymbol;
  if (std::isinf(value)) return value > 0 ? culture.positiveInfinitySymbol : culture.negativeInfinitySymbol;
  return Render(FromDouble(value, significant), pat, culture);
}

// ---- parsing ----

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Drops trailing NULs first, then blanks; a NUL with a blank after it stays and makes the number
// parsers fail. The result points into the caller's text.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.back() == '\0') s.remove_suffix(1);
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// `at` must not exceed the size of `s`, or substr throws. An empty token does not match; otherwise
// an empty group separator would hold the loop in ParseDoubleImpl in place.
bool Match(std::string_view s, size_t at, const std::string& token) {
  return !token.empty() && s.substr(at, token.size()) == token;
}

enum class Status { Ok, BadFormat, Overflow };

// Writes `out` on Ok only.
Status ParseInt32Impl(std::string_view text, const CultureInfo& culture, int32_t* out) {
  const std::string_view s = Trim(text);
  size_t i = 0;
  bool negative = false;
  if (Match(s, 0, culture.negativeSign)) {
    negative = true;
    i = culture.negativeSign.size();
  } else if (Match(s, 0, culture.positiveSign)) {
    i = culture.positiveSign.size();
  }
  // Empty text or a sign alone.
  if (i >= s.size()) return Status::BadFormat;
  int64_t magnitude = 0;
  bool overflow = false;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (c < '0' || c > '9') return Status::BadFormat;
    // After an overflow the scan goes on without adding, so a stray character later in the text
    // still gives BadFormat and the sum cannot outgrow int64_t.
    if (!overflow) {
      magnitude = magnitude * 10 + (c - '0');
      if (magnitude > 2'147'483'648LL) overflow = true;
    }
  }
  // The loop allows 2147483648, which is valid with a minus sign; without one the limit is one
  // lower.
  if (overflow || (!negative && magnitude > 2'147'483'647LL)) return Status::Overflow;
  *out = static_cast<int32_t>(negative ? -magnitude : magnitude);
  return Status::Ok;
}

// Rewrites the text into plain ASCII with '.' and 'e' for std::from_chars, which knows no
// cultures. The sign is kept apart and applied at the end.
Status ParseDoubleImpl(std::string_view text, const CultureInfo& culture, double* out) {
  const std::string_view s = Trim(text);
  if (s.empty()) return Status::BadFormat;
  // The symbols are compared whole before a sign is looked for, since the one for negative
  // infinity may begin with it.
  if (s == culture.nanSymbol) {
    *out = std::numeric_limits<double>::quiet_NaN();
    return Status::Ok;
  }
  if (s == culture.positiveInfinitySymbol) {
    *out = std::numeric_limits<double>::infinity();
    return Status::Ok;
  }
  if (s == culture.negativeInfinitySymbol) {
    *out = -std::numeric_limits<double>::infinity();
    return Status::Ok;
  }
  size_t i = 0;
  bool negative = false;
  if (Match(s, 0, culture.negativeSign)) {
    negative = true;
    i = culture.negativeSign.size();
  } else if (Match(s, 0, culture.positiveSign)) {
    i = culture.positiveSign.size();
  }
  std::string ascii;
  bool digit_seen = false;
  bool in_fraction = false;
  // Decimal exponent of the first non-zero digit (1 for the units, 0 for the
  // tenths): tells an overflow from an underflow when the value is out of range.
  int64_t magnitude = 0;
  bool significant_seen = false;
  int64_t int_digits = 0;
  int64_t frac_position = 0;
  int64_t first_nonzero_int_index = -1;
  while (i < s.size()) {
    const char c = s[i];
    if (c >= '0' && c <= '9') {
      digit_seen = true;
      ascii.push_back(c);
      if (in_fraction) {
        ++frac_position;
      } else {
        ++int_digits;
      }
      if (c != '0' && !significant_seen) {
        significant_seen = true;
        if (in_fraction) {
          // For .005 the first non-zero digit is at position 3, giving -2.
          magnitude = -frac_position + 1;
        } else {
          first_nonzero_int_index = int_digits - 1;
        }
      }
      ++i;
    } else if (!in_fraction && Match(s, i, culture.numberDecimalSeparator)) {
      in_fraction = true;
      ascii.push_back('.');
      i += culture.numberDecimalSeparator.size();
    } else if (!in_fraction && digit_seen && Match(s, i, culture.numberGroupSeparator)) {
      // Group sizes are not checked: with ',' as the separator, "1,23" reads as 123.
      i += culture.numberGroupSeparator.size();
    } else {
      break;
    }
  }
  // Digits on one side of the separator are enough, but a separator alone is not a number.
  if (!digit_seen) return Status::BadFormat;
  // Has to wait until all integer digits are counted: "0123" has 4 with the first non-zero at
  // index 1, so 3.
  if (first_nonzero_int_index >= 0) magnitude = int_digits - first_nonzero_int_index;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    bool exp_negative = false;
    if (Match(s, j, culture.negativeSign)) {
      exp_negative = true;
      j += culture.negativeSign.size();
    } else if (Match(s, j, culture.positiveSign)) {
      j += culture.positiveSign.size();
    }
    int64_t exponent = 0;
    const size_t digits_start = j;
    for (; j < s.size() && s[j] >= '0' && s[j] <= '9'; ++j) {
      // Stops growing at seven digits, so a long exponent cannot overflow the integer; the
      // remaining digits are still consumed.
      if (exponent < 1'000'000) exponent = exponent * 10 + (s[j] - '0');
    }
    if (j == digits_start) return Status::BadFormat;
    if (exp_negative) exponent = -exponent;
    ascii += 'e';
    ascii += std::to_string(exponent);
    magnitude += exponent;
    i = j;
  }
  if (i != s.size()) return Status::BadFormat;
  double value = 0.0;
  const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // from_chars reports too large and too small alike. "1e400" has magnitude 401 and overflows;
    // "1e-400" has -399 and reads as zero.
    if (significant_seen && magnitude > 0) return Status::Overflow;
    value = 0.0;
  } else if (result.ec != std::errc() || result.ptr != ascii.data() + ascii.size()) {
    return Status::BadFormat;
  }
  *out = negative ? -value : value;
  return Status::Ok;
}

Status ParseSingleImpl(std::string_view text, const CultureInfo& culture, float* out) {
  double d = 0.0;
  const Status status = ParseDoubleImpl(text, culture, &d);
  if (status != Status::Ok) return status;
  // An infinity here came from a culture symbol, as a number too large for a double has already
  // returned Overflow.
  if (std::isnan(d) || std::isinf(d)) {
    *out = static_cast<float>(d);
    return Status::Ok;
  }
  // Values from halfway between the largest float and 2^128 upward round to infinity.
  static const double kOverflow = std::ldexp(2.0 - std::ldexp(1.0, -24), 127);
  const double magnitude = std::fabs(d);
  if (magnitude >= kOverflow) return Status::Overflow;
  // Below the halfway point the nearest float is the largest one: 3.4028235e38 lies slightly above
  // it and is clamped, keeping the sign.
  if (magnitude > std::numeric_limits<float>::max()) {
    *out = std::copysign(std::numeric_limits<float>::max(), static_cast<float>(std::signbit(d) ? -1.0f : 1.0f));
    return Status::Ok;
  }
  *out = static_cast<float>(d);
  return Status::Ok;
}

// Treats each status other than Overflow as bad format, so callers must not pass Ok.
[[noreturn]] void Throw(Status status, std::string_view what) {
  if (status == Status::Overflow) throw std::out_of_range(std::string(what) + ": value out of range");
  throw std::invalid_argument(std::string(what) + ": input string was not in a correct format");
}

}  // namespace

std::string Format(double value, std::string_view format, const CultureInfo& culture) {
  return FormatFloating(value, 15, format, culture);
}

std::string Format(float value, std::string_view format, const CultureInfo& culture) {
  // Seven digits hide the noise of widening: 0.1f is about 0.10000000149 as a double and still
  // prints as 0.1.
  return FormatFloating(static_cast<double>(value), 7, format, culture);
}

std::string Format(int64_t value, std::string_view format, const CultureInfo& culture) {
  int precision = -1;
  if (IsGeneral(format, &precision)) {
    // 19 digits hold any int64_t, so nothing is rounded unless a precision asks for it: 1234 in
    // "G2" gives 1.2E+03.
    return RenderGeneral(FromInteger(value), precision > 0 ? precision : 19, format[0] == 'g', culture);
  }
  return Render(FromInteger(value), MakePattern(format, true, culture), culture);
}

std::string Format(int32_t value, std::string_view format, const CultureInfo& culture) {
  return Format(static_cast<int64_t>(value), format, culture);
}

std::optional<int32_t> TryParseInt32(std::string_view text, const CultureInfo& culture) {
  int32_t v = 0;
  if (ParseInt32Impl(text, culture, &v) != Status::Ok) return std::nullopt;
  return v;
}

int32_t ParseInt32(std::string_view text, const CultureInfo& culture) {
  int32_t v = 0;
  const Status status = ParseInt32Impl(text, culture, &v);
  if (status != Status::Ok) Throw(status, "integer");
  return v;
}

std::optional<double> TryParseDouble(std::string_view text, const CultureInfo& culture) {
  double v = 0;
  if (ParseDoubleImpl(text, culture, &v) != Status::Ok) return std::nullopt;
  return v;
}

double ParseDouble(std::string_view text, const CultureInfo& culture) {
  double v = 0;
  const Status status = ParseDoubleImpl(text, culture, &v);
  if (status != Status::Ok) Throw(status, "number");
  return v;
}

std::optional<float> TryParseSingle(std::string_view text, const CultureInfo& culture) {
  float v = 0;
  if (ParseSingleImpl(text, culture, &v) != Status::Ok) return std::nullopt;
  return v;
}

float ParseSingle(std::string_view text, const CultureInfo& culture) {
  float v = 0;
  const Status status = ParseSingleImpl(text, culture, &v);
  if (status != Status::Ok) Throw(status, "number");
  return v;
}

std::optional<bool> TryParseBoolean(std::string_view text) {
  const std::string_view s = Trim(text);
  auto equals_ignore_case = [](std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
      char x = a[i];
      // Lowers ASCII letters of `a` alone, so `b` must be passed in lower case.
      if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
      if (x != b[i]) return false;
    }
    return true;
  };
  if (equals_ignore_case(s, "true")) return true;
  if (equals_ignore_case(s, "false")) return false;
  return std::nullopt;
}

bool ParseBoolean(std::string_view text) {
  const auto v = TryParseBoolean(text);
  if (!v) throw std::invalid_argument("boolean: string was not recognized as a valid Boolean");
  return *v;
}

}  // namespace Engine::NumberFormat
