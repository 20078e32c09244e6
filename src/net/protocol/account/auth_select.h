#pragma once
// The account selection: the session's first call to the game server, which
// replaces the gateway's access token with the session's and hands back the
// whole state of the account.
#include "data/records/account_records.h"
#include "data/records/commander_records.h"
#include "data/records/fleet_records.h"
#include "data/records/mission_records.h"
#include "data/records/skin_records.h"
#include "data/records/task_records.h"
#include "net/protocol/web_call.h"
#include "net/web_iprotocol.h"

namespace Zov::Net::Web::Protocol {

// The request and response of the account snapshot calls.
namespace wire::AuthBase {
using namespace ::Zov::Data::Source::Packet;
struct Request : RequestBase {
  ZOV_RECORD_DECLARE(Request, RequestBase, "Zov.Net.Web.Protocol.AuthBase+Request")
  ZOV_FIELDS(
    (Str, device_id)
    (Str, client_version))
};
struct Response : ResponseBase {
  ZOV_RECORD_DECLARE(Response, ResponseBase, "Zov.Net.Web.Protocol.AuthBase+Response")
  ZOV_FIELDS(
    (std::string, access_token)
    (Ptr<Account>, account, std::make_shared<Account>())
    (std::string, help_url)
    (Ptr<Station>, station)
    (Ptr<Inventory>, inventory, std::make_shared<Inventory>())
    (List<Ship>, ships)
    (List<hero>, heroes)
    (List<int32_t>, tech_researches)
    (Ptr<FirstKillInfo>, last_first_kill_info)
    (Ptr<MissionDatas>, mission, std::make_shared<MissionDatas>())
    (Ptr<AchievementDatas>, achievement, std::make_shared<AchievementDatas>())
    (Ptr<AccountExtraInfo>, personal_info)
    (Dict<int32_t>, item_exchange_info)
    (List<PacketSkinInformation>, activate_skin_list)
    (List<int32_t>, ui_open_list))
};
}  // namespace wire::AuthBase

// The snapshot handler shared by the account snapshot calls.
template <typename TProtocol, typename TRequest, typename TResponse>
class AuthBase : public WebCall<TProtocol, TRequest, TResponse, ProtocolType::Normal> {
 public:
  void OnSuccess() override;
};

namespace wire::AuthSelect {
struct Request : wire::AuthBase::Request {
  ZOV_RECORD_DECLARE(Request, wire::AuthBase::Request, "Zov.Net.Web.Protocol.AuthSelect+Request")
  ZOV_FIELDS(
    (Str, uuid))
};
struct Response : wire::AuthBase::Response {
  ZOV_RECORD_DECLARE(Response, wire::AuthBase::Response, "Zov.Net.Web.Protocol.AuthSelect+Response")
};
}  // namespace wire::AuthSelect

class AuthSelect : public AuthBase<AuthSelect, wire::AuthSelect::Request, wire::AuthSelect::Response> {
 public:
  static constexpr const char* kPath = "/api/user/auth_select";
  // Fills the device id, the client's version and the stored device UUID.
  AuthSelect();
  std::string Url() const override { return kPath; }
};

// Installs the session's clock offset and access token from a snapshot answer.
void ApplySessionStart(int64_t serverTime, const std::string& accessToken);

// Arranges the station's modules, then posts the whole snapshot in one
// update. False (nothing posted, one error line) when the answer cannot be
// applied: no station, or its task list sent as null.
bool PostAccountSnapshot(const wire::AuthBase::Response& r, const std::string& responseJson,
                         const std::string& callName);

// A snapshot that cannot be applied turns the call into a failure, although
// the server answered with success: a caller that saw success (the sector
// login) would go on with a half-loaded account, no station and no tasks.
template <typename TProtocol, typename TRequest, typename TResponse>
void AuthBase<TProtocol, TRequest, TResponse>::OnSuccess() {
  const TResponse& r = *this->Receive;
  ApplySessionStart(r.server_time, r.access_token);
  if (!PostAccountSnapshot(r, this->ResponseJson, this->Name())) {
    this->SetState(ProtocolState::FailParseResponse, "the account snapshot cannot be applied");
  }
}

}  // namespace Zov::Net::Web::Protocol
