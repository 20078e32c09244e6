#pragma once
// Composite formatting with numbered holes: "{0} of {1}", "{{" and "}}" for
// braces. Arguments are turned into text by ToText, so the lines the game logs
// read exactly as they are written in the code.
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Zov::Text {

inline std::string ToText(const std::string& s) { return s; }
inline std::string ToText(std::string_view s) { return std::string(s); }
inline std::string ToText(const char* s) { return s ? std::string(s) : std::string(); }
inline std::string ToText(char c) { return std::string(1, c); }
inline std::string ToText(bool b) { return b ? "True" : "False"; }
std::string ToText(double d);
// A float's own shortest text (24.6f reads "24.6", not its widened double).
std::string ToText(float f);
template <typename T>
  requires std::is_integral_v<T> && (!std::is_same_v<T, bool>) && (!std::is_same_v<T, char>)
std::string ToText(T v) {
  return std::to_string(v);
}
template <typename T>
  requires std::is_enum_v<T>
std::string ToText(T v) {
  return std::to_string(static_cast<std::underlying_type_t<T>>(v));
}

// Fills the holes of `format` from `args`; a hole without an argument is kept as written.
std::string FormatList(std::string_view format, const std::vector<std::string>& args);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
  return FormatList(format, std::vector<std::string>{ToText(args)...});
}

}  // namespace Zov::Text
