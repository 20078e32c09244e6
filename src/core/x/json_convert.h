#pragma once
// The mapper's value conversions, for code that fills values from a JSON tree
// itself (the table loader). Each throws JsonConvertError with the message the
// mapper logs when the value cannot be converted.
//   integers: a double rounds to nearest, halves to even; out of range fails;
//             text is invariant integer text (blanks around, a sign, digits);
//             true and false are 1 and 0; null is 0; arrays and objects fail.
//   floating: text is invariant decimal text (sign, thousands commas, point,
//             exponent, Infinity, NaN); a float takes the nearest value.
//   booleans: numbers are != 0; text is "true" or "false" in any case.
//   text:     the value's text form: 12, 1.5, True, compact JSON for arrays and objects.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/x/json_value.h"

namespace Zov::X {

class JsonConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace JsonConvert {
int32_t ToInt32(const JsonValue& value);
int64_t ToInt64(const JsonValue& value);
uint16_t ToUInt16(const JsonValue& value);
uint8_t ToByte(const JsonValue& value);
float ToSingle(const JsonValue& value);
double ToDouble(const JsonValue& value);
bool ToBoolean(const JsonValue& value);
std::string ToText(const JsonValue& value);
}  // namespace JsonConvert

}  // namespace Zov::X
