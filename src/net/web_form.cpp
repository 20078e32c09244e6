/*
 * Writes the session's token and user id into a request record, then packs its JSON into a form; a
 * missing token or an exception gives no form.
 */
#include "net/web_form.h"

#include <optional>
#include <string>

#include "core/util/files/base64.h"
#include "core/util/debug/logs.h"
#include "net/net_seams.h"
#include "net/web_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/seam.h"

namespace Zov::Net::Web {
std::optional<WebForm> BuildRequest(IRequest& request, std::string& requestJson, const std::string& callName) {
  const std::string& token = Manager::AccessToken();
  if (token.empty()) return std::nullopt;
  try {
    if (auto* base = dynamic_cast<RequestBase*>(&request)) {
      base->access_token = token;
      base->user_id = ZOV_CALL_SEAM(Seams().AccountUserId);
    }
    // Must follow the filling above, or the JSON would lack the token and user id. The plain JSON
    // stays with the caller, while the form carries only the encoded text.
    requestJson = Zov::X::XJsonParser::ToJson(request);
    return WebForm{{"data", Zov::Utility::Base64::Encode(requestJson)}};
  } catch (...) {
    Zov::Utility::Log::Logs::LogError("Protocol::" + callName + " BuildRequest Exception Message: " +
                                      Engine::CurrentExceptionText() + " \nStack: ");
    return std::nullopt;
  }
}

}  // namespace Zov::Net::Web
