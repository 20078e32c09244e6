/*
 * Holds the option pages' replaceable platform calls in one shared OptionSeams object, forwards
 * each free function to its member, and lists the members for the seam registry.
 */
#include "ui/options/option_seams.h"

#include "platform/engine/resettable_static.h"
#include "platform/engine/seam.h"

namespace Zov::Scene::Ui::Content::Option {

// Built on the first call, so code running during static initialisation can use it whatever the
// order of the source files.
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

namespace {

void ListOptionSeams(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = OptionSeamsOf();
  ZOV_SEAM_MEMBER(visitor, seams, OpenContact);
  ZOV_SEAM_MEMBER(visitor, seams, GetAccessTermsURL);
  ZOV_SEAM_MEMBER(visitor, seams, GetIndividualInfomationAgreementURL);
  ZOV_SEAM_MEMBER(visitor, seams, RegisterPush);
}
// Registered during static initialisation. A member added to OptionSeams also needs its line in
// ListOptionSeams.
const Engine::SeamGroup kOptionSeamsGroup("Zov::Scene::Ui::Content::Option::OptionSeamsOf()", &ListOptionSeams,
                                          sizeof(OptionSeams), sizeof(std::function<void()>));

}  // namespace

}  // namespace Zov::Scene::Ui::Content::Option
