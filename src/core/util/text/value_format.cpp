#include "core/util/text/value_format.h"

#include <stdexcept>

#include "core/util/text/format_holes.h"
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
  return detail::FormatHoles(
      format, args.size(),
      [](const void* context, size_t index, std::string_view part, std::string& out) {
        out.append(HoleText((*static_cast<const std::vector<ValueArg>*>(context))[index], part));
      },
      &args);
}

}  // namespace Zov::Text
