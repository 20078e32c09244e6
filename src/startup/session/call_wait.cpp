/*
 * Decides, each time a waiter polls, whether a web call is over, so that a call that never went
 * out cannot hold the waiter forever.
 */
#include "startup/session/call_wait.h"

#include "net/web_iprotocol.h"

namespace Zov::Startup {

bool CallEnded(const Net::Web::IProtocol& call, const std::function<void(const std::string&)>& onError) {
  if (call.IsCompleted() || call.State() == Net::Web::ProtocolState::Create) return true;
  if (call.State() != Net::Web::ProtocolState::FailBuildRequest) return false;
  if (onError) onError(call.Name() + " " + Net::Web::ProtocolStateName(Net::Web::ProtocolState::FailBuildRequest));
  return true;
}

}  // namespace Zov::Startup
