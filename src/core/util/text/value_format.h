#pragma once
// Composite formatting in which numbers keep their value: a hole with a format
// part ("{0:N1}%", "{0:0.#}") writes the number as the platform's number
// formatter does, where Zov::Text::Format has only the argument's text. For
// texts that come from data (localised texts, table columns) and are used as a
// format with a number as {0}.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/util/text/string_format.h"

namespace Zov::Text {

// One argument: its text, and for a number its value as well. A float's plain
// text is the general number format (at most 7 significant digits: 0.9, not
// 0.90000004).
struct ValueArg {
  enum class Kind : uint8_t { Text, Integer, Double, Single };
  std::string text;
  Kind kind = Kind::Text;
  int64_t integer = 0;
  double number = 0;
};

ValueArg ToValueArg(float f);
ValueArg ToValueArg(double d);
ValueArg ToValueArg(int64_t v);
template <typename T>
ValueArg ToValueArg(const T& v) {
  if constexpr (std::is_enum_v<T>) {
    return ToValueArg(static_cast<int64_t>(v));
  } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
                       (std::is_signed_v<T> || sizeof(T) < sizeof(int64_t))) {
    return ToValueArg(static_cast<int64_t>(v));
  } else {
    return ValueArg{ToText(v)};
  }
}

// Fills the holes of `format` from `args` as FormatList does. A format part
// applies to numbers only (a text is written as it is); one that the number
// formatter does not know writes the number's plain text.
std::string FormatValueList(std::string_view format, const std::vector<ValueArg>& args);

template <typename... Args>
std::string FormatValues(std::string_view format, const Args&... args) {
  return FormatValueList(format, std::vector<ValueArg>{ToValueArg(args)...});
}

}  // namespace Zov::Text
