// Texts that arrive from tables, server answers and animation event parameters:
// number, boolean and parameter parsing and the name checks must take any bytes.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "core/x/x_arg_parser.h"
#include "core/x/x_string.h"
#include "core/x/x_util.h"
#include "platform/engine/number_format.h"

// Hands the same whole input to each parser in turn and drops the results, so a run fails through
// a crash or an escaping exception, not through a wrong value.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  namespace NF = Engine::NumberFormat;
  (void)NF::TryParseInt32(text);
  (void)NF::TryParseDouble(text);
  (void)NF::TryParseSingle(text);
  (void)NF::TryParseBoolean(text);
  for (int t = 0; t <= 8; ++t) (void)XString::IsRegexMatch(static_cast<XString::RegexMatchType>(t), text);
  (void)XString::Is_Invalid_Hangul(text);
  XArgParser parser;
  // A std::exception counts as a refusal of the text; whatever the dict holds by then is still
  // read below.
  try {
    parser.DoParse(text);
  } catch (const std::exception&) {
  }
  for (const auto& [key, value] : parser.dict) {
    (void)parser.GetInt(key, 0);
    (void)parser.GetFloat(key, 0);
    (void)parser.GetBool(key, false);
    // Caught per key, so one refused vector does not end the loop; a throw from the three getters
    // above would fail the run.
    try {
      (void)parser.GetVector3(key, {});
    } catch (const std::exception&) {
    }
  }
  // The formatters are reached only by inputs that parse whole as a number.
  if (auto v = NF::TryParseDouble(text)) {
    (void)NF::Format(*v, "#,#.#");
    (void)NF::Format(*v, "N2");
  }
  if (auto v = NF::TryParseInt32(text)) (void)XUtil::GetStrNumberWithKMB(*v);
  return 0;
}
