#pragma once
// Culture-aware number formatting and parsing, as the platform's numeric
// format strings do it, for the subset the client uses.
//
// Formats:
//   - standard "G"/"g" (general): the shortest text of at most the type's
//     significant digits (15 for doubles, 7 for floats, every digit of an
//     integer) or of the precision when it is smaller, in plain notation
//     unless the exponent is -5 or below, or not below that digit count, then
//     scientific ("1.5E+20", "1E-05").
//   - standard "N"/"n" and "F"/"f" with an optional precision of up to two
//     digits (decimals; without one, the culture's numberDecimalDigits): "N"
//     groups the integer part, "F" does not. "D"/"d" (integers only): at least
//     that many digits.
//   - custom patterns of '0' (a digit, or a zero when there is none), '#' (a
//     digit when there is one), '.' (the culture's decimal separator; later
//     points are ignored) and ',' between integer placeholders (group the
//     integer part in threes), with literal text before and after the
//     placeholders ('quoted' or "quoted", \ escapes one character). The
//     decimals shown run from the last '0' to the last placeholder after the
//     point; trailing zero decimals beyond the last '0' are dropped, and the
//     point with them when no decimal remains.
// Doubles are first taken to 15 significant digits (floats to 7), then rounded
// to the format's decimals with halves away from zero; integers are exact. A
// negative value that rounds to zero is written without its sign. NaN and the
// infinities give the culture's symbols. A format outside the subset (sections,
// '%', exponents, scaling commas, literals between placeholders, an empty
// format) throws std::invalid_argument.
//
// Parsing:
//   - integers: blanks around, an optional leading sign (the culture's), ASCII
//     digits. Bad text throws std::invalid_argument, a value outside the type
//     std::out_of_range.
//   - floating point: blanks around, an optional leading sign, digits that may
//     hold the culture's group separator before its decimal separator,
//     decimals, an exponent ("e" or "E", optional sign, digits); or exactly the
//     culture's NaN or infinity symbols. A value beyond the type's range is
//     std::out_of_range; one below its smallest value reads as zero.
//   - booleans: "True" or "False" in any letter case, blanks around.
// The Try forms give nullopt where the others throw.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/culture.h"

namespace Engine::NumberFormat {

std::string Format(double value, std::string_view format, const CultureInfo& culture = CultureInfo::CurrentCulture());
std::string Format(float value, std::string_view format, const CultureInfo& culture = CultureInfo::CurrentCulture());
std::string Format(int64_t value, std::string_view format, const CultureInfo& culture = CultureInfo::CurrentCulture());
std::string Format(int32_t value, std::string_view format, const CultureInfo& culture = CultureInfo::CurrentCulture());

std::optional<int32_t> TryParseInt32(std::string_view text, const CultureInfo& culture = CultureInfo::CurrentCulture());
int32_t ParseInt32(std::string_view text, const CultureInfo& culture = CultureInfo::CurrentCulture());

std::optional<double> TryParseDouble(std::string_view text, const CultureInfo& culture = CultureInfo::CurrentCulture());
double ParseDouble(std::string_view text, const CultureInfo& culture = CultureInfo::CurrentCulture());
std::optional<float> TryParseSingle(std::string_view text, const CultureInfo& culture = CultureInfo::CurrentCulture());
float ParseSingle(std::string_view text, const CultureInfo& culture = CultureInfo::CurrentCulture());

std::optional<bool> TryParseBoolean(std::string_view text);
bool ParseBoolean(std::string_view text);

}  // namespace Engine::NumberFormat
