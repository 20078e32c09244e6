/*
 * Walks the decoded form fields and stops at the first one named "data", so a later duplicate is
 * not looked at.
 */
#include "support/web_call_data.h"

#include "core/util/files/base64.h"
#include "platform/net/http.h"

namespace ZovTest {

std::string WebCallData(const std::string& form_body) {
  for (const auto& [name, value] : Engine::Net::FormUrlDecode(form_body)) {
    if (name == "data") return Zov::Utility::Base64::Decode(value).value_or("");
  }
  return {};
}

}  // namespace ZovTest
