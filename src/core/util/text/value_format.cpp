#include "core/util/text/value_format.h"

#include <stdexcept>

#include "platform/engine/number_format.h"

namespace Zov::Text {

ValueArg ToValueArg(float f) {
  return ValueArg{Engine::NumberFormat::Format(f, "G"), ValueArg::Kind::Single, 0, static_cast<double>(f)};
}
ValueArg ToValueArg(double d) { return ValueArg{ToText(d), ValueArg::Kind::Double, 0, d}; }
ValueArg ToValueArg(int64_t v) { return ValueArg{ToText(v), ValueArg::Kind::Integer, v, 0}; }

namespace {

// The text of one hole: a number through its format part when the hole has one.
std::string HoleText(const ValueArg& arg, std::string_view part) {
  if (part.empty() || arg.kind == ValueArg::Kind::Text) return arg.text;
  try {
    switch (arg.kind) {
      case ValueArg::Kind::Integer: return Engine::NumberFormat::Format(arg.integer, part);
      case ValueArg::Kind::Double: return Engine::NumberFormat::Format(arg.number, part);
      case ValueArg::Kind::Single: return Engine::NumberFormat::Format(static_cast<float>(arg.number), part);
      case ValueArg::Kind::Text: break;
    }
  } catch (const std::invalid_argument&) {
    // A data text may carry a format outside the formatter's subset.
  }
  return arg.text;
}

}  // namespace

std::string FormatValueList(std::string_view format, const std::vector<ValueArg>& args) {
  std::string out;
  out.reserve(format.size() + 16);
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
      bool digits = !number.empty() && number.size() <= 9;
      size_t index = 0;
      for (char d : number) {
        if (d < '0' || d > '9') {
          digits = false;
          break;
        }
        index = index * 10 + static_cast<size_t>(d - '0');
      }
      if (digits && index < args.size()) {
        // "{0,5:N1}": the alignment is not applied; the format part follows the colon.
        const size_t colon = inner.find(':');
        out.append(HoleText(args[index], colon == std::string_view::npos ? std::string_view() : inner.substr(colon + 1)));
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
