#include "startup/platform/platform.h"

#include "core/util/debug.h"
#include "platform/engine/frame_loop.h"
#include "startup/platform/default_platform.h"

namespace Zov::Platform {

namespace {
using Interface::IPlatformAuthInfoPtr;
using Error::ErrorCodePtr;

struct FacadeState {
  Interface::IPlatformInterfacePtr platform;
  bool loginLock = false;
  Platform::BindResult onBindResult;
  std::function<void(const ErrorCodePtr&)> onLoginFailed;
};

FacadeState& S() {
  static FacadeState state;
  static const bool registered = [] {
    Engine::StaticReset::Register("Zov.Platform.Platform", [] { state = FacadeState{}; });
    return true;
  }();
  (void)registered;
  return state;
}

std::string MessageOf(const ErrorCodePtr& error) { return error ? error->ErrorMessage : std::string(); }

// Logs out first when a login is held, then runs `login`; a failed logout
// ends the flow with its message.
void LoginAfterLogout(const std::function<void()>& login) {
  auto platform = S().platform;
  if (!platform->IsLogin()) {
    login();
    return;
  }
  platform->Logout([login](bool success, const ErrorCodePtr& error) {
    if (success) {
      login();
      return;
    }
    Debug::LogError(MessageOf(error));
    S().loginLock = false;
  });
}

void OnLoginGuest(bool, const ErrorCodePtr&, const IPlatformAuthInfoPtr&) {}

void OnAuthLogin(bool success, const std::string& provider, const ErrorCodePtr& error, const IPlatformAuthInfoPtr& info) {
  S().loginLock = false;
  if (success) {
    Default::DefaultPlatform::SetLastLoginPlatform(provider);
    S().platform->AuthCheck(provider, info);
    return;
  }
  Debug::LogWarning(MessageOf(error));
  if (S().onLoginFailed) S().onLoginFailed(error);
}

void OnAuthTutorialLogin(bool success, const std::string& provider, const ErrorCodePtr&, const IPlatformAuthInfoPtr& info) {
  S().loginLock = false;
  auto platform = S().platform;
  if (!success) {
    platform->LoginWithGuest(&OnLoginGuest);
    return;
  }
  Default::DefaultPlatform::SetLastLoginPlatform(provider);
  platform->AuthTutorialCheck(provider, info, [platform] { platform->LoginWithGuest(&OnLoginGuest); });
}

void OnAuthBind(bool success, const std::string&, const ErrorCodePtr& error, const IPlatformAuthInfoPtr&) {
  S().loginLock = false;
  Platform::BindResult result = std::move(S().onBindResult);
  S().onBindResult = nullptr;
  if (result) result(success, error);
}

void Hold(Interface::IPlatformInterfacePtr platform) {
  if (!S().platform) S().platform = std::move(platform);
}
}  // namespace

Interface::IPlatformInterfacePtr Platform::CurrnetPlatform() { return S().platform; }

void Platform::InitializeSdk(const Interface::Receive& callback) {
  Hold(std::make_shared<Default::DefaultPlatform>());
  S().platform->Initialize(callback);
}

void Platform::InitializeDefault(const Interface::Receive& callback) {
  Hold(std::make_shared<Default::DefaultPlatform>());
  S().platform->Initialize(callback);
}

bool Platform::IsInitialized() { return S().platform != nullptr; }

bool Platform::IsLoginLocked() { return S().loginLock; }

void Platform::SetOnLoginFailed(std::function<void(const ErrorCodePtr&)> onFailed) { S().onLoginFailed = std::move(onFailed); }

void Platform::AuthLogin(const std::string& provider) {
  if (!S().platform || S().loginLock) return;
  S().loginLock = true;
  // The flow's own provider is stored: an implementation may answer without one.
  LoginAfterLogout([provider] {
    S().platform->Login(provider, [provider](bool ok, const std::string&, const ErrorCodePtr& error,
                                             const IPlatformAuthInfoPtr& info) { OnAuthLogin(ok, provider, error, info); });
  });
}

void Platform::AuthTutorialLogin(const std::string& provider) {
  if (!S().platform || S().loginLock) return;
  S().loginLock = true;
  LoginAfterLogout([provider] {
    S().platform->Login(provider, [provider](bool ok, const std::string&, const ErrorCodePtr& error,
                                             const IPlatformAuthInfoPtr& info) { OnAuthTutorialLogin(ok, provider, error, info); });
  });
}

void Platform::AuthBind(const std::string& provider, BindResult onResult) {
  if (!S().platform || S().loginLock) return;
  S().loginLock = true;
  S().onBindResult = std::move(onResult);
  S().platform->AddMapping(provider, &OnAuthBind);
}

void Platform::AuthUnbind(const std::string& provider, BindResult onResult) {
  if (!S().platform || S().loginLock) return;
  S().loginLock = true;
  S().onBindResult = std::move(onResult);
  S().platform->RemoveMapping(provider, &OnAuthBind);
}

}  // namespace Zov::Platform
