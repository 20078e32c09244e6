/*
 * Maps response codes to their declared names by scanning a table generated from the code list,
 * with the decimal number as the fallback text.
 */
#include "net/response_code.h"

#include <iterator>

namespace Zov::Net::Web {
namespace {

struct Named {
  int32_t value;
  const char* name;
};

// In declaration order.
constexpr Named kNames[] = {
#define ZOV_RESPONSE_CODE_NAMED(name, value) {value, #name},
    ZOV_RESPONSE_CODE_LIST(ZOV_RESPONSE_CODE_NAMED)
#undef ZOV_RESPONSE_CODE_NAMED
};

}  // namespace

// The first match wins: of two names sharing a value, the earlier declared is returned.
const char* ResponseCodeName(ResponseCode code) {
  const int32_t v = static_cast<int32_t>(code);
  for (const Named& n : kNames) {
    if (n.value == v) return n.name;
  }
  return nullptr;
}

std::string ResponseCodeToString(ResponseCode code) {
  const char* name = ResponseCodeName(code);
  return name ? std::string(name) : std::to_string(static_cast<int32_t>(code));
}

int ResponseCodeNameCount() { return static_cast<int>(std::size(kNames)); }

}  // namespace Zov::Net::Web
