// The Common category's account part: the account, its extra facts and
// profile, the options, and what the gateway answered (server status, banner,
// authentication, help address).
#include "data/store/categories/common.h"

#include "data/store/account_state.h"
#include "data/store/categories/category_access.h"
#include "data/store/gateway_targets.h"
#include "data/store/managed_data.h"
#include "data/store/settings/option.h"
#include "data/store/signal_targets.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/resettable_static.h"

namespace Zov::Data {

namespace P = Source::Packet;
namespace T = Target;
using detail::SetValueOf;
using detail::ValueOf;

// A shared_ptr with no initializer is constant-initialized to null, before any dynamic
// initialization runs. So InitAccount can test _serverStatus on its very first run.
std::shared_ptr<IManagedData<T::Account>> Manager::Common::_account;
std::shared_ptr<IManagedData<T::OnAccountExtraInfo>> Manager::Common::_accountExtraInfo;
std::shared_ptr<IManagedData<T::ServerStatus>> Manager::Common::_serverStatus;
std::shared_ptr<IManagedData<T::BannerInfo>> Manager::Common::_bannerInfo;
std::shared_ptr<IManagedData<T::GatewayAuthenticate>> Manager::Common::_gatewayAuthenticate;
std::shared_ptr<IManagedData<T::AccountProfile>> Manager::Common::_accountProfile;
std::shared_ptr<IManagedData<T::HelpUrl>> Manager::Common::_helpUrl;
std::shared_ptr<IManagedData<T::Option>> Manager::Common::_option;

// Runs first of the seven parts and again on every reset. The static registration inside is
// constructed on the first run only, so repeated resets don't register the teardown hook again.
void Manager::Common::InitAccount() {
  // A full teardown (tests) forgets the kept server status too.
  static const Engine::ResetRegistration reset("Zov.Data.Manager.Common", [] { _serverStatus.reset(); });

  // The type after the target is the record the container reads. _cashData lists P::Account too
  // and is created later, so it is updated after this one.
  _account = ManagedData<T::Account, P::Account>::Create(std::make_shared<T::Account>());
  _accountExtraInfo = ManagedData<T::OnAccountExtraInfo, P::AccountExtraInfo>::Create(std::make_shared<T::OnAccountExtraInfo>());
  {
    // The server status that the gateway steps fetched survives every reset.
    std::shared_ptr<T::ServerStatus> kept = _serverStatus ? _serverStatus->Value() : nullptr;
    // Only the target is kept, while the container is new. On the first run there is no container,
    // so kept is null and a blank target is made; on a later run holding target X, the new
    // container starts with that same X.
    _serverStatus = ManagedData<T::ServerStatus, P::ServerStatus>::Create(kept ? kept : std::make_shared<T::ServerStatus>());
  }
  _bannerInfo = ManagedData<T::BannerInfo, P::BannerInfo>::Create(std::make_shared<T::BannerInfo>());
  // Unlike the server status, the authentication answer and the banner aren't carried over: a
  // reset leaves both blank.
  _gatewayAuthenticate = ManagedData<T::GatewayAuthenticate, P::GatewayAuthenticate>::Create(std::make_shared<T::GatewayAuthenticate>());
  // No record type is listed, in contrast to the containers above; SetAccountProfile is the way to
  // replace this target.
  _accountProfile = ManagedData<T::AccountProfile>::Create(std::make_shared<T::AccountProfile>());
}

void Manager::Common::InitOptions() {
  _helpUrl = ManagedData<T::HelpUrl, Source::HelpUrl>::Create(std::make_shared<T::HelpUrl>());
  _option = ManagedData<T::Option>::Create(std::make_shared<T::Option>());
}

std::shared_ptr<T::Account> Manager::Common::Account() { return ValueOf(_account); }
void Manager::Common::SetAccount(const std::shared_ptr<T::Account>& value) { SetValueOf(_account, value); }
std::shared_ptr<T::OnAccountExtraInfo> Manager::Common::AccountExtraInfo() { return ValueOf(_accountExtraInfo); }
void Manager::Common::SetAccountExtraInfo(const std::shared_ptr<T::OnAccountExtraInfo>& value) { SetValueOf(_accountExtraInfo, value); }
std::shared_ptr<T::ServerStatus> Manager::Common::ServerStatus() { return ValueOf(_serverStatus); }
void Manager::Common::SetServerStatus(const std::shared_ptr<T::ServerStatus>& value) { SetValueOf(_serverStatus, value); }
std::shared_ptr<T::BannerInfo> Manager::Common::BannerInfo() { return ValueOf(_bannerInfo); }
void Manager::Common::SetBannerInfo(const std::shared_ptr<T::BannerInfo>& value) { SetValueOf(_bannerInfo, value); }
std::shared_ptr<T::GatewayAuthenticate> Manager::Common::GatewayAuthenticate() { return ValueOf(_gatewayAuthenticate); }
void Manager::Common::SetGatewayAuthenticate(const std::shared_ptr<T::GatewayAuthenticate>& value) { SetValueOf(_gatewayAuthenticate, value); }
std::shared_ptr<T::AccountProfile> Manager::Common::AccountProfile() { return ValueOf(_accountProfile); }
void Manager::Common::SetAccountProfile(const std::shared_ptr<T::AccountProfile>& value) { SetValueOf(_accountProfile, value); }
std::shared_ptr<T::Option> Manager::Common::Option() { return ValueOf(_option); }
void Manager::Common::SetOption(const std::shared_ptr<T::Option>& value) { SetValueOf(_option, value); }

// Returns a copy of the text, so the result stays valid when the address is replaced later.
std::string Manager::Common::HelpUrl() {
  const std::shared_ptr<T::HelpUrl> target = ValueOf(_helpUrl);
  // Both tests are needed: a target can exist without a record in Data, and that case gives the
  // empty text just as a missing target does.
  return target && target->Data ? target->Data->help_url : std::string();
}

// Builds a new target and leaves the held one alone, so code that kept the earlier target still
// sees the earlier address.
void Manager::Common::SetHelpUrl(const std::string& url) {
  auto target = std::make_shared<T::HelpUrl>();
  target->Data = std::make_shared<Source::HelpUrl>(url);
  // Has to come last: the callbacks run inside this call, and they must find Data already filled
  // in.
  SetValueOf(_helpUrl, target);
}

}  // namespace Zov::Data
