#pragma once
// The form of a web call: one field "data" holding the base64 of the UTF-8
// JSON of the request record, with the session's access token and user id
// filled in first.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/records/web_envelope.h"

namespace Zov::Net::Web {

// The request body: form fields in order.
using WebForm = std::vector<std::pair<std::string, std::string>>;

// The envelope of a request record: for a RequestBase the access token and the
// user id are filled in first; the record's JSON text goes to `requestJson`;
// the form's one field "data" holds the base64 of its UTF-8 bytes. Nothing when
// the manager holds no access token or the writing failed (logged).
std::optional<WebForm> BuildRequest(IRequest& request, std::string& requestJson, const std::string& callName);

}  // namespace Zov::Net::Web
