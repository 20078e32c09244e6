/*
 * Splits the alarm texts of an answer's extra block into typed alarms, where a malformed entry
 * yields default values instead of being dropped, and defines the envelope's record infos.
 */
#include "data/records/web_envelope.h"

#include <string_view>

#include "core/x/x_util.h"

namespace Zov::Net::Web {

std::vector<event_alarm> GetEventAlarmList(const Extra& extra) {
  std::vector<event_alarm> out;
  out.reserve(extra.event_alarm.size());
  for (const std::string& entry : extra.event_alarm) {
    std::vector<std::string_view> parts;
    std::string_view rest(entry);
    // Runs at least once, so even an empty entry yields parts[0], which is read below without a
    // size check. "1/205/ab" gives "1", "205" and "ab"; parts after the third are ignored.
    while (true) {
      const size_t slash = rest.find('/');
      parts.push_back(rest.substr(0, slash));
      if (slash == std::string_view::npos) break;
      rest.remove_prefix(slash + 1);
    }
    event_alarm alarm;
    alarm.type = static_cast<event_plural_type>(XUtil::TryParseInvariantInt(parts[0]).value_or(0));
    alarm.event_code = parts.size() > 1 ? XUtil::TryParseInvariantInt(parts[1]).value_or(-1) : -1;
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
