/*
 * Links the option and nuclear screens' frame classes and fills the seams through which those
 * screens reach the platform and the nuclear store. The platform is looked up on each call, not
 * held, so the seams can be installed before it exists. Queries then answer with an empty text, an
 * empty list or false. Account results pass through one shared adapter that turns the platform's
 * error object into plain text.
 */
#include "startup/session/option_screen_services.h"

#include <string>
#include <utility>
#include <vector>

#include "core/util/debug/debug.h"
#include "platform/engine/seam.h"
#include "startup/platform/platform.h"
#include "startup/platform/platform_interface.h"
#include "screens/options/option_seams.h"
#include "screens/nuclear/catalyst/catalyst_frame_types.h"
#include "screens/options/options_frame_types.h"
#include "screens/nuclear/nuclear_frame_types.h"
#include "screens/nuclear/catalyst/nuclear_store_seams.h"
#include "screens/nuclear/popup/ui_popup_nuclear_resource_store.h"
#include "screens/nuclear/store/ui_nuclear_resource_store.h"
#include "ui/framework/ui_facade.h"

namespace Zov::Startup {

void InstallOptionScreenServices() {
  namespace O = Scene::Ui::Content::Option;
  // These frame classes are linked here and not with the field, mail, progress, event and guild
  // ones in InstallClientServices.
  O::LinkOptionsFrameTypes();
  Scene::Ui::Content::Module::Nuclear::LinkNuclearFrameTypes();
  Scene::Ui::Content::Module::Nuclear::LinkNuclearCatalystFrameTypes();
  // The catalyst screens ask the nuclear store's screens for the moon-stone
  // question and the resource store.
  namespace N = Scene::Ui::Content::Module::Nuclear;
  auto& store = N::NuclearStoreSeamsOf();
  Engine::KeepOrInstall(store.OpenNuclearBuy, [](const std::string& title, const std::string& message, int64_t price,
                                                 Scene::Ui::ResultCallback onResult) {
    // The popup takes over the callback only once it has opened; if it does not open, onResult is
    // not called.
    if (auto popup = Zov::UI_::OpenPopUp<N::PopUp::UiPopupNuclearBuy>()) {
      popup->SetContents(title, message, price, std::move(onResult));
    }
  });
  Engine::KeepOrInstall(store.OpenResourceStore, [](Zov::Data::EResourceType resource) {
    N::ResourceStore::UiNuclearResourceStore::Open(resource);
  });
  auto& seams = O::OptionSeamsOf();
  // Without a platform (before its initialisation) there is nothing to open
  // and no address to give.
  Engine::KeepOrInstall(seams.OpenContact, [] {
    if (auto platform = Zov::Platform::Platform::CurrnetPlatform()) platform->OpenContact();
  });
  Engine::KeepOrInstall(seams.GetAccessTermsURL, [] {
    auto platform = Zov::Platform::Platform::CurrnetPlatform();
    return platform ? platform->GetAccessTermsURL() : std::string();
  });
  Engine::KeepOrInstall(seams.GetIndividualInfomationAgreementURL, [] {
    auto platform = Zov::Platform::Platform::CurrnetPlatform();
    return platform ? platform->GetIndividualInfomationAgreementURL() : std::string();
  });
  // The three flags come from the caller, while the session start's own registration reads them
  // from the option records. Without a platform this one returns without a log line.
  Engine::KeepOrInstall(seams.RegisterPush, [](bool pushEnabled, bool adAgreement, bool adAgreementNight) {
    auto platform = Zov::Platform::Platform::CurrnetPlatform();
    if (!platform) return;
    // Nobody waits for the answer: a refusal only reaches the developer log.
    platform->RegisterPush(pushEnabled, adAgreement, adAgreementNight,
                           [](bool success, const Zov::Platform::Error::ErrorCodePtr& error) {
                             if (success) return;
                             Debug::LogError("RegisterPush failed: " +
                                             (error ? error->ErrorMessage : std::string("no error")));
                           });
  });
  // Null stands both for no platform and for a platform without login information, so the users
  // below need a single check. They capture this helper by copy because they outlive this
  // function.
  const auto authInfo = [] {
    auto platform = Zov::Platform::Platform::CurrnetPlatform();
    return platform ? platform->GetAuthInfo() : nullptr;
  };
  Engine::KeepOrInstall(seams.IsPlatformLoggedIn, [] {
    auto platform = Zov::Platform::Platform::CurrnetPlatform();
    // The order matters: the login state is asked only of a platform that exists and is
    // initialised.
    return platform && platform->IsInitialize() && platform->IsLogin();
  });
  Engine::KeepOrInstall(seams.GetProviderList, [authInfo] {
    auto info = authInfo();
    return info ? info->GetProviderList() : std::vector<std::string>{};
  });
  Engine::KeepOrInstall(seams.HasProvider, [authInfo](const std::string& provider) {
    auto info = authInfo();
    return info && info->HasProvider(provider);
  });
  // Adapts a screen's callback to the platform's form. A failure with an error object arrives as
  // false and its message; a result without one arrives with an empty text. The callback itself
  // may be empty, and the result is then dropped.
  const auto bindResult = [](std::function<void(bool, const std::string&)> onResult) {
    return [onResult = std::move(onResult)](bool success, const Zov::Platform::Error::ErrorCodePtr& error) {
      if (onResult) onResult(success, error ? error->ErrorMessage : std::string());
    };
  };
  // Binding and unbinding go to the Platform class itself rather than to the looked-up platform,
  // and their outcome comes back only through the wrapped callback.
  Engine::KeepOrInstall(seams.AuthBind, [bindResult](const std::string& provider,
                                                     std::function<void(bool, const std::string&)> onResult) {
    Zov::Platform::Platform::AuthBind(provider, bindResult(std::move(onResult)));
  });
  Engine::KeepOrInstall(seams.AuthUnbind, [bindResult](const std::string& provider,
                                                       std::function<void(bool, const std::string&)> onResult) {
    Zov::Platform::Platform::AuthUnbind(provider, bindResult(std::move(onResult)));
  });
  // Login, creation and withdrawal take no callback, so the option screens learn nothing of their
  // outcome through these seams.
  Engine::KeepOrInstall(seams.AuthLogin, [](const std::string& provider) { Zov::Platform::Platform::AuthLogin(provider); });
  Engine::KeepOrInstall(seams.RequestCreate, [] { Zov::Platform::Platform::RequestCreate(); });
  Engine::KeepOrInstall(seams.RequestWithdrawal, [] { Zov::Platform::Platform::RequestWithdrawal(); });
}

}  // namespace Zov::Startup
