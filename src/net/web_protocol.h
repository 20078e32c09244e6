#pragma once
// The base of every web call: one call's state machine, lock type and retry
// count, its three callbacks, the HTTP POST of its request, the reading of its
// answer and the processing that runs its handlers.
//
//   class GuildInfo : public Protocol_<GuildInfo, GuildInfoRequest, GuildInfoResponse> {
//    public:
//     explicit GuildInfo(int32_t guildId) { Send.target_guild_id = guildId; }
//     std::string Url() const override { return "/api/guild/info"; }
//     void OnSuccess() override { /* post records to the data store */ }
//   };
//   Manager::Send(std::make_shared<GuildInfo>(12), onComplete);
//
// Calls are always held by std::shared_ptr (the manager queues them and Retry
// sends the same object again).
#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "core/util/debug/logs.h"
#include "core/util/text/string_format.h"
#include "net/web_form.h"
#include "net/web_iprotocol.h"
#include "net/web_manager.h"
#include "platform/net/http.h"

namespace Zov::Net::Web {

namespace detail {
// The class name without its namespaces ("GuildInfo").
std::string ShortTypeName(const std::type_info& type);
// Logs the error line of a state change into a failure.
void LogStateChange(const std::string& name, ProtocolState state, const std::string& error);
// Judges a finished HTTP exchange: the state, its text and whether the body is to be parsed.
struct Outcome {
  ProtocolState state;
  std::string text;
  bool parse;
};
Outcome JudgeTransport(const Engine::Net::HttpResponse& response);
}  // namespace detail

// What every call shares, compiled once: the state machine, the lock type and
// retry count, the three callbacks, the HTTP POST of the request, the judging
// of the answer and the processing that runs the handlers. The typed shell
// below adds only the request and response records and the class's name.
class ProtocolCore : public IProtocol {
 public:
  // A callback as the core holds it: the shell casts back to the call's class.
  using CoreCallback = std::function<void(IProtocol&)>;

  // The JSON text of the last built request and the body of the last successful answer.
  std::string RequestJson;
  std::string ResponseJson;

  // The call's path, such as "/api/guild/info".
  virtual std::string Url() const = 0;
  virtual ProtocolType Type() const { return ProtocolType::Normal; }
  // Turns the response into records for the data store.
  virtual void OnSuccess() = 0;
  virtual void OnError() {}

  // IProtocol
  ProtocolState State() const override { return _state; }
  bool IsDone() const override { return _state > ProtocolState::Requesting; }
  bool IsSuccess() const override { return _state == ProtocolState::Responsed; }
  bool IsCompleted() const override { return _isCompleted; }
  Zov::Scene::Ui::LockType LockType() const override { return _lockType; }
  std::string ResponseMessage() const override { return _responseMessage; }
  int32_t RetryCount() const override { return _retryCount; }
  void SetLockType(Zov::Scene::Ui::LockType lockType) override { _lockType = lockType; }
  bool PrepareSend() override;
  void ObservableRequest(int timeoutSeconds, std::function<void()> finished) override;
  void CancelRequest() override;
  void Process() override;
  void Retry() override;

  // The address: the game-server or gateway address followed by Url.
  std::string GetFullUrl() const;

  // Sets the state and its text; a change into a failure is logged.
  void SetState(ProtocolState state, const std::string& error);

 protected:
  ProtocolCore() = default;
  ~ProtocolCore() override;

  // Stores the callbacks (each may be null), then builds the request.
  bool PrepareSendWith(CoreCallback onComplete, CoreCallback onSuccess, CoreCallback onFail);
  // Reads the answer's body into the response record; false when it is none.
  virtual bool ReadResponse(std::string_view body) = 0;

  // A name that replaces the class's own; nothing sets it.
  std::string _name;

 private:
  void Judge(const Engine::Net::HttpResponse& response);

  ProtocolState _state = ProtocolState::Create;
  bool _isCompleted = false;
  std::string _responseMessage;
  int32_t _retryCount = 0;
  Zov::Scene::Ui::LockType _lockType = Zov::Scene::Ui::LockType::Delayed;
  CoreCallback _onComplete;
  CoreCallback _onSuccess;
  CoreCallback _onFail;
  WebForm _form;
  Engine::Net::HttpRequestId _requestId = 0;
};

// C++ allows no class template and namespace of one name side by side; the
// namespace Zov::Net::Web::Protocol holds the call catalogue, so the base is
// Protocol_. A thin typed shell over ProtocolCore: the request and response
// records, the class's name and the typed callbacks.
template <typename TProtocol, typename TRequest, typename TResponse>
class Protocol_ : public ProtocolCore {
  static_assert(std::is_base_of_v<IRequest, TRequest>, "TRequest must be a request record");
  static_assert(std::is_base_of_v<ResponseBase, TResponse>, "TResponse must derive from ResponseBase");

 public:
  using OnComplete = std::function<void(TProtocol&)>;
  using Request = TRequest;
  using Response = TResponse;

  Protocol_() = default;

  // The request record, filled by the call's constructor.
  TRequest Send;
  // The parsed response; null until the first parsed answer.
  std::shared_ptr<TResponse> Receive;

  std::string Name() const override {
    if (!_name.empty()) return _name;
    static const std::string name = detail::ShortTypeName(typeid(TProtocol));
    return name;
  }
  IRequest* SendBase() override { return &Send; }
  ResponseBase* ReceiveBase() override { return Receive.get(); }
  Web::ResponseCode ResponseCode() const override {
    return Receive ? static_cast<Web::ResponseCode>(Receive->status) : Web::ResponseCode::Success;
  }

  using ProtocolCore::PrepareSend;
  // Stores the callbacks, then builds the request.
  bool PrepareSend(OnComplete onComplete, OnComplete onSuccess, OnComplete onFail) {
    return PrepareSendWith(Typed(std::move(onComplete)), Typed(std::move(onSuccess)), Typed(std::move(onFail)));
  }

 protected:
  bool ReadResponse(std::string_view body) override {
    Receive = BuildResponse<TResponse>(body);
    return Receive != nullptr;
  }

 private:
  static CoreCallback Typed(OnComplete call) {
    if (!call) return nullptr;
    return [call = std::move(call)](IProtocol& self) { call(static_cast<TProtocol&>(self)); };
  }
};

}  // namespace Zov::Net::Web
