/*
 * Forwards the options screen's contact, terms, push and account calls to one shared table of
 * replaceable functions. Each free function passes its arguments to the member of the same name in
 * OptionSeamsOf(), and the group at the end lists those members for a visitor.
 */
#include "screens/options/option_seams.h"

#include <utility>

#include "platform/engine/resettable_static.h"
#include "platform/engine/seam.h"

namespace Zov::Scene::Ui::Content::Option {

// The static is built on the first call, so code that runs during static initialization can use it
// whatever the order of the source files. The reference gives access to the shared table itself: a
// member replaced through it changes the matching function for all callers.
OptionSeams& OptionSeamsOf() {
  static Engine::ResettableStatic<OptionSeams> seams("Zov.Scene.Ui.Content.Option.OptionSeams");
  return *seams;
}

void OpenContact() { ZOV_CALL_SEAM(OptionSeamsOf().OpenContact); }
std::string GetAccessTermsURL() { return ZOV_CALL_SEAM(OptionSeamsOf().GetAccessTermsURL); }
std::string GetIndividualInfomationAgreementURL() {
  return ZOV_CALL_SEAM(OptionSeamsOf().GetIndividualInfomationAgreementURL);
}
void RegisterPush(bool pushEnabled, bool adAgreement, bool adAgreementNight) {
  ZOV_CALL_SEAM(OptionSeamsOf().RegisterPush, pushEnabled, adAgreement, adAgreementNight);
}

bool IsPlatformLoggedIn() { return ZOV_CALL_SEAM(OptionSeamsOf().IsPlatformLoggedIn); }
std::vector<std::string> GetProviderList() { return ZOV_CALL_SEAM(OptionSeamsOf().GetProviderList); }
bool HasProvider(const std::string& provider) { return ZOV_CALL_SEAM(OptionSeamsOf().HasProvider, provider); }
void AuthBind(const std::string& provider, std::function<void(bool, const std::string&)> onResult) {
  // onResult is taken by value and moved on, which avoids a second copy of the callback and
  // whatever it captured.
  ZOV_CALL_SEAM(OptionSeamsOf().AuthBind, provider, std::move(onResult));
}
void AuthUnbind(const std::string& provider, std::function<void(bool, const std::string&)> onResult) {
  ZOV_CALL_SEAM(OptionSeamsOf().AuthUnbind, provider, std::move(onResult));
}
void AuthLogin(const std::string& provider) { ZOV_CALL_SEAM(OptionSeamsOf().AuthLogin, provider); }
void RequestCreate() { ZOV_CALL_SEAM(OptionSeamsOf().RequestCreate); }
void RequestWithdrawal() { ZOV_CALL_SEAM(OptionSeamsOf().RequestWithdrawal); }

namespace {

// A function added to OptionSeams needs its own entry here too, or visitors will not see it.
void ListOptionSeams(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = OptionSeamsOf();
  ZOV_SEAM_MEMBER(visitor, seams, OpenContact);
  ZOV_SEAM_MEMBER(visitor, seams, GetAccessTermsURL);
  ZOV_SEAM_MEMBER(visitor, seams, GetIndividualInfomationAgreementURL);
  ZOV_SEAM_MEMBER(visitor, seams, RegisterPush);
  ZOV_SEAM_MEMBER(visitor, seams, IsPlatformLoggedIn);
  ZOV_SEAM_MEMBER(visitor, seams, GetProviderList);
  ZOV_SEAM_MEMBER(visitor, seams, HasProvider);
  ZOV_SEAM_MEMBER(visitor, seams, AuthBind);
  ZOV_SEAM_MEMBER(visitor, seams, AuthUnbind);
  ZOV_SEAM_MEMBER(visitor, seams, AuthLogin);
  ZOV_SEAM_MEMBER(visitor, seams, RequestCreate);
  ZOV_SEAM_MEMBER(visitor, seams, RequestWithdrawal);
}
// Hands over the size of the whole table and of a single function object. If the table holds
// nothing but function objects of equal size, dividing the two gives their number: with 32-byte
// objects, 384 / 32 = 12, matching the twelve entries above.
const Engine::SeamGroup kOptionSeamsGroup("Zov::Scene::Ui::Content::Option::OptionSeamsOf()", &ListOptionSeams,
                                          sizeof(OptionSeams), sizeof(std::function<void()>));

}  // namespace

}  // namespace Zov::Scene::Ui::Content::Option
