/*
 * Gives the protocol states their log names and supplies the two routines that poll a call once
 * per frame.
 */
#include "net/web_iprotocol.h"

namespace Zov::Net::Web {

const char* ProtocolStateName(ProtocolState state) {
  switch (state) {
    case ProtocolState::Create: return "Create";
    case ProtocolState::Waiting: return "Waiting";
    case ProtocolState::Requesting: return "Requesting";
    case ProtocolState::Responsed: return "Responsed";
    case ProtocolState::ResponsedFail: return "ResponsedFail";
    case ProtocolState::FailBuildRequest: return "FailBuildRequest";
    case ProtocolState::ErrorHttp: return "ErrorHttp";
    case ProtocolState::ErrorNetwork: return "ErrorNetwork";
    case ProtocolState::Timeout: return "Timeout";
    case ProtocolState::FailParseResponse: return "FailParseResponse";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "Unknown";
}

Engine::Routine IProtocol::WaitForResponse() {
  // This local lives in the routine's frame, so the call survives the waits even if its other
  // owners let go.
  std::shared_ptr<IProtocol> self = shared_from_this();
  while (!self->IsDone()) co_await Engine::WaitForNextFrame{};
}

Engine::Routine IProtocol::WaitForComplete() {
  std::shared_ptr<IProtocol> self = shared_from_this();
  while (!self->IsCompleted()) co_await Engine::WaitForNextFrame{};
}

}  // namespace Zov::Net::Web
