/*
 * Collects the player's agreement to two required terms and an optional advertising one.
 * InitializePage fills the texts, wires the buttons and toggles and lays the box out for the
 * locale; SetContent then stores the callback and sets the start button's first state. Each change
 * of a required toggle goes through CheckOkButton, and OnOK hands the three answers to the
 * callback before it sends the Ok event. Until the required terms are agreed and confirmed, Back
 * keeps the popup open.
 */
#include "ui/content/intro/ui_popup_terms.h"

#include "data/store/settings/system_data.h"
#include "core/util/text/string_format.h"
#include "data/tables/to_localize.h"
#include "platform/engine/date_time.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"

namespace Zov::Scene::Ui::Content::Intro {

namespace {
// Registers the type during static initialisation. A widget the template leaves out is tolerated
// by the code below, which tests these references before using them directly.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiPopupTerms>(UiPopupTerms::FullName)
      .Inherits<PopupContent>()
      .Field("widgetTerms", &UiPopupTerms::widgetTerms)
      .Field("table", &UiPopupTerms::table)
      .Field("widgetPrivacyTerms", &UiPopupTerms::widgetPrivacyTerms)
      .Field("buttonDetailTerm1", &UiPopupTerms::buttonDetailTerm1)
      .Field("labelDetailTerm1", &UiPopupTerms::labelDetailTerm1)
      .Field("labelTerm1", &UiPopupTerms::labelTerm1)
      .Field("uitogglePrivacy", &UiPopupTerms::uitogglePrivacy)
      .Field("widgetServiceTerms", &UiPopupTerms::widgetServiceTerms)
      .Field("buttonDetailTerm2", &UiPopupTerms::buttonDetailTerm2)
      .Field("labelDetailTerm2", &UiPopupTerms::labelDetailTerm2)
      .Field("labelTerm2", &UiPopupTerms::labelTerm2)
      .Field("uitoggleService", &UiPopupTerms::uitoggleService)
      .Field("widgetReceiveAdsTerms", &UiPopupTerms::widgetReceiveAdsTerms)
      .Field("uitoggleAds", &UiPopupTerms::uitoggleAds)
      .Field("labelTerm3", &UiPopupTerms::labelTerm3)
      .Field("labelTitle", &UiPopupTerms::labelTitle)
      .Field("buttonStart", &UiPopupTerms::buttonStart)
      .Field("labelStart", &UiPopupTerms::labelStart)
      .Field("buttonAll", &UiPopupTerms::buttonAll)
      .Field("labelAll", &UiPopupTerms::labelAll);
  return true;
}();

std::string Text(int id) { return Zov::Extension::ToLocalize(id); }

using Zov::Scene::Ui::Extension::SetText;

// A bracketed heading, then the row's own text.
std::string RowText(int heading, int text) { return "[" + Text(heading) + "]" + Text(text); }
}  // namespace

void UiPopupTerms::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(widgetTerms), v(table), v(widgetPrivacyTerms), v(buttonDetailTerm1), v(labelDetailTerm1), v(labelTerm1);
  v(uitogglePrivacy), v(widgetServiceTerms), v(buttonDetailTerm2), v(labelDetailTerm2), v(labelTerm2);
  v(uitoggleService), v(widgetReceiveAdsTerms), v(uitoggleAds), v(labelTerm3), v(labelTitle), v(buttonStart);
  v(labelStart), v(buttonAll), v(labelAll);
}

// An exact comparison: any locale string other than "KR" hides the advertising row.
bool UiPopupTerms::ShowsAdvertisingRow() { return Zov::Data::SystemData::SystemLocale() == "KR"; }

// A missing toggle reads as off, so a template without one of the two required toggles can never
// enable the start button.
bool UiPopupTerms::PrivacyOn() const { return uitogglePrivacy && uitogglePrivacy->value(); }
bool UiPopupTerms::ServiceOn() const { return uitoggleService && uitoggleService->value(); }
bool UiPopupTerms::AdsOn() const { return uitoggleAds && uitoggleAds->value(); }

void UiPopupTerms::InitializePage() {
  PopupContent::InitializePage();
  SetText(labelTitle, Text(101030));
  // RowText puts the first id's text in brackets: this row reads "[", text 101032, "]", then text
  // 101052. Both required rows share that heading, and the advertising row has its own.
  SetText(labelTerm1, RowText(101032, 101052));
  SetText(labelDetailTerm1, Text(101037));
  SetText(labelTerm2, RowText(101032, 101053));
  SetText(labelDetailTerm2, Text(101037));
  SetText(labelTerm3, RowText(101850, 101054));
  SetText(labelAll, Text(101055));
  SetText(labelStart, Text(101056));

  // The handlers capture this reference and test it on each click, so a click that outlives the
  // popup does nothing.
  Engine::Ref<UiPopupTerms> self(this);
  if (buttonStart) buttonStart->onClick.Set([self] { if (self) self->OnOK(); });
  if (buttonAll) buttonAll->onClick.Set([self] { if (self) self->OnClickAllAgree(); });
  if (buttonDetailTerm1) buttonDetailTerm1->onClick.Set([self] { if (self) self->OnClickDetailTerms(); });
  if (buttonDetailTerm2) buttonDetailTerm2->onClick.Set([self] { if (self) self->OnClickDetailPrivacy(); });
  // Only the two required toggles decide the start button.
  if (uitogglePrivacy) uitogglePrivacy->onChange.Set([self] { if (self) self->CheckOkButton(); });
  if (uitoggleService) uitoggleService->onChange.Set([self] { if (self) self->CheckOkButton(); });

  // The start button is refreshed by SetContent: the buttons are not awake
  // yet, and a button takes its colour at its own wake-up.
  LayOutForLocale();
}

void UiPopupTerms::LayOutForLocale() {
  const bool korea = ShowsAdvertisingRow();
  if (widgetTerms) widgetTerms->height(korea ? kBoxHeightWithAdvertising : kBoxHeight);
  if (widgetReceiveAdsTerms) widgetReceiveAdsTerms->sceneObject()->SetActive(korea);
  // Comes last, so that the table arranges its rows after the advertising row has been switched on
  // or off.
  if (table) table->Reposition();
}

void UiPopupTerms::SetContent(TermsAction action) {
  _callback = std::move(action);
  CheckOkButton();
}

void UiPopupTerms::CheckOkButton() {
  // This governs the button only; OnOK tests both toggles again for itself.
  if (buttonStart) buttonStart->isEnabled(PrivacyOn() && ServiceOn());
}

void UiPopupTerms::OnClickAllAgree() {
  // Only ever switches on: a second press does not clear the toggles. The advertising toggle is
  // set even where its row is hidden.
  for (const auto& toggle : {uitogglePrivacy, uitoggleService, uitoggleAds}) {
    if (toggle) toggle->Set(true, true);
  }
  // Privacy is set before service, so a check made during the loop could still see service off.
  // This one sees the final state.
  CheckOkButton();
}

void UiPopupTerms::OnOK() {
  // The greyed button takes no touch; a call from elsewhere changes nothing either.
  if (!(PrivacyOn() && ServiceOn())) return;
  // Read once, so year, month and day belong to the same moment. The numbers are not padded: month
  // 3 and day 7 end the text in "/3/7".
  const Engine::DateTime today = Engine::DateTime::Now();
  // Through the UI seam, so a console without a screen shows the text too.
  Zov::UI::ShowToastMessage(Zov::Text::Format(AdsOn() ? Text(100493) : Text(100492),
                                               std::to_string(today.Year()) + "/" + std::to_string(today.Month()) +
                                                   "/" + std::to_string(today.Day())));
  // Taken before the callback runs, so a callback that changes the toggles does not alter what is
  // recorded in onClickOK. Both are true here because of the test at the top.
  const bool privacy = PrivacyOn(), service = ServiceOn();
  // Outside Korea the row is hidden and advertising counts as agreed.
  const bool ads = ShowsAdvertisingRow() ? AdsOn() : true;
  if (_callback) _callback(privacy, service, ads);
  // Has to be set before the Ok event, because Back refuses to close the popup without it.
  onClickOK = privacy && service;
  OnReceiveEvent(Result::Ok);
}

void UiPopupTerms::OnClickDetailTerms() {
  // The address is asked for at the click, not when the page is built, so it follows whatever the
  // seam returns at that time.
  Zov::UI_::OpenHelpList(kTermsHelpKey, ZOV_CALL_SEAM(Zov::UiFacadeSeamsOf().AccessTermsURL));
}

void UiPopupTerms::OnClickDetailPrivacy() {
  Zov::UI_::OpenHelpList(kPrivacyHelpKey, ZOV_CALL_SEAM(Zov::UiFacadeSeamsOf().IndividualInfomationAgreementURL));
}

bool UiPopupTerms::Back() {
  // Ticking both toggles is not enough by itself: onClickOK is a separate condition, which OnOK
  // sets after the callback. The toggles must also still be on at this point.
  if (PrivacyOn() && ServiceOn() && onClickOK) return PopupContent::Back();
  return true;  // swallowed: the agreements are still missing
}

}  // namespace Zov::Scene::Ui::Content::Intro
