#pragma once
// The development server's answer to a request, read from its sample data:
// the envelope with the call's sample fields, its relative times made
// absolute at the client's clock; 404 for a call without a sample, as the
// server. Programs that include it link the server's library.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "core/time/timer.h"
#include "devserver/sample_times.h"
#include "platform/net/http.h"
#include "support/fake_http_client.h"
#include "support/web_call_data.h"

namespace ZovTest {

// `change` may alter the answer before it is sent.
inline Engine::Net::HttpResponse DevSampleAnswer(
    const Engine::Net::HttpRequest& request,
    const std::function<void(nlohmann::ordered_json&)>& change = nullptr) {
  using Json = nlohmann::ordered_json;
  std::string path = request.url;
  for (const char* root : {"/api/", "/gateway/"}) {
    if (const auto at = request.url.find(root); at != std::string::npos) {
      path = request.url.substr(at);
      break;
    }
  }
  const Json data = Json::parse(WebCallData(request.body), nullptr, false);
  std::string user;
  if (data.is_object() && data.contains("user_id") && data["user_id"].is_string()) user = data["user_id"];
  // Calls that name their user in the path share one answer folder.
  const std::string userPrefix = "/api/user/" + user + "/";
  if (!user.empty() && path.rfind(userPrefix, 0) == 0) path = "/api/user/user_id/" + path.substr(userPrefix.size());
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  const std::string dir = source && *source ? std::string(source) + "/" : std::string();
  const auto read = [](const std::string& name) -> std::optional<Json> {
    std::ifstream file(name);
    if (!file) return std::nullopt;
    std::stringstream text;
    text << file.rdbuf();
    return text.str().empty() ? Json::object() : Json::parse(text.str(), nullptr, false);
  };
  const std::string base = dir + "assets/devserver/web" + path;
  std::optional<Json> fields = read(base + ".json");
  // A call whose answer depends on what it asks for (a fund event's offers,
  // a store's products, a module's refresh) has a folder of answers named
  // after the asked-for value, as the server picks them.
  if (data.is_object()) {
    for (auto it = data.begin(); it != data.end(); ++it) {
      std::string value;
      if (it->is_number_integer()) value = std::to_string(it->get<int64_t>());
      if (it->is_string()) value = it->get<std::string>();
      if (value.empty() || value.size() > 32 ||
          value.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos) {
        continue;
      }
      if (std::optional<Json> keyed = read(base + "/" + value + ".json"); keyed && keyed->is_object()) {
        if (!fields || !fields->is_object()) fields = Json::object();
        fields->merge_patch(*keyed);
        break;
      }
    }
  }
  if (!fields) return FakeHttpClient::Ok("{}", 404);
  const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
  Json out = Json::object();
  out["server_time"] = now;
  out["user_id"] = user;
  out["status"] = 0;
  out["message"] = "";
  out["extra"] = Json::object();
  if (fields->is_object()) {
    for (auto it = fields->begin(); it != fields->end(); ++it) out[it.key()] = it.value();
  }
  Zov::DevServer::ResolveSampleTimes(out, now);
  if (change) change(out);
  return FakeHttpClient::Ok(out.dump());
}

}  // namespace ZovTest
