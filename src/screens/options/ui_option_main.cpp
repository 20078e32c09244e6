// The options menu and what each of its buttons opens.
#include "screens/options/ui_option_main.h"

#include <string>

#include "data/store/settings/system_data.h"
#include "data/tables/event_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/application.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/table.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/element_button.h"
#include "screens/options/option_seams.h"
#include "screens/options/ui_option_account_info.h"
#include "screens/options/ui_popup_coupon.h"
#include "ui/widgets/icons/ui_icon_reddot.h"

namespace Zov::Scene::Ui::Content::Option {

namespace {

namespace X = Zov::Scene::Ui::Extension;
using Engine::TemplateTypes;
using Zov::Extension::ToLocalize;

// The help-list rows of the three legal and help buttons.
constexpr int32_t kHelpTerms = 50010001;
constexpr int32_t kHelpGuide = 30010001;
constexpr int32_t kHelpPrivacy = 60010001;

// Runs once when this file's statics are initialised; the returned true only gives the constant a
// value. The strings are the names under which the template system knows the fields, so a renamed
// or added member needs its entry here, its declaration in the header and its visit in
// VisitReferences kept in step.
const bool kOptionMainTypes = [] {
  using P = UiOptionMain;
  TemplateTypes::Register<P>(P::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("tableButtons", &P::tableButtons)
      .Field("reddotAcccount", &P::reddotAcccount)
      .Field("buttonAccount", &P::buttonAccount)
      .Field("buttonSystem", &P::buttonSystem)
      .Field("buttonPush", &P::buttonPush)
      .Field("buttonBlock", &P::buttonBlock)
      .Field("buttonLanguage", &P::buttonLanguage)
      .Field("buttonService", &P::buttonService)
      .Field("buttonCommunity", &P::buttonCommunity)
      .Field("buttonTerms", &P::buttonTerms)
      .Field("buttonCoupon", &P::buttonCoupon)
      .Field("buttonHelp", &P::buttonHelp)
      .Field("buttonPrivatePolicy", &P::buttonPrivatePolicy)
      .Field("buttonDebug", &P::buttonDebug)
      .Field("labelAccountButton", &P::labelAccountButton)
      .Field("labelSystemButton", &P::labelSystemButton)
      .Field("labelPushButton", &P::labelPushButton)
      .Field("labelBlockButton", &P::labelBlockButton)
      .Field("labelLanguageButton", &P::labelLanguageButton)
      .Field("labelServiceButton", &P::labelServiceButton)
      .Field("labelCommunityButton", &P::labelCommunityButton)
      .Field("labelTermButton", &P::labelTermButton)
      .Field("labelCouponButton", &P::labelCouponButton)
      .Field("labelHelpButton", &P::labelHelpButton)
      .Field("labelPrivatePolicyButton", &P::labelPrivatePolicyButton)
      .Field("labelDebugButton", &P::labelDebugButton);
  return true;
}();

// Switches the whole scene object, not just the button component, so a hidden button takes its
// label and picture along if they sit below it. A button that the template leaves unset is
// skipped.
void OptionMainShow(const Engine::Ref<DevKit_::Button_::ElementButton>& button, bool shown) {
  if (button) button->sceneObject()->SetActive(shown);
}

// The option pages are opened by their class names: the main page does not
// need their code, only the facade's registry of pages.
Engine::Ref<Vantel::Framework::UI::UiFrame> OpenOptionPage(const char* className, int32_t title) {
  // The compiler cannot check these names: one that the registry does not know gives an empty
  // reference, and the tap then does nothing. The title is localized at the tap, not when the
  // handler is set, so it follows the language in use at that moment.
  auto type = UI_::FrameClassByName(className);
  if (!type) return {};
  return UI_::OpenContent(*type, UI_::ContentDataOf(ToLocalize(title)));
}

}  // namespace

// The handlers capture nothing, so none of them holds on to this page, and what they need (locale,
// addresses, titles) is read when the button is tapped. State that may differ between openings is
// set in OnOpen instead.
void UiOptionMain::InitializePage() {
  UiPageForZov::InitializePage();
  X::AddClickEvent(buttonAccount, [] { OpenOptionPage("Zov.Scene.Ui.Content.Option.UiOptionAccount", 101068); });
  X::AddClickEvent(buttonSystem, [] {
    // The system page gets its content call right after opening, unlike the other pages here; the
    // test covers the empty reference that OpenOptionPage may return.
    if (auto page = OpenOptionPage("Zov.Scene.Ui.Content.Option.UiOptionSystem", 101057)) page->SetContent(nullptr);
  });
  X::AddClickEvent(buttonPush, [] { OpenOptionPage("Zov.Scene.Ui.Content.Option.UiOptionPushAlarm", 101069); });
  X::AddClickEvent(buttonBlock, [] { OpenOptionPage("Zov.Scene.Ui.Content.Option.UiOptionBlockUser", 101070); });
  X::AddClickEvent(buttonLanguage, [] { OpenOptionPage("Zov.Scene.Ui.Content.Option.UiOptionLanguage", 100502); });
  X::SetClickEvent(buttonService, [] { OpenContact(); });
  X::SetClickEvent(buttonCommunity, [] {
    // The link is chosen by the locale at the time of the tap; a locale without a row in the table
    // opens nothing.
    const auto* row = Zov::Table::Manager::event_sns_link.GetItem(Zov::Data::SystemData::SystemLocale());
    if (row) Engine::Application::OpenURL(row->LINK);
  });
  X::SetClickEvent(buttonTerms, [] { UI_::OpenHelpList(kHelpTerms, GetAccessTermsURL()); });
  X::SetClickEvent(buttonCoupon, [] { UI_::OpenPopUp<Zov::Scene::Ui::Content::Popup::UiPopupCoupon>(); });
  X::SetClickEvent(buttonHelp, [] { UI_::OpenHelpList(kHelpGuide); });
  X::SetClickEvent(buttonPrivatePolicy, [] { UI_::OpenHelpList(kHelpPrivacy, GetIndividualInfomationAgreementURL()); });
  X::SetLocalized(labelAccountButton, 101068);
  X::SetLocalized(labelSystemButton, 101057);
  X::SetLocalized(labelPushButton, 101069);
  X::SetLocalized(labelBlockButton, 101070);
  X::SetLocalized(labelLanguageButton, 100502);
  X::SetLocalized(labelServiceButton, 101071);
  X::SetLocalized(labelCommunityButton, 101072);
  X::SetLocalized(labelTermButton, 101073);
  X::SetLocalized(labelCouponButton, 101061);
  X::SetLocalized(labelHelpButton, 101074);
  X::SetLocalized(labelPrivatePolicyButton, 101075);
  // OnOpen sets the visibility of the coupon and community buttons only, so it does not bring this
  // one back.
  OptionMainShow(buttonDebug, false);
}

void UiOptionMain::OnOpen() {
  UiPageForZov::OnOpen();
  // The summary frame is opened again with each opening of the menu, and its touch area is enabled
  // and wired here each time. It leads to the same page, with the same title, as buttonAccount.
  if (auto info = OpenUiFrame<UiOptionAccountInfo>(false)) {
    if (info->ButtonOnTouch) {
      info->ButtonOnTouch->isEnabled(true);
      X::SetClickEvent(info->ButtonOnTouch,
                       [] { OpenOptionPage("Zov.Scene.Ui.Content.Option.UiOptionAccount", 101068); });
    }
  }
  const auto& config = Zov::Table::Manager::game_config;
  // The settings are read at each opening, so a switch that changed since the last one takes
  // effect without building the page again.
  OptionMainShow(buttonCoupon, config.Is("ANDROID_COUPON_BTN_ON"));
  OptionMainShow(buttonCommunity, config.Is("ANDROID_COMMUNITY_OPEN"));
  // Must come after the two visibility changes above: the table is laid out from what is active at
  // this point, and an earlier call would leave a gap or an overlap.
  if (tableButtons) tableButtons->Reposition();
  if (reddotAcccount) reddotAcccount->Set(std::string(Zov::Scene::Ui::HasOtherLoginInfoWithoutGuest() ? "0" : "dot"));
}

void UiOptionMain::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(tableButtons);
  v(reddotAcccount);
  // The lists hold addresses because a braced list of the references themselves would hold copies,
  // and the visitor would then see those copies instead of the members. A new button or label has
  // to be added to its list here.
  for (auto* b : {&buttonAccount, &buttonSystem, &buttonPush, &buttonBlock, &buttonLanguage, &buttonService,
                  &buttonCommunity, &buttonTerms, &buttonCoupon, &buttonHelp, &buttonPrivatePolicy, &buttonDebug})
    v(*b);
  for (auto* l : {&labelAccountButton, &labelSystemButton, &labelPushButton, &labelBlockButton, &labelLanguageButton,
                  &labelServiceButton, &labelCommunityButton, &labelTermButton, &labelCouponButton, &labelHelpButton,
                  &labelPrivatePolicyButton, &labelDebugButton})
    v(*l);
}

}  // namespace Zov::Scene::Ui::Content::Option
