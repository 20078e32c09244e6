#pragma once
// A transport with canned answers for unit tests. Every started request is
// recorded; an answer is given by the responder (on the poll after the start)
// or by the test (`Respond`, delivered on the next poll). A request that gets
// no answer stays open, like a silent server, until aborted.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/http.h"

namespace ZovTest {

class FakeHttpClient final : public Engine::Net::IHttpClient {
 public:
  struct Started {
    Engine::Net::HttpRequestId id = 0;
    Engine::Net::HttpRequest request;
    bool open = true;     // neither answered nor aborted
    bool aborted = false;
  };
  // Gives the answer for a request, or nothing to leave it open.
  using Responder = std::function<std::optional<Engine::Net::HttpResponse>(const Engine::Net::HttpRequest&)>;

  // Installs a new fake as the process's transport and returns it.
  static std::shared_ptr<FakeHttpClient> Install();

  void SetResponder(Responder responder) { responder_ = std::move(responder); }
  // Answers the `index`-th started request (from 0) on the next poll.
  void Respond(size_t index, Engine::Net::HttpResponse response);
  // Reports progress of the `index`-th started request, if it is open, at once
  // (as its transport's poll would).
  void Progress(size_t index, uint64_t received, int64_t total);

  const std::vector<Started>& Requests() const { return started_; }
  size_t OpenCount() const;

  static Engine::Net::HttpResponse Ok(std::string body, long status = 200);
  static Engine::Net::HttpResponse HttpError(long status, std::string error, std::string body = "");
  static Engine::Net::HttpResponse NetworkError(std::string error);

  // IHttpClient
  Engine::Net::HttpRequestId Start(Engine::Net::HttpRequest request, Engine::Net::HttpCompletion done,
                                   Engine::Net::HttpProgress progress) override;
  void Abort(Engine::Net::HttpRequestId id) override;
  void Poll() override;
  size_t ActiveCount() const override { return OpenCount(); }
  void WaitForActivity(int) override {}

 private:
  struct Open {
    Engine::Net::HttpRequestId id;
    Engine::Net::HttpCompletion done;
    Engine::Net::HttpProgress progress;
    std::optional<Engine::Net::HttpResponse> answer;
    bool asked = false;  // the responder has been consulted
  };
  Started* Find(Engine::Net::HttpRequestId id);

  Responder responder_;
  std::vector<Started> started_;
  std::vector<Open> open_;
  Engine::Net::HttpRequestId nextId_ = 1;
};

}  // namespace ZovTest
