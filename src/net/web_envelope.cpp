/*
 * Turns a request record into the form that is posted, and the slash-separated alarm entries of an
 * Extra into records. Building needs the access token to be in the Manager first, since an empty
 * one ends it before the record is touched. Alarm parsing keeps no state and replaces unreadable
 * numbers with defaults instead of failing.
 */
#include "net/web_envelope.h"

#include <charconv>

#include "core/util/base64.h"
#include "core/util/logs.h"
#include "net/net_seams.h"
#include "net/web_manager.h"

namespace Zov::Net::Web {
namespace {

// The whole text must be one number: "12" gives 12, while "", "12a" and a value beyond int32_t
// give nothing. The plus sign is skipped by hand because from_chars does not accept one.
std::optional<int32_t> ParseInt(std::string_view text) {
  int32_t value = 0;
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  if (!text.empty() && *begin == '+') ++begin;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec != std::errc() || ptr != end || begin == end) return std::nullopt;
  return value;
}

}  // namespace

std::optional<WebForm> BuildRequest(IRequest& request, std::string& requestJson, const std::string& callName) {
  const std::string& token = Manager::AccessToken();
  if (token.empty()) return std::nullopt;
  try {
    if (auto* base = dynamic_cast<RequestBase*>(&request)) {
      base->access_token = token;
      base->user_id = Seams().AccountUserId ? Seams().AccountUserId() : std::string();
    }
    requestJson = Zov::X::XJsonParser::ToJson(request);
    return WebForm{{"data", Zov::Utility::Base64::Encode(requestJson)}};
  } catch (...) {
    Zov::Utility::Log::Logs::LogError(
        "Protocol::" + callName + " BuildRequest Exception Message: " + Engine::CurrentExceptionText() + " \nStack: ");
    return std::nullopt;
  }
}

std::vector<event_alarm> GetEventAlarmList(const Extra& extra) {
  std::vector<event_alarm> out;
  out.reserve(extra.event_alarm.size());
  for (const std::string& entry : extra.event_alarm) {
    std::vector<std::string_view> parts;
    std::string_view rest(entry);
    // Splitting yields at least one part, even for an empty entry, so parts[0] is always there.
    // "3/12/a" becomes type 3, code 12, id "a"; "3" alone gets code -1 and no id; a fourth part is
    // ignored.
    while (true) {
      const size_t slash = rest.find('/');
      parts.push_back(rest.substr(0, slash));
      if (slash == std::string_view::npos) break;
      rest.remove_prefix(slash + 1);
    }
    event_alarm alarm;
    alarm.type = static_cast<event_plural_type>(ParseInt(parts[0]).value_or(0));
    alarm.event_code = parts.size() > 1 ? ParseInt(parts[1]).value_or(-1) : -1;
    if (parts.size() > 2) alarm.event_id = std::string(parts[2]);
    out.push_back(std::move(alarm));
  }
  return out;
}

}  // namespace Zov::Net::Web

// The record infos of web_envelope.h.
ZOV_RECORD_DEFINE(Zov::Net::Web::IRequest)
ZOV_RECORD_DEFINE(Zov::Net::Web::RequestBase)
ZOV_RECORD_DEFINE(Zov::Net::Web::GatewayRequestBase)
ZOV_RECORD_DEFINE(Zov::Net::Web::Extra)
ZOV_RECORD_DEFINE(Zov::Net::Web::ResponseBase)
