#pragma once
// The invariant conversions that table rows and game settings use: number texts
// read the way the table authors' tools write them (no culture, '.' as the decimal
// point), doubles rounded half to even, numbers written back in their shortest form.
#include <cstdint>
#include <string>
#include <string_view>

namespace Zov::Table::Convert {

enum class ParseResult { Ok, Format, Overflow };

// Decimal integer: white space around it and one leading sign allowed, nothing else.
ParseResult ParseInt32(std::string_view text, int32_t& out);
ParseResult ParseInt64(std::string_view text, int64_t& out);

// Decimal number: white space around it, a leading sign, a decimal point, an
// exponent, and the symbols Infinity, -Infinity and NaN. With `allowThousands`
// commas may group the digits before the decimal point ("1,500.5"). A value
// beyond the type's range reads as an infinity, never as an error.
ParseResult ParseDouble(std::string_view text, double& out, bool allowThousands);
ParseResult ParseFloat(std::string_view text, float& out, bool allowThousands);

// Double to 32-bit integer, rounded to the nearest integer with halves going to
// the even neighbour (2.5 gives 2, 3.5 gives 4). False for NaN or outside the range.
bool DoubleToInt32(double value, int32_t& out);

// The shortest text that reads back as the same value: 12, 1.5, 1E+20, 1E-05.
std::string DoubleToText(double value);
std::string FloatToText(float value);

// The messages that a failed conversion reports in the table log line.
inline constexpr const char* kFormatMessage = "Input string was not in a correct format.";
inline constexpr const char* kInt32OverflowMessage = "Value was either too large or too small for an Int32.";

}  // namespace Zov::Table::Convert
