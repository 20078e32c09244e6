#pragma once
// What a web call puts on the wire and what its answer holds: the request
// records (with the access token and the user id), the response base with its
// common fields and the extra block, and the reading of an answer's body. The
// network core wraps a request record in its form (net/web_form.h): one field
// "data" holding the base64 of the UTF-8 JSON of the record.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/x/record.h"
#include "core/x/x_json_parser.h"
#include "data/records/json_activator.h"
#include "data/records/source_data.h"

namespace Zov::Net::Web {

// Base of every request record; it has no fields.
struct IRequest : Zov::X::XObject {
  ZOV_RECORD_DECLARE(IRequest, Zov::X::XObject, "Zov.Net.Web.IRequest")
};

// Base of requests to the game server and of most gateway requests; both
// fields are filled when the request is built.
struct RequestBase : IRequest {
  ZOV_RECORD_DECLARE(RequestBase, IRequest, "Zov.Net.Web.RequestBase")
  ZOV_FIELDS(
    (std::string, access_token)
    (std::string, user_id))
};

// Base of gateway requests that carry neither token nor user id.
struct GatewayRequestBase : IRequest {
  ZOV_RECORD_DECLARE(GatewayRequestBase, IRequest, "Zov.Net.Web.GatewayRequestBase")
};

// Side information that may come with any answer; posted to the data store
// after every successful call.
struct Extra : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(Extra, Zov::Data::SourceData, "Zov.Net.Web.Extra")
  ZOV_FIELDS(
    (int64_t, force_value, -1)  // negative: not sent
    (int32_t, refresh_flag)
    (std::vector<std::string>, event_alarm)  // "type/code/id"
    (int64_t, ship_cost))
};

// Base of every response record.
struct ResponseBase : Zov::X::XObject {
  ZOV_RECORD_DECLARE(ResponseBase, Zov::X::XObject, "Zov.Net.Web.ResponseBase")
  ZOV_FIELDS(
    (int64_t, server_time)  // seconds since 1970-01-01 UTC; 0: none
    (std::string, user_id)
    (int32_t, status)  // 0: success, else a ResponseCode
    (std::string, message)
    (std::shared_ptr<Extra>, extra, std::make_shared<Extra>()))  // null only when the answer says null

  // Not on the wire: what the answer this response was read from left out,
  // marked while it was read (BuildResponse).
  Zov::X::AbsentRecords unanswered;
};

enum class event_plural_type : int32_t { none = 0, overlap = 1 };

struct event_alarm {
  event_plural_type type = event_plural_type::none;
  int32_t event_code = 0;
  std::string event_id;
};

// The extra block's alarms, in order: each text split at "/" into type, event
// code (-1 when missing) and event id (empty when missing). A part that is not
// an integer reads as none for the type and -1 for the code.
std::vector<event_alarm> GetEventAlarmList(const Extra& extra);

// The answer's body read as the call's response record (a JSON object, or a
// one-element array of one), the polymorphic records getting their class from
// their type field; null when the body is no such object. The record keeps
// what the answer left out (`unanswered`).
template <typename TResponse>
std::shared_ptr<TResponse> BuildResponse(std::string_view body) {
  std::shared_ptr<TResponse> response;
  auto activator = Zov::Net::JsonActivator::Instance();
  Zov::X::AbsentRecords absent;
  Zov::X::XJsonParser::ToObject(response, body, activator.get(), &absent);
  if (response) response->unanswered = std::move(absent);
  return response;
}

}  // namespace Zov::Net::Web
