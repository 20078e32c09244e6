#include "core/util/text/string_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/util/text/format_holes.h"
#include "core/util/text/format_into.h"

namespace Zov::Text {

namespace {

// Shortest text that reads back as the same value (a double, or a float when
// `single`), without a trailing ".0".
std::string ShortestText(double d, bool single) {
  if (std::isnan(d)) return "NaN";
  if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  int precision = 1;
  const int most = single ? 9 : 17;
  for (; precision <= most; ++precision) {
    std::snprintf(buf, sizeof buf, "%.*g", precision, d);
    if (single ? std::strtof(buf, nullptr) == static_cast<float>(d) : std::strtod(buf, nullptr) == d) break;
  }
  // Plain digits for magnitudes that are written without an exponent (80, not
  // 8e+01).
  const double magnitude = std::fabs(d);
  if (magnitude < 1e-5 || magnitude >= 1e15 || std::strchr(buf, 'e') == nullptr) return buf;
  if (!single) {
    // More precision until %g stops using one: a double's further digits
    // are its own.
    for (; precision <= 17 && std::strchr(buf, 'e') != nullptr; ++precision) {
      std::snprintf(buf, sizeof buf, "%.*g", precision, d);
    }
    return buf;
  }
  // A float's further digits would be its widened double's: the shortest
  // digits are moved about the point instead ("1.5e+10" is 15000000000).
  const std::string text = buf;
  const size_t e = text.find('e');
  const bool negative = text[0] == '-';
  std::string digits;
  for (size_t i = negative ? 1 : 0; i < e; ++i) {
    if (text[i] != '.') digits.push_back(text[i]);
  }
  const int point = 1 + std::atoi(text.c_str() + e + 1);  // digits before the point
  std::string out = negative ? "-" : "";
  if (point <= 0) {
    out += "0." + std::string(static_cast<size_t>(-point), '0') + digits;
  } else if (static_cast<size_t>(point) >= digits.size()) {
    out += digits + std::string(static_cast<size_t>(point) - digits.size(), '0');
  } else {
    out += digits.substr(0, static_cast<size_t>(point)) + "." + digits.substr(static_cast<size_t>(point));
  }
  return out;
}

}  // namespace

std::string ToText(double d) { return ShortestText(d, false); }

std::string ToText(float f) { return ShortestText(static_cast<double>(f), true); }

namespace detail {

std::string FormatHoles(std::string_view format, size_t count, HoleWriter hole, const void* context) {
  std::string out;
  out.reserve(format.size() + 16);
  FormatHolesInto(out, format, count, hole, context);
  return out;
}

void FormatHolesInto(std::string& out, std::string_view format, size_t count, HoleWriter hole, const void* context) {
  out.clear();
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '{') {
      if (i + 1 < format.size() && format[i + 1] == '{') {
        out.push_back('{');
        ++i;
        continue;
      }
      const size_t close = format.find('}', i);
      if (close == std::string_view::npos) {
        out.append(format.substr(i));
        break;
      }
      const std::string_view inner = format.substr(i + 1, close - i - 1);
      const std::string_view number = inner.substr(0, inner.find_first_of(":,"));
      // At most nine digits, so the index cannot overflow.
      bool digits = !number.empty() && number.size() <= 9;
      size_t index = 0;
      for (char d : number) {
        if (d < '0' || d > '9') {
          digits = false;
          break;
        }
        index = index * 10 + static_cast<size_t>(d - '0');
      }
      if (digits && index < count) {
        // "{0,5:N1}": the alignment is not applied; the format part follows the colon.
        const size_t colon = inner.find(':');
        hole(context, index, colon == std::string_view::npos ? std::string_view() : inner.substr(colon + 1), out);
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
}

}  // namespace detail

void FormatInto(std::string& out, std::string_view format, std::string_view arg0) {
  detail::FormatHolesInto(
      out, format, 1,
      [](const void* context, size_t, std::string_view, std::string& text) {
        text.append(*static_cast<const std::string_view*>(context));
      },
      &arg0);
}

std::string FormatList(std::string_view format, const std::vector<std::string>& args) {
  return detail::FormatHoles(
      format, args.size(),
      [](const void* context, size_t index, std::string_view, std::string& out) {
        out.append((*static_cast<const std::vector<std::string>*>(context))[index]);
      },
      &args);
}

}  // namespace Zov::Text
