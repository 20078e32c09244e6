#include "startup/platform/default_platform.h"

#include <cstdint>
#include <ctime>

#include "core/ui/ui_seam.h"
#include "core/util/debug/debug.h"
#include "data/store/settings/system_data.h"
#include "net/auth_certification.h"
#include "net/protocol/gateway/gateway_calls.h"
#include "net/response_code.h"
#include "net/web_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/device.h"
#include "platform/engine/resettable_static.h"
#include "startup/platform/device_gateway_request.h"
#include "startup/platform/local_date_text.h"

namespace Zov::Platform {

Zov::Net::Web::Protocol::GatewayAuthenticate::Request DeviceGatewayRequest() {
  Zov::Net::Web::Protocol::GatewayAuthenticate::Request request;
  request.uuid = Zov::Net::Auth::AuthCertification::UUID();
  request.provider = "device";
  request.locale = Zov::Data::SystemData::SystemLocale();
  request.language = Zov::Data::SystemData::SystemLanguage();
  request.force_flag = true;
  for (auto* text : {&request.client_version, &request.auth_id, &request.auth_token, &request.device_id,
                     &request.device_type, &request.device_model, &request.device_token, &request.platform}) {
    *text = std::string();
  }
  return request;
}

namespace {
struct TypedState {
  std::string typed;  // the last UUID typed, empty when none
  bool allowed = false;
  bool stored = false;  // the typed UUID became the device UUID
};
TypedState& Typed() {
  static Engine::ResettableStatic<TypedState> state("Zov.Platform.TypedUUID");
  return *state;
}

// The typed UUID becomes the stored device UUID only once it may log in: the
// "typed" mark lives in this process alone, so a UUID stored while refused
// would be the next ordinary start's own.
void StoreTypedIfAllowed() {
  TypedState& s = Typed();
  if (s.typed.empty() || s.stored) return;
  if (!TypedUUID::RefusalOf(true, s.allowed, Debug::isDebugBuild()).empty()) return;
  s.stored = true;
  Zov::Net::Auth::AuthCertification::UUID(s.typed);
}
}  // namespace

void TypedUUID::Apply(const std::string& uuid) {
  TypedState& s = Typed();
  s.typed = uuid;
  s.stored = false;
  StoreTypedIfAllowed();
}

void TypedUUID::Allow() {
  Typed().allowed = true;
  StoreTypedIfAllowed();
}

std::string TypedUUID::RefusalOf(bool typed, bool allowed, bool debugBuild) {
  if (!typed || (allowed && debugBuild)) return {};
  if (!allowed) return "a typed UUID needs the development sequence (--dev)";
  return "a typed UUID is refused by a release build: only a debug build's client (the dev preset's) sends one";
}

std::string TypedUUID::Refusal() {
  const TypedState& s = Typed();
  // A typed UUID not stored is still the one asked for; a stored one counts
  // while it is the device UUID.
  const bool typed = !s.typed.empty() && (!s.stored || Zov::Net::Auth::AuthCertification::UUID() == s.typed);
  return RefusalOf(typed, s.allowed, Debug::isDebugBuild());
}

bool TypedUUID::MayLogin() {
  const std::string refusal = Refusal();
  if (refusal.empty()) return true;
  // The UUID itself is not logged: it is an account's key.
  Debug::LogError("the device login refused a typed UUID: " + refusal);
  return false;
}

}  // namespace Zov::Platform

namespace Zov::Platform::Default {

namespace {
using Error::ErrorCode;
}  // namespace

std::string DefaultAuthInfo::GetUserId() const { return Zov::Net::Auth::AuthCertification::UUID(); }

std::string DefaultPurchaseInfo::GetPurchasePriceStringByCulture(int productKey) const {
  // The currency form of the device's culture here ("$1,200.00"): the key as
  // an amount with thousands grouped and two decimals. Negated in 64 bits, so
  // the least int has its amount too.
  const int64_t key = productKey;
  const std::string digits = std::to_string(key < 0 ? -key : key);
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return (key < 0 ? "-$" : "$") + grouped + ".00";
}

std::string DefaultPurchaseInfo::GetOSType() const {
  switch (Engine::Application::platform()) {
    case Engine::RuntimePlatform::Android:
      return "1";
    case Engine::RuntimePlatform::IPhonePlayer:
      return "2";
    default:
      return "0";
  }
}

DefaultPlatform::DefaultPlatform()
    : _authInfo(std::make_shared<DefaultAuthInfo>()),
      _purchaseInfo(std::make_shared<DefaultPurchaseInfo>()),
      _initialized(true) {}

ErrorCodePtr DefaultPlatform::SuccessCode() {
  return std::make_shared<ErrorCode>("", ErrorCode::ErrorTypeEnum::SUCCESS);
}

void DefaultPlatform::Succeed(const Receive& callback) {
  if (callback) callback(true, SuccessCode());
}

// The one stored last provider, the device settings' own.
void DefaultPlatform::SetLastLoginPlatform(const std::string& provider) { Data::SystemData::SetLastLoginPlatform(provider); }

std::string DefaultPlatform::GetLastLoggedInProvider() const { return Data::SystemData::LastLoginPlatform(); }

void DefaultPlatform::Initialize(const Receive& callback) { Succeed(callback); }

void DefaultPlatform::SendGateway(const Receive& callback) {
  namespace Protocol = Zov::Net::Web::Protocol;
  if (!TypedUUID::MayLogin()) {
    if (callback) callback(false, std::make_shared<ErrorCode>(TypedUUID::Refusal(), ErrorCode::ErrorTypeEnum::UNKNOWN));
    return;
  }
  // The pipeline sends no call without a token.
  Protocol::EnsurePresetAccessToken();
  auto call = std::make_shared<Protocol::GatewayAuthenticate>(DeviceGatewayRequest());
  Zov::Net::Web::Manager::Send(call, Protocol::GatewayAuthenticate::OnComplete([callback](Protocol::GatewayAuthenticate& done) {
    if (!callback) return;
    if (done.Receive && done.Receive->maintenance) {
      const auto& m = *done.Receive->maintenance;
      callback(false, std::make_shared<ErrorCode>("Maintenance\n " + LocalDateText(m.start_time, "%x %X") + " ~ " +
                                                      LocalDateText(m.end_time, "%x %X"),
                                                  ErrorCode::ErrorTypeEnum::UNKNOWN));
      return;
    }
    // An answer without the sector's addresses installed nothing (no token, no
    // game address): the player is not signed in, whatever its status says.
    const bool signedIn = done.IsSuccess() && done.Receive && done.Receive->server_url;
    callback(signedIn,
             std::make_shared<ErrorCode>("gateway response " + Zov::Net::Web::ResponseCodeToString(done.ResponseCode()),
                                         ErrorCode::ErrorTypeEnum::UNKNOWN));
  }));
}

void DefaultPlatform::LoginWithGuest(const ReceiveInfo& callback) {
  _isLogin = true;
  if (callback) callback(true, SuccessCode(), _authInfo);
}

void DefaultPlatform::LoginForLastLoggedInProvider(const ReceiveInfo& callback) { LoginWithGuest(callback); }

void DefaultPlatform::AuthCheck(const std::string&, const IPlatformAuthInfoPtr&) {
  // A developer's message, not a player's text: only a development build has this platform.
  Zov::UI::OpenMessageBoxOk("DefaultPlatform: a provider login cannot go on without the platform services");
}

void DefaultPlatform::AuthTutorialCheck(const std::string& provider, const IPlatformAuthInfoPtr& info,
                                        const std::function<void()>&) {
  AuthCheck(provider, info);
}

void DefaultPlatform::Login(const std::string& provider, const ReceiveProviderInfo& callback) {
  _isLogin = true;
  SetLastLoginPlatform(provider);
  if (callback) callback(true, "", SuccessCode(), _authInfo);
}

void DefaultPlatform::RequestItemListPurchasable(const Receive& callback) { Succeed(callback); }

void DefaultPlatform::RequestItemListOfNotConsumed(int, const std::function<void(bool)>& callback) {
  if (callback) callback(true);
}

void DefaultPlatform::AddMapping(const std::string&, const ReceiveProviderInfo& callback) {
  if (callback) callback(true, "", SuccessCode(), _authInfo);
}

void DefaultPlatform::RemoveMapping(const std::string&, const ReceiveProviderInfo& callback) {
  if (callback) callback(true, "", SuccessCode(), _authInfo);
}

void DefaultPlatform::Logout(const Receive& callback) {
  _isLogin = false;
  Succeed(callback);
}

// There is no push service to register with: the registration succeeds at
// once, so a caller that waits for the answer goes on.
void DefaultPlatform::RegisterPush(bool, bool, bool, const Receive& callback) { Succeed(callback); }

void DefaultPlatform::Withdraw(const Receive& callback) {
  _isLogin = false;
  SetLastLoginPlatform(GUEST());
  Succeed(callback);
}

void DefaultPlatform::BuyProductID(int, int, StoreTypePacket, const Receive& onReciept) {
  if (onReciept) {
    onReciept(false, std::make_shared<ErrorCode>("no store on this platform", ErrorCode::ErrorTypeEnum::PURCHASE_EXTERNAL_LIBRARY_ERROR));
  }
}

void DefaultPlatform::BuyProductEventID(int productKey, int, int id, const Receive& onReciept) {
  BuyProductID(productKey, id, StoreTypePacket::CreditStore, onReciept);
}

void DefaultPlatform::ShowNotice(const std::function<void()>& onClosed) {
  if (onClosed) onClosed();
}

void DefaultPlatform::OpenURL(const std::string& url, const std::string&) { Engine::Application::OpenURL(url); }

void DefaultPlatform::ErrorLog(const std::string& message, const UserFields& userFields) {
  std::string text = message;
  for (const auto& [key, value] : userFields) text += " " + key + "=" + value;
  Debug::LogError(text);
}

}  // namespace Zov::Platform::Default
