/*
 * Runs the account flows (login, binding, unbinding, withdrawal and account creation) on the one
 * platform implementation held in FacadeState. Each public method checks that state and starts an
 * asynchronous call, and the handlers in the unnamed namespace finish the flow, store the provider
 * and report to the player. One of the Initialize methods must come first: until then the flows
 * return without doing anything. The login lock keeps logins and binds from overlapping.
 */
#include "startup/platform/platform.h"

#include "core/util/debug/debug.h"
#include "data/store/settings/system_data.h"
#include "data/tables/to_localize.h"
#include "net/net_seams.h"
#include "net/protocol/commander/commander_account_calls.h"
#include "net/protocol/gateway/gateway_calls.h"
#include "core/ui/ui_seam.h"
#include "net/web_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/seam.h"
#include "startup/platform/default_platform.h"
#include "startup/platform/sdk_platform.h"

namespace Zov::Platform {

namespace {
using Interface::IPlatformAuthInfoPtr;
using Error::ErrorCodePtr;

// `_loginLock` is held from the start of a login or bind until its handler runs. `_onBindResult`
// serves both binding and unbinding, and each accepted request replaces it.
struct FacadeState {
  Interface::IPlatformInterfacePtr _platform;
  bool _loginLock = false;
  Platform::BindResult _onBindResult;
};

FacadeState& S() {
  static Engine::ResettableStatic<FacadeState> state("Zov.Platform.Platform");
  return *state;
}

// An absent error gives an empty message.
std::string MessageOf(const ErrorCodePtr& error) { return error ? error->ErrorMessage : std::string(); }

// The string-table text of an id, in the player's language.
std::string Text(int id) { return Zov::Extension::ToLocalize(id); }

// Logs out first when a login is held, then runs `login`; a failed logout
// ends the flow with its message.
void LoginAfterLogout(const std::function<void()>& login) {
  auto platform = S()._platform;
  if (!platform->IsLogin()) {
    login();
    return;
  }
  platform->Logout([login](bool success, const ErrorCodePtr& error) {
    if (success) {
      login();
      return;
    }
    Zov::UI::OpenMessageBoxOk(MessageOf(error));
    // The login's own handler, which normally releases the lock, will not run on this path.
    S()._loginLock = false;
  });
}

// The outcome of the tutorial's fallback guest login is not acted on here.
void OnLoginGuest(bool, const ErrorCodePtr&, const IPlatformAuthInfoPtr&) {}

void OnAuthLogin(bool success, const std::string& provider, const ErrorCodePtr& error, const IPlatformAuthInfoPtr& info) {
  // Released before either branch, so whatever follows may start another flow.
  S()._loginLock = false;
  if (success) {
    // Stored before AuthCheck runs, so the check already finds this provider as the last one used.
    Default::DefaultPlatform::SetLastLoginPlatform(provider);
    S()._platform->AuthCheck(provider, info);
    return;
  }
  // Back at patch and login, the stored provider is tried again.
  Data::SystemData::SetLastLoginPlatformSpecified(true);
  Zov::UI::OpenMessageBoxOk(MessageOf(error),
                            [](Zov::Scene::Ui::Result) { ZOV_CALL_SEAM(Zov::Net::Seams().GoToPatchAndAuth); });
}

// Unlike OnAuthLogin, a failure shows no message: the player goes on as a guest. The same guest
// login is handed to AuthTutorialCheck as its callback.
void OnAuthTutorialLogin(bool success, const std::string& provider, const ErrorCodePtr&, const IPlatformAuthInfoPtr& info) {
  S()._loginLock = false;
  auto platform = S()._platform;
  if (!success) {
    platform->LoginWithGuest(&OnLoginGuest);
    return;
  }
  Default::DefaultPlatform::SetLastLoginPlatform(provider);
  platform->AuthTutorialCheck(provider, info, [platform] { platform->LoginWithGuest(&OnLoginGuest); });
}

void OnAuthBind(const std::string& provider, bool success, const ErrorCodePtr& error) {
  S()._loginLock = false;
  if (success) {
    // The completion is empty, so the toast and the stored provider below do not depend on the
    // gateway's answer.
    auto call = std::make_shared<Zov::Net::Web::Protocol::GatewayAuthBindUpdate>(provider);
    Zov::Net::Web::Manager::Send(call, Zov::Net::Web::Protocol::GatewayAuthBindUpdate::OnComplete{});
    Zov::UI::ShowToastMessage(Text(100518));
    Default::DefaultPlatform::SetLastLoginPlatform(provider);
  }
  // A copy: the callback may start the next flow.
  const Platform::BindResult result = S()._onBindResult;
  if (result) result(success, error);
}

void OnAuthRemoveBind(const std::string& provider, bool success, const ErrorCodePtr& error) {
  auto platform = S()._platform;
  if (success) {
    // When the provider just removed was the last one used, the first remaining takes its place:
    // with "a" removed and "b" left, "b" is stored; with none left, empty text is.
    if (provider == platform->GetLastLoggedInProvider()) {
      const auto remaining = platform->GetAuthInfo()->GetProviderList();
      Default::DefaultPlatform::SetLastLoginPlatform(remaining.empty() ? std::string() : remaining.front());
    }
    Zov::UI::ShowToastMessage(Text(103606));
  }
  const Platform::BindResult result = S()._onBindResult;
  if (result) result(success, error);
}

void Hold(Interface::IPlatformInterfacePtr platform) {
  // The first platform stays. A later InitializeSdk or InitializeDefault drops the object it made
  // and calls Initialize on the held one again.
  if (!S()._platform) S()._platform = std::move(platform);
}
}  // namespace

Interface::IPlatformInterfacePtr Platform::CurrnetPlatform() { return S()._platform; }

void Platform::InitializeSdk(const Interface::Receive& callback) {
  Hold(std::make_shared<Sdk::SdkPlatform>());
  S()._platform->Initialize(callback);
}

void Platform::InitializeDefault(const Interface::Receive& callback) {
  Hold(std::make_shared<Default::DefaultPlatform>());
  S()._platform->Initialize(callback);
}

// True as soon as a platform is held, which is before its Initialize has reported through the
// callback.
bool Platform::IsInitialized() { return S()._platform != nullptr; }

bool Platform::IsLoginLocked() { return S()._loginLock; }


void Platform::AuthLogin(const std::string& provider) {
  // A request made during another login or bind is dropped silently, not queued.
  if (!S()._platform || S()._loginLock) return;
  S()._loginLock = true;
  // The flow's own provider is stored: an implementation may answer without one.
  LoginAfterLogout([provider] {
    S()._platform->Login(provider, [provider](bool ok, const std::string&, const ErrorCodePtr& error,
                                             const IPlatformAuthInfoPtr& info) { OnAuthLogin(ok, provider, error, info); });
  });
}

// Takes the same path as AuthLogin and differs in its handler, which falls back to a guest login.
void Platform::AuthTutorialLogin(const std::string& provider) {
  if (!S()._platform || S()._loginLock) return;
  S()._loginLock = true;
  LoginAfterLogout([provider] {
    S()._platform->Login(provider, [provider](bool ok, const std::string&, const ErrorCodePtr& error,
                                             const IPlatformAuthInfoPtr& info) { OnAuthTutorialLogin(ok, provider, error, info); });
  });
}

void Platform::AuthBind(const std::string& provider, BindResult onResult) {
  if (!S()._platform || S()._loginLock) return;
  S()._loginLock = true;
  // Stored only after the checks above, so a dropped request cannot replace the callback of the
  // bind in progress.
  S()._onBindResult = std::move(onResult);
  // The flow's own provider: an implementation may answer without one.
  S()._platform->AddMapping(provider, [provider](bool ok, const std::string&, const ErrorCodePtr& error,
                                                const IPlatformAuthInfoPtr&) { OnAuthBind(provider, ok, error); });
}

void Platform::AuthUnbind(const std::string& provider, BindResult onResult) {
  if (!S()._platform || S()._loginLock) return;
  S()._onBindResult = std::move(onResult);
  // The last provider of an account is never unbound.
  if (S()._platform->GetAuthInfo()->GetProviderList().size() < 2) {
    // With one provider the list size is 1 and the flow ends here; neither this refusal nor a No
    // below calls `onResult`.
    Zov::UI::OpenMessageBoxOk(Text(103605));
    return;
  }
  Zov::UI::OpenMessageBoxYesNo("", Text(101027), [provider](Zov::Scene::Ui::Result answer) {
    // The answer comes later, so the held platform is checked again before use.
    if (answer != Zov::Scene::Ui::Result::Yes || !S()._platform) return;
    S()._platform->RemoveMapping(provider, [provider](bool ok, const std::string&, const ErrorCodePtr& error,
                                                     const IPlatformAuthInfoPtr&) { OnAuthRemoveBind(provider, ok, error); });
  });
}

// Goes step by step, each depending on the one before: the player confirms, the platform accepts
// the request, the server call succeeds, and closing the last message quits the application.
void Platform::RequestWithdrawal() {
  if (!S()._platform) return;
  Zov::UI::OpenMessageBoxYesNo("", Text(100581), [](Zov::Scene::Ui::Result answer) {
    if (answer != Zov::Scene::Ui::Result::Yes || !S()._platform) return;
    S()._platform->RequestWithdrawal([](bool success, const ErrorCodePtr& error) {
      if (!success) {
        Zov::UI::OpenMessageBoxOk(MessageOf(error));
        return;
      }
      using Withdraw = Zov::Net::Web::Protocol::AccountManageWithdraw;
      // A failed call shows only the web pipeline's own reaction.
      Zov::Net::Web::Manager::Send(std::make_shared<Withdraw>(), Withdraw::OnComplete{}, [](Withdraw&) {
        Zov::UI::OpenMessageBoxOk(Text(101671), Text(106463), [](Zov::Scene::Ui::Result) { Engine::Application::Quit(); },
                                  false, true, Text(103613));
      });
    });
  });
}

void Platform::RequestCreate() {
  auto platform = S()._platform;
  if (!platform) return;
  const auto info = platform->GetAuthInfo();
  // An account with only a guest login is refused: after the logout below, no other provider could
  // lead back to it.
  if (!info || !info->HasOtherLoginInfoWithoutGuest()) {
    Zov::UI::OpenMessageBoxOk(Text(104027));
    return;
  }
  Zov::UI::OpenMessageBoxYesNo("", Text(100594), [](Zov::Scene::Ui::Result answer) {
    if (answer != Zov::Scene::Ui::Result::Yes || !S()._platform) return;
    S()._platform->Logout([](bool success, const ErrorCodePtr& error) {
      if (!success) {
        Zov::UI::OpenMessageBoxOk(MessageOf(error));
        return;
      }
      // Set only once the logout has succeeded, so a failed one leaves the setting untouched.
      Zov::Data::SystemData::SetCreateAccount(true);
      auto held = S()._platform;
      if (!held) return;
      // Neither the guest login's result nor the withdrawal's is examined: whatever they report,
      // the flow goes on to patch and login as long as a platform is still held.
      held->LoginWithGuest([](bool, const ErrorCodePtr&, const IPlatformAuthInfoPtr&) {
        auto current = S()._platform;
        if (!current) return;
        current->Withdraw([](bool, const ErrorCodePtr&) { ZOV_CALL_SEAM(Zov::Net::Seams().GoToPatchAndAuth); });
      });
    });
  });
}

}  // namespace Zov::Platform
