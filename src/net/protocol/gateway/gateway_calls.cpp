#include "net/protocol/gateway/gateway_calls.h"

#include "net/protocol/call_registry.h"
#include "net/web_manager.h"
#include "platform/engine/seam.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_CALLS(RegisterGatewayCalls,
              GatewayServerStatus,
              GatewayUUIDGet,
              GatewayAuthenticate,
              GatewayAuthenticateSdk,
              GatewayMetaCDN,
              GatewayServerList,
              GatewayAuthBindSdkCheck,
              GatewayAuthBindUpdate,
              GatewayAuthBind,
              GatewayAuthBindCheck,
              GatewayAuthBindReplace,
              GatewayAuthUnbind,
              GatewayAccountUpdate,
              GatewayAccountRemove)

void EnsurePresetAccessToken() {
  if (Manager::AccessToken().empty()) Manager::SetAccessToken(kPresetAccessToken);
}

namespace {

// Both authentication answers: a maintenance answer changes nothing; otherwise
// the account takes the user id, the manager the token, and the data store the
// sector's addresses and the banners in one update. An answer without the
// sector's addresses changes nothing either: a token without a game address
// would leave a session that can send nothing.
template <typename TCall>
void ApplyAuthentication(TCall& call) {
  const auto& r = *call.Receive;
  if (r.maintenance) return;
  if (!r.server_url) {
    // Checked before the user id and the token are installed: a token without
    // a game address would only make the session look signed in.
    LogMissingField(call.Name(), "server_url");
    return;
  }
  ZOV_CALL_SEAM(Zov::Net::Seams().SetAccountUserId, r.user_id);
  Manager::SetAccessToken(r.access_token);
  Post({New<Packet::GatewayAuthenticate>(*r.server_url), r.banner_info});
}

}  // namespace

void GatewayAuthenticate::OnSuccess() { ApplyAuthentication(*this); }
void GatewayAuthenticateSdk::OnSuccess() { ApplyAuthentication(*this); }

}  // namespace Zov::Net::Web::Protocol
