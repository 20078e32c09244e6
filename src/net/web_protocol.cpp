#include "net/web_protocol.h"

#include "net/web_follow_up.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/x/json_fill_errors.h"
#include "core/x/x_json_parser.h"
#include "data/records/web_envelope.h"
#include "net/web_unanswered.h"
#include "platform/engine/log.h"

namespace Zov::Net::Web::detail {

std::string ShortTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled) ? demangled : type.name();
  std::free(demangled);
  // Drop template arguments, then the namespaces and enclosing classes.
  if (const size_t angle = name.find('<'); angle != std::string::npos) name.resize(angle);
  if (const size_t colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
  return name;
}

void LogStateChange(const std::string& name, ProtocolState state, const std::string& error) {
  if (error.empty()) {
    Zov::Utility::Log::Logs::LogErrorFormat("Protocol::{0} - {1}", name, ProtocolStateName(state));
  } else {
    Zov::Utility::Log::Logs::LogErrorFormat("Protocol::{0} = {1}, error = {2}", name, ProtocolStateName(state), error);
  }
}

Outcome JudgeTransport(const Engine::Net::HttpResponse& response) {
  const std::string text =
      Zov::Text::Format("Code:{0} Text:{1}", static_cast<int64_t>(response.responseCode), response.error);
  if (response.isNetworkError()) return Outcome{ProtocolState::ErrorNetwork, text, false};
  if (response.isHttpError()) return Outcome{ProtocolState::ErrorHttp, text, false};
  return Outcome{ProtocolState::Responsed, "", true};
}

}  // namespace Zov::Net::Web::detail

namespace Zov::Net::Web {

namespace {
UnansweredRecords* g_openUnansweredRecords = nullptr;
}  // namespace

UnansweredRecords::UnansweredRecords(const Zov::X::AbsentRecords& absent)
    : _absent(absent), _outer(g_openUnansweredRecords) {
  g_openUnansweredRecords = this;
}

bool UnansweredRecords::Carries(std::string_view key) {
  const UnansweredRecords* scope = g_openUnansweredRecords;
  if (!scope || !scope->_absent.read) return true;
  const auto& keys = scope->_absent.keys;
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

UnansweredRecords::~UnansweredRecords() { g_openUnansweredRecords = _outer; }

bool UnansweredRecords::Holds(const void* record) {
  for (const UnansweredRecords* scope = g_openUnansweredRecords; scope; scope = scope->_outer) {
    const auto& records = scope->_absent.records;
    if (std::find(records.begin(), records.end(), record) != records.end()) return true;
  }
  return false;
}

ProtocolCore::~ProtocolCore() = default;

bool ProtocolCore::PrepareSendWith(CoreCallback onComplete, CoreCallback onSuccess, CoreCallback onFail) {
  _onComplete = std::move(onComplete);
  _onSuccess = std::move(onSuccess);
  _onFail = std::move(onFail);
  return PrepareSend();
}

bool ProtocolCore::PrepareSend() {
  _isCompleted = false;
  std::optional<WebForm> form = BuildRequest(*SendBase(), RequestJson, Name());
  if (form) {
    _form = std::move(*form);
    SetState(ProtocolState::Waiting, "");
    return true;
  }
  SetState(ProtocolState::FailBuildRequest, "");
  return false;
}

std::string ProtocolCore::GetFullUrl() const {
  return (Type() == ProtocolType::Gateway ? Manager::GatewayUrl() : Manager::GameUrl()) + Url();
}

void ProtocolCore::ObservableRequest(int timeoutSeconds, std::function<void()> finished) {
  SetState(ProtocolState::Requesting, "");
  std::weak_ptr<IProtocol> weak = weak_from_this();
  _requestId = Engine::Net::Http::Send(
      Engine::Net::MakeFormPost(GetFullUrl(), _form, timeoutSeconds),
      [weak, finished = std::move(finished)](const Engine::Net::HttpResponse& response) {
        auto self = std::static_pointer_cast<ProtocolCore>(weak.lock());
        if (!self) return;
        self->_requestId = 0;
        self->Judge(response);
        if (finished) finished();
      });
}

void ProtocolCore::CancelRequest() {
  if (_requestId != 0) Engine::Net::Http::Abort(_requestId);
  _requestId = 0;
}

void ProtocolCore::Process() {
  if (!IsDone()) return;
  // What a follow-up's answer sends next is the data layer's too.
  std::optional<FollowUpScope> followUp;
  if (IsSentAsFollowUp(*this)) followUp.emplace();
  Manager::InvokeReceivedProtocol(*this);
  try {
    // What the call's own handling sends next is the data layer's.
    FollowUpScope ownHandling;
    if (IsSuccess()) {
      const ResponseBase* answer = ReceiveBase();
      std::optional<UnansweredRecords> unanswered;
      if (answer) unanswered.emplace(answer->unanswered);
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
    const bool success = IsSuccess();
    Zov::Utility::Log::Logs::LogErrorFormat("Net.Web.Protocol::Callback Exception IsSuccess:{0} {1}\n{2}",
                                            success, Engine::CurrentExceptionText(), "");
    // A handler that could not apply its answer has not applied it: the
    // callbacks and the error reactions see a failure, not a success.
    if (success) SetState(ProtocolState::FailParseResponse, "the answer could not be applied");
  }
  try {
    if (_onComplete) _onComplete(*this);
    if (IsSuccess()) {
      if (_onSuccess) _onSuccess(*this);
    } else {
      if (_onFail) _onFail(*this);
    }
  } catch (...) {
    Zov::Utility::Log::Logs::LogError("Net.Web.Protocol::OnComplete Exception " + Engine::CurrentExceptionText() +
                                      "\n");
  }
  _isCompleted = true;
}

void ProtocolCore::Retry() {
  ++_retryCount;
  // The same call again, with the callbacks it holds, as a send with them would queue it.
  if (!Manager::IsEnable()) return;
  SetLockType(_lockType);
  Manager::Enqueue(shared_from_this(), PrepareSend());
}

void ProtocolCore::SetState(ProtocolState state, const std::string& error) {
  _state = state;
  _responseMessage = error;
  if (IsDone() && !IsSuccess()) detail::LogStateChange(Name(), state, error);
}

void ProtocolCore::Judge(const Engine::Net::HttpResponse& response) {
  detail::Outcome outcome = detail::JudgeTransport(response);
  if (!outcome.parse) {
    SetState(outcome.state, outcome.text);
    return;
  }
  ResponseJson = response.body;
  const uint64_t fillsEnded = Zov::X::detail::FillsEnded();
  const uint64_t notTaken = Zov::X::detail::ValuesNotTaken();
  if (!ReadResponse(ResponseJson)) {
    SetState(ProtocolState::FailParseResponse, "");
  } else if (ReceiveBase()->status != 0) {
    SetState(ProtocolState::ResponsedFail, ReceiveBase()->message);
  } else if (Zov::X::detail::FillsEnded() != fillsEnded) {
    // A record of the answer stopped filling at an error (the mapper logged
    // which field): its later fields hold their starting values, and posting
    // them would pass those off as the server's.
    SetState(ProtocolState::FailParseResponse, "a record of the answer could not be read whole");
  } else if (Zov::X::detail::ValuesNotTaken() != notTaken) {
    // A field came in a JSON type it does not take (a token as an object, a
    // record as a list): it holds its starting value, which a post would pass
    // off as the server's (no session, no ships).
    SetState(ProtocolState::FailParseResponse, "the answer's " + std::string(Zov::X::detail::NotTakenField()) +
                                                   " came in a type its record does not take");
  } else {
    SetState(ProtocolState::Responsed, "");
  }
}

}  // namespace Zov::Net::Web
