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

#include "core/util/logs.h"
#include "core/util/string_format.h"
#include "net/web_envelope.h"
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

// C++ allows no class template and namespace of one name side by side; the
// namespace Zov::Net::Web::Protocol holds the call catalogue, so the base is
// Protocol_.
template <typename TProtocol, typename TRequest, typename TResponse>
class Protocol_ : public IProtocol {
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
  std::string Name() const override {
    if (!_name.empty()) return _name;
    static const std::string name = detail::ShortTypeName(typeid(TProtocol));
    return name;
  }
  ProtocolState State() const override { return _state; }
  bool IsDone() const override { return _state > ProtocolState::Requesting; }
  bool IsSuccess() const override { return _state == ProtocolState::Responsed; }
  bool IsCompleted() const override { return _isCompleted; }
  Zov::Scene::Ui::LockType LockType() const override { return _lockType; }
  IRequest* SendBase() override { return &Send; }
  ResponseBase* ReceiveBase() override { return Receive.get(); }
  Web::ResponseCode ResponseCode() const override {
    return Receive ? static_cast<Web::ResponseCode>(Receive->status) : Web::ResponseCode::Success;
  }
  std::string ResponseMessage() const override { return _responseMessage; }
  int32_t RetryCount() const override { return _retryCount; }
  void SetLockType(Zov::Scene::Ui::LockType lockType) override { _lockType = lockType; }

  // Stores the callbacks, then builds the request.
  bool PrepareSend(OnComplete onComplete, OnComplete onSuccess, OnComplete onFail) {
    _onComplete = std::move(onComplete);
    _onSuccess = std::move(onSuccess);
    _onFail = std::move(onFail);
    return PrepareSend();
  }

  bool PrepareSend() override {
    _isCompleted = false;
    std::optional<WebForm> form = BuildRequest(Send, RequestJson, Name());
    if (form) {
      _form = std::move(*form);
      SetState(ProtocolState::Waiting, "");
      return true;
    }
    SetState(ProtocolState::FailBuildRequest, "");
    return false;
  }

  // The address: the game-server or gateway address followed by Url.
  std::string GetFullUrl() const {
    return (Type() == ProtocolType::Gateway ? Manager::GatewayUrl() : Manager::GameUrl()) + Url();
  }

  void ObservableRequest(int timeoutSeconds, std::function<void()> finished) override {
    SetState(ProtocolState::Requesting, "");
    std::weak_ptr<IProtocol> weak = weak_from_this();
    _requestId = Engine::Net::Http::Send(
        Engine::Net::MakeFormPost(GetFullUrl(), _form, timeoutSeconds),
        [weak, finished = std::move(finished)](const Engine::Net::HttpResponse& response) {
          auto self = std::static_pointer_cast<Protocol_>(weak.lock());
          if (!self) return;
          self->_requestId = 0;
          self->Judge(response);
          if (finished) finished();
        });
  }

  void CancelRequest() override {
    if (_requestId != 0) Engine::Net::Http::Abort(_requestId);
    _requestId = 0;
  }

  void Process() override {
    if (!IsDone()) return;
    Manager::InvokeReceivedProtocol(*this);
    try {
      if (IsSuccess()) {
        OnSuccess();
      } else {
        OnError();
        if (_state == ProtocolState::ResponsedFail) {
          Zov::Utility::Log::Logs::LogErrorFormat("{0}: Error Response - Status: {1}\nMessage:{2}", Name(),
                                                  ResponseCodeToString(ResponseCode()), _responseMessage);
        } else {
          Zov::Utility::Log::Logs::LogErrorFormat("{0}: Protocol Fail - State:{1}\nError:{2}", Name(),
                                                  ProtocolStateName(_state), _responseMessage);
        }
      }
    } catch (...) {
      Zov::Utility::Log::Logs::LogErrorFormat("Net.Web.Protocol::Callback Exception IsSuccess:{0} {1}\n{2}",
                                              IsSuccess(), Engine::CurrentExceptionText(), "");
    }
    try {
      TProtocol& self = static_cast<TProtocol&>(*this);
      if (_onComplete) _onComplete(self);
      if (IsSuccess()) {
        if (_onSuccess) _onSuccess(self);
      } else {
        if (_onFail) _onFail(self);
      }
    } catch (...) {
      Zov::Utility::Log::Logs::LogError("Net.Web.Protocol::OnComplete Exception " + Engine::CurrentExceptionText() +
                                        "\n");
    }
    _isCompleted = true;
  }

  void Retry() override {
    ++_retryCount;
    Manager::Send(std::static_pointer_cast<TProtocol>(shared_from_this()), _onComplete, _onSuccess, _onFail,
                  _lockType);
  }

  // Sets the state and its text; a change into a failure is logged.
  void SetState(ProtocolState state, const std::string& error) {
    _state = state;
    _responseMessage = error;
    if (IsDone() && !IsSuccess()) detail::LogStateChange(Name(), state, error);
  }

 protected:
  // A name that replaces the class's own; nothing sets it.
  std::string _name;

 private:
  void Judge(const Engine::Net::HttpResponse& response) {
    detail::Outcome outcome = detail::JudgeTransport(response);
    if (!outcome.parse) {
      SetState(outcome.state, outcome.text);
      return;
    }
    ResponseJson = response.body;
    Receive = BuildResponse<TResponse>(ResponseJson);
    if (!Receive) {
      SetState(ProtocolState::FailParseResponse, "");
    } else if (Receive->status != 0) {
      SetState(ProtocolState::ResponsedFail, Receive->message);
    } else {
      SetState(ProtocolState::Responsed, "");
    }
  }

  ProtocolState _state = ProtocolState::Create;
  bool _isCompleted = false;
  std::string _responseMessage;
  int32_t _retryCount = 0;
  Zov::Scene::Ui::LockType _lockType = Zov::Scene::Ui::LockType::Delayed;
  OnComplete _onComplete;
  OnComplete _onSuccess;
  OnComplete _onFail;
  WebForm _form;
  Engine::Net::HttpRequestId _requestId = 0;
};

}  // namespace Zov::Net::Web
