// The client's own records of web answers, through the processing of a
// call: the first two bytes pick a registered call, which is sent to a
// transport that answers with the rest of the input; the answer is judged
// (read into the call's response record, polymorphic members by their type
// fields, and its status), and the call is processed as the web manager
// processes it, so its success or error handler turns the record into what
// the data store would be given. Any bytes are read or refused, never a
// crash, a leak or a store that grows from one input to the next.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "data/store/categories/module.h"
#include "json_answer_mutator.h"
#include "data/store/categories/task.h"
#include "net/net_seams.h"
#include "net/protocol/call_registry.h"
#include "net/protocol/web_call.h"
#include "net/web_iprotocol.h"
#include "net/web_manager.h"
#include "platform/engine/clock.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/log.h"
#include "platform/net/http.h"

namespace {

// A transport that answers the one request sent with the input's body.
class ResponseFuzzTransport final : public Engine::Net::IHttpClient {
 public:
  std::string body;
  Engine::Net::HttpRequestId Start(Engine::Net::HttpRequest, Engine::Net::HttpCompletion done,
                                   Engine::Net::HttpProgress) override {
    done_ = std::move(done);
    return ++next_;
  }
  void Abort(Engine::Net::HttpRequestId) override { done_ = nullptr; }
  void Poll() override {
    if (!done_) return;
    Engine::Net::HttpResponse response;
    response.result = Engine::Net::HttpResult::Success;
    response.responseCode = 200;
    response.body = body;
    response.contentLength = static_cast<int64_t>(body.size());
    response.receivedBytes = body.size();
    auto done = std::move(done_);
    done_ = nullptr;
    done(response);
  }
  size_t ActiveCount() const override { return done_ ? 1 : 0; }
  void WaitForActivity(int) override {}

 private:
  Engine::Net::HttpCompletion done_;
  Engine::Net::HttpRequestId next_ = 0;
};

}  // namespace

// The two selector bytes, then the answer: mutated as an answer too, so a
// field null, left out or at its type's end reaches the call's handler.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
  return ZovFuzz::MutateJsonAnswer(data, size, maxSize, seed, 2);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::shared_ptr<ResponseFuzzTransport> transport = [] {
    Engine::LogSink::SetEcho(false);
    Engine::FrameLoop::Main().SetClock(std::make_shared<Engine::FakeClock>());
    auto client = std::make_shared<ResponseFuzzTransport>();
    Engine::Net::Http::SetClient(client);
    Zov::Net::Seams().AccountUserId = [] { return std::string("fuzz-user"); };
    Zov::Net::Seams().SetAccountUserId = [](const std::string&) {};
    // What the handlers hand on is dropped: the store is not under test.
    Zov::Net::Web::Protocol::SetSourceDataSink([](const Zov::Net::Web::Protocol::SourceDatas&) {});
    return client;
  }();
  const auto& calls = Zov::Net::Web::Protocol::RegisteredCalls();
  if (size < 2 || calls.empty()) return 0;
  const auto& info = calls[(static_cast<size_t>(data[0]) | (static_cast<size_t>(data[1]) << 8)) % calls.size()];
  if (!info.create) return 0;
  std::shared_ptr<Zov::Net::Web::IProtocol> call = info.create();
  if (!call) return 0;
  // An answer may hand the session a new access token; each input starts
  // from the same one, so that it replays alone as it ran.
  Zov::Net::Web::Manager::SetAccessToken("fuzz-token");
  transport->body.assign(reinterpret_cast<const char*>(data) + 2, size - 2);
  (void)call->PrepareSend();
  call->ObservableRequest(10, nullptr);
  Engine::Net::Http::Poll();
  call->Process();
  // What the handlers sent on is dropped, and the modules and tasks they
  // registered in the store themselves are taken out again, which disposes
  // their containers: nothing piles up between inputs, so the fuzzer's leak
  // check per input stays on and a crash replays from its input alone. (A
  // whole reset of the store runs thousands of edges per input, which slows
  // the fuzzer's bookkeeping some fifty times.)
  Zov::Net::Web::Manager::Clear();
  Zov::Data::Manager::Module::Arrange({});
  Zov::Data::Manager::Task::UnresisterAll();
  return 0;
}
