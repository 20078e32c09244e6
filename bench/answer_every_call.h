#pragma once
// A benchmark world's web calls answered at once with a bare success (the
// envelope with no fields). A benchmark that steps the loop's clock through
// many frames would otherwise send its calls nowhere (no session: each call
// fails to build) or into a silent server whose queue times out, and log
// either; the answers carry no content, so a page that refreshes from one
// shows what an empty answer shows.
#include <cstdint>
#include <optional>
#include <string>

#include "core/time/timer.h"
#include "net/net_seams.h"
#include "net/web_manager.h"
#include "support/fake_http_client.h"

namespace ZovBench {

inline void AnswerEveryCall() {
  Zov::Net::Web::Manager::SetGameUrl("http://game");
  Zov::Net::Web::Manager::SetAccessToken("bench");
  // The session's account, which the start-up wiring installs in the client.
  if (!Zov::Net::Seams().AccountUserId) Zov::Net::Seams().AccountUserId = [] { return std::string("u1"); };
  auto http = ZovTest::FakeHttpClient::Install();
  http->SetResponder([](const Engine::Net::HttpRequest&) {
    const auto now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
    const std::string body = "{\"server_time\":" + std::to_string(now) +
                             ",\"user_id\":\"u1\",\"status\":0,\"message\":\"\",\"extra\":{}}";
    return std::optional<Engine::Net::HttpResponse>(ZovTest::FakeHttpClient::Ok(body));
  });
}

}  // namespace ZovBench
