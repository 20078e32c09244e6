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
};

OptionSeams& OptionSeamsOf();

// The calls through the seams above (an unset seam is logged by name).
void OpenContact();
std::string GetAccessTermsURL();
std::string GetIndividualInfomationAgreementURL();
void RegisterPush(bool pushEnabled, bool adAgreement, bool adAgreementNight);

}  // namespace Zov::Scene::Ui::Content::Option
