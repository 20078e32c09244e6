/*
 * Ties the session to the three protocol events of the web request manager. A call that asks for a
 * lock raises the input lock before it starts and lowers it on completion; an answered call feeds
 * the game clock and then the data store; a failed one is passed to ResponseProcess. The
 * subscription tokens are kept together so that all three hooks can be taken back at once.
 */
#include "net/auth_manager.h"

#include <cstdint>

#include "net/error_reactions.h"
#include "net/net_seams.h"
#include "core/ui/ui_seam.h"
#include "net/web_manager.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/seam.h"

namespace Zov::Net::Auth {
namespace {

using Web::Manager;
using Web::ProtocolEvent;
using Web::ProtocolState;
using Zov::Scene::Ui::LockType;

struct Tokens {
  ProtocolEvent::Token pre = 0;
  ProtocolEvent::Token received = 0;
  ProtocolEvent::Token complete = 0;
};

Tokens& Installed() {
  // The manager's own reset drops its handlers; forget the tokens with it.
  static Engine::ResettableStatic<Tokens> tokens("Zov.Net.Auth.AuthManager.Events");
  return *tokens;
}

constexpr int64_t kTicksPerSecond = 10'000'000;

}  // namespace

void AuthManager::InitializeNetEvents() {
  // Removing the old handlers first makes a repeated call replace them; otherwise each event would
  // run its handler twice.
  ClearNetEvents();
  Tokens& t = Installed();
  t.pre = Manager::OnPreProtocol().Add(&AuthManager::OnPreProtocol);
  t.received = Manager::OnReceivedProtocol().Add(&AuthManager::OnReceivedProtocol);
  t.complete = Manager::OnCompleteProtocol().Add(&AuthManager::OnCompleteProtocol);
}

void AuthManager::ClearNetEvents() {
  Tokens& t = Installed();
  // A token of 0 means not subscribed, so clearing twice does nothing.
  if (t.pre) Manager::OnPreProtocol().Remove(t.pre);
  if (t.received) Manager::OnReceivedProtocol().Remove(t.received);
  if (t.complete) Manager::OnCompleteProtocol().Remove(t.complete);
  t = Tokens{};
}

void AuthManager::OnPreProtocol(Web::IProtocol& call) {
  if (call.LockType() != LockType::None) Zov::Scene::Ui::Helper::ActivateLock(call.LockType());
}

void AuthManager::OnReceivedProtocol(Web::IProtocol& call) {
  if (call.State() != ProtocolState::Responsed) return;
  Web::ResponseBase* response = call.ReceiveBase();
  if (!response) return;
  // A time too large for ticks is no time the server can mean; it is ignored.
  if (response->server_time > 0 && response->server_time <= INT64_MAX / kTicksPerSecond) {
    ZOV_CALL_SEAM(Seams().TimerSync, response->server_time * kTicksPerSecond);
  }
  // Runs even when the time was ignored.
  ZOV_CALL_SEAM(Seams().UpdateSourceData, NetSeams::Records{response->extra});
}

void AuthManager::OnCompleteProtocol(Web::IProtocol& call) {
  // The same test as in OnPreProtocol keeps lock and unlock paired; it comes before the success
  // check because failed calls hold a lock too.
  if (call.LockType() != LockType::None) Zov::Scene::Ui::Helper::DeactivateLock();
  if (call.IsSuccess()) return;
  Web::ResponseProcess::ShowErrorMessageOf(call);
}

}  // namespace Zov::Net::Auth
