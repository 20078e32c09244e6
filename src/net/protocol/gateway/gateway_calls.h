#pragma once
// Calls to the gateway: service status, device UUID, authentication (device
// login and platform login), the table archive's address, the server list and
// the binding of the game account to identity-provider accounts.
#include "data/records/account_records.h"
#include "net/protocol/web_call.h"

namespace Zov::Net::Web::Protocol {

// The access token that gateway calls carry before authentication gave a
// real one (the manager builds no request without a token).
inline constexpr const char* kPresetAccessToken = "preset_marker";
// Sets the placeholder token when the manager holds none.
void EnsurePresetAccessToken();

ZOV_WEB_CALL(GatewayServerStatus, Gateway, "/gateway/status",
             (GatewayRequestBase),
             (ResponseBase, (Ptr<ServerStatus>, game_status)),
             (),
             ZOV_POST(r.game_status))

// The sender stores `uuid` as the device's certification UUID.
ZOV_WEB_CALL(GatewayUUIDGet, Gateway, "/gateway/uuid/get",
             (GatewayRequestBase, (Str, device_id)),
             (ResponseBase, (std::string, uuid)),
             (device_id))

ZOV_WEB_CALL_OPEN(GatewayAuthenticate, Gateway, "/gateway/authenticate",
                  (GatewayRequestBase, (Str, uuid), (Str, provider), (Str, client_version), (Str, auth_id),
                   (Str, auth_token), (Str, device_id), (Str, device_type), (Str, device_model),
                   (Str, device_token), (Str, locale), (Str, language), (Str, platform), (bool, force_flag)),
                  (ResponseBase, (std::string, access_token), (Ptr<Maintenance>, maintenance),
                   (Ptr<ServerURL>, server_url), (Ptr<BannerInfo>, banner_info)),
                  ())
  // The sender builds the whole request.
  explicit GatewayAuthenticate(Request request) { Send = std::move(request); }
  ZOV_CUSTOM
};

ZOV_WEB_CALL_OPEN(GatewayAuthenticateSdk, Gateway, "/gateway/authenticate/sdk",
                  (GatewayRequestBase, (Str, uuid), (Str, client_version), (Str, auth_id), (Str, auth_token),
                   (Str, provider), (Str, device_id), (Str, device_type), (Str, device_model), (Str, device_token),
                   (Str, locale), (Str, language), (Str, platform), (bool, force_flag)),
                  (ResponseBase, (std::string, access_token), (Ptr<ServerURL>, server_url),
                   (Ptr<Maintenance>, maintenance), (Ptr<BannerInfo>, banner_info)),
                  ())
  explicit GatewayAuthenticateSdk(Request request) { Send = std::move(request); }
  ZOV_CUSTOM
};

ZOV_WEB_CALL(GatewayMetaCDN, Gateway, "/gateway/meta/cdn/server",
             (RequestBase),
             (ResponseBase, (std::string, url), (std::string, version), (std::string, sub_version)),
             (),
             ZOV_POST(New<Packet::MetaCDN>(r.url, r.version, r.sub_version)))

// Not sent by the client.
ZOV_WEB_CALL(GatewayServerList, Gateway, "/gateway/server_info",
             (GatewayRequestBase, (Str, user_id), (Str, access_token), (int32_t, server_id)),
             (ResponseBase, (List<GameServer>, servers, StartsEmpty)),
             ())

ZOV_WEB_CALL_OPEN(GatewayAuthBindSdkCheck, Gateway, "/gateway/auth/bind/sdk/check",
                  (RequestBase, (Str, provider), (Str, auth_id), (Str, auth_token)),
                  (ResponseBase, (int32_t, result), (std::string, auth_user_id), (int32_t, server_id),
                   (std::string, sector_name), (int32_t, level)),
                  ())
  GatewayAuthBindSdkCheck(std::string authId, std::string authToken) {
    Send.auth_id = std::move(authId);
    Send.auth_token = std::move(authToken);
    Send.provider = "";
  }
};

ZOV_WEB_CALL(GatewayAuthBindUpdate, Gateway, "/gateway/auth/bind/update",
             (RequestBase, (Str, auth_provider)),
             (ResponseBase, (bool, update)),
             (auth_provider))

// Not sent by the client.
ZOV_WEB_CALL(GatewayAuthBind, Gateway, "/gateway/auth/bind",
             (RequestBase, (Str, provider), (Str, auth_id), (Str, auth_token)),
             (ResponseBase, (int32_t, result)),
             (provider, auth_id, auth_token))

// Not sent by the client.
ZOV_WEB_CALL(GatewayAuthBindCheck, Gateway, "/gateway/auth/bind/check",
             (RequestBase, (Str, provider), (Str, auth_id), (Str, auth_token)),
             (ResponseBase, (int32_t, result), (std::string, auth_user_id), (int32_t, server_id), (int32_t, level)),
             (provider, auth_id, auth_token))

// Not sent by the client.
ZOV_WEB_CALL(GatewayAuthBindReplace, Gateway, "/gateway/auth/bind/replace",
             (RequestBase, (Str, provider), (Str, auth_id), (Str, auth_token)),
             (ResponseBase, (int32_t, result)),
             (provider, auth_id, auth_token))

// Not sent by the client.
ZOV_WEB_CALL(GatewayAuthUnbind, Gateway, "/gateway/auth/unbind",
             (RequestBase, (Str, provider)),
             (ResponseBase, (bool, result)),
             (provider))

// Not sent by the client.
ZOV_WEB_CALL(GatewayAccountUpdate, Gateway, "/gateway/account/update",
             (GatewayRequestBase, (Str, user_id), (Str, access_token), (int32_t, server_id), (Str, account_id),
              (Str, level)),
             (ResponseBase),
             (user_id, access_token, server_id, account_id, level))

// Not sent by the client.
ZOV_WEB_CALL(GatewayAccountRemove, Gateway, "/gateway/account/remove",
             (GatewayRequestBase, (Str, user_id), (int32_t, server_id), (Str, account_id)),
             (ResponseBase),
             (user_id, server_id, account_id))

}  // namespace Zov::Net::Web::Protocol
