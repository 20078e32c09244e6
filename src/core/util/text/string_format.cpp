#include "core/util/text/string_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Zov::Text {

std::string ToText(double d) {
  if (std::isnan(d)) return "NaN";
  if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
  // Shortest text that reads back as the same double, without a trailing ".0".
  char buf[64];
  int precision = 1;
  for (; precision <= 17; ++precision) {
    std::snprintf(buf, sizeof buf, "%.*g", precision, d);
    if (std::strtod(buf, nullptr) == d) break;
  }
  // Plain digits for magnitudes that are written without an exponent (80, not
  // 8e+01): more precision until %g stops using one.
  const double magnitude = std::fabs(d);
  if (magnitude >= 1e-5 && magnitude < 1e15) {
    for (; precision <= 17 && std::strchr(buf, 'e') != nullptr; ++precision) {
      std::snprintf(buf, sizeof buf, "%.*g", precision, d);
    }
  }
  return buf;
}

std::string FormatList(std::string_view format, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(format.size() + 16);
  for (size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c == '{') {
      if (i + 1 < format.size() && format[i + 1] == '{') {
        out.push_back('{');
        ++i;
        continue;
      }
      size_t close = format.find('}', i);
      if (close == std::string_view::npos) {
        out.append(format.substr(i));
        break;
      }
      std::string_view inner = format.substr(i + 1, close - i - 1);
      size_t colon = inner.find_first_of(":,");
      std::string_view number = inner.substr(0, colon);
      bool digits = !number.empty();
      size_t index = 0;
      for (char d : number) {
        if (d < '0' || d > '9') {
          digits = false;
          break;
        }
        index = index * 10 + static_cast<size_t>(d - '0');
      }
      if (digits && index < args.size()) {
        out.append(args[index]);
      } else {
        out.append(format.substr(i, close - i + 1));
      }
      i = close;
    } else if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
      out.push_back('}');
      ++i;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace Zov::Text
