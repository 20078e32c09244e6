#pragma once
// What the option pages ask of the platform services, which live above the
// screens: the customer contact, the legal addresses, the push registration
// and the account's sign-in links. Installed by the start-up wiring.
#include <functional>
#include <string>
#include <vector>

namespace Zov::Scene::Ui::Content::Option {

struct OptionSeams {
  // Opens the platform's customer contact.
  std::function<void()> OpenContact;
  // The platform's terms address and personal-information agreement address.
  std::function<std::string()> GetAccessTermsURL;
  std::function<std::string()> GetIndividualInfomationAgreementURL;
  // Tells the platform's push service the agreements; a failure is only logged.
  std::function<void(bool pushEnabled, bool adAgreement, bool adAgreementNight)> RegisterPush;
  // Whether the platform is initialised and logged in.
  std::function<bool()> IsPlatformLoggedIn;
  // The providers the account is linked to ("device" for the guest login).
  std::function<std::vector<std::string>()> GetProviderList;
  std::function<bool(const std::string& provider)> HasProvider;
  // Links or unlinks a provider; the result comes with the platform's error
  // message on failure. Nothing (and no result) while another flow runs.
  std::function<void(const std::string& provider, std::function<void(bool result, const std::string& errorMessage)>)>
      AuthBind;
  std::function<void(const std::string& provider, std::function<void(bool result, const std::string& errorMessage)>)>
      AuthUnbind;
  // Logs in with that provider, the current login logged out first.
  std::function<void(const std::string& provider)> AuthLogin;
  // Starts a fresh account, or asks to delete this one, after asking the player.
  std::function<void()> RequestCreate;
  std::function<void()> RequestWithdrawal;
};

OptionSeams& OptionSeamsOf();

// The calls through the seams above (an unset seam is logged by name).
void OpenContact();
std::string GetAccessTermsURL();
std::string GetIndividualInfomationAgreementURL();
void RegisterPush(bool pushEnabled, bool adAgreement, bool adAgreementNight);
bool IsPlatformLoggedIn();
std::vector<std::string> GetProviderList();
bool HasProvider(const std::string& provider);
void AuthBind(const std::string& provider, std::function<void(bool result, const std::string& errorMessage)> onResult);
void AuthUnbind(const std::string& provider, std::function<void(bool result, const std::string& errorMessage)> onResult);
void AuthLogin(const std::string& provider);
void RequestCreate();
void RequestWithdrawal();

}  // namespace Zov::Scene::Ui::Content::Option
