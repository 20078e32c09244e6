// The account page, its link frames, the switch-account popups and the
// existing-account popup.
#include "screens/options/ui_option_account.h"

#include "platform/widgets/template_state.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <utility>

#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/state/social/council_targets.h"
#include "data/store/account_state.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/store/categories/council.h"
#include "data/tables/to_localize.h"
#include "net/protocol/commander/commander_account_calls.h"
#include "net/web_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/input.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "screens/options/option_seams.h"
#include "screens/options/ui_option_account_info.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Option {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
using Zov::Extension::ToLocalize;
using AccLink = UiOptionAccountLink;
using AccLinkAndroid = UiOptionAccountLinkAndroid;
using AccLinkIos = UiOptionAccountLinkIOS;
using AccPage = UiOptionAccount;
using AccSwitch = UiPopupOptionSwitchAccount;
using AccSwitchAndroid = UiPopupOptionSwitchAccountAndroid;
using AccSwitchIos = UiPopupOptionSwitchAccountIOS;
using AccConnect = UiPopupAccountConnect;

// Binds the template names of the fields that both link frames inherit. T is the concrete frame,
// since the shared base has no FullName and is not registered itself. The binder is returned so
// that the iOS registration can chain its Apple fields on. A Ref field added to the base also
// belongs in its copy constructor and in VisitReferences.
template <class T>
Engine::TemplateTypes::FieldBinder<T>& AccountLinkFields(Engine::TemplateTypes::FieldBinder<T>& r) {
  r.Field("labelAccountInerlinkTitle", &T::labelAccountInerlinkTitle)
      .Field("labelCaution", &T::labelCaution)
      .Field("labelRelease", &T::labelRelease)
      .Field("toggleGoogle", &T::toggleGoogle)
      .Field("toggleSocial", &T::toggleSocial)
      .Field("labelGoogleOn", &T::labelGoogleOn)
      .Field("labelGoogleOff", &T::labelGoogleOff)
      .Field("labelSocialOn", &T::labelSocialOn)
      .Field("labelSocialOff", &T::labelSocialOff)
      .Field("buttonGoogleRelease", &T::buttonGoogleRelease)
      .Field("buttonSocialRelease", &T::buttonSocialRelease)
      .Field("widgetInfo", &T::widgetInfo);
  return r;
}

// The same arrangement for the two switch-account popups: the shared fields are bound once per
// concrete class, and the returned binder takes the Apple button and label on iOS.
template <class T>
Engine::TemplateTypes::FieldBinder<T>& AccountSwitchFields(Engine::TemplateTypes::FieldBinder<T>& r) {
  r.Field("buttonClose", &T::buttonClose)
      .Field("buttonGoogle", &T::buttonGoogle)
      .Field("buttonSocial", &T::buttonSocial)
      .Field("buttonCreate", &T::buttonCreate)
      .Field("buttonDelete", &T::buttonDelete)
      .Field("labelTitle", &T::labelTitle)
      .Field("labelDesc", &T::labelDesc)
      .Field("labelGoogle", &T::labelGoogle)
      .Field("labelSocial", &T::labelSocial)
      .Field("labelCreate", &T::labelCreate)
      .Field("labelDelete", &T::labelDelete)
      .Field("labelUsername", &T::labelUsername)
      .Field("labelSector", &T::labelSector);
  return r;
}

// The value is never of interest: initialising this constant runs the registrations during static
// initialisation. The names given to Field are the keys a template binds by, so renaming a member
// must leave its string alone.
const bool kAccountTypes = [] {
  {
    auto r = Engine::TemplateTypes::Register<AccLinkAndroid>(AccLinkAndroid::FullName);
    AccountLinkFields(r.Inherits<Vantel::Framework::UI::UiFrame>());
  }
  {
    auto r = Engine::TemplateTypes::Register<AccLinkIos>(AccLinkIos::FullName);
    AccountLinkFields(r.Inherits<Vantel::Framework::UI::UiFrame>())
        .Field("toggleApple", &AccLinkIos::toggleApple)
        .Field("labelAppleOn", &AccLinkIos::labelAppleOn)
        .Field("labelAppleOff", &AccLinkIos::labelAppleOff)
        .Field("buttonAppleRelease", &AccLinkIos::buttonAppleRelease);
  }
  Engine::TemplateTypes::Register<AccPage>(AccPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("scrollview", &AccPage::scrollview)
      .Field("tableContent", &AccPage::tableContent)
      .Field("labelAccountDesc", &AccPage::labelAccountDesc)
      .Field("labelAccountNumber", &AccPage::labelAccountNumber)
      .Field("labelAccountNumberValue", &AccPage::labelAccountNumberValue)
      .Field("labelSwitchAccount", &AccPage::labelSwitchAccount)
      .Field("labelSwitchAccountInfo", &AccPage::labelSwitchAccountInfo)
      .Field("buttonCopy", &AccPage::buttonCopy)
      .Field("buttonSwitchAccount", &AccPage::buttonSwitchAccount)
      .Field("uiframeAndroidLink", &AccPage::uiframeAndroidLink)
      .Field("uiframeIosLink", &AccPage::uiframeIosLink)
      .Field("widgetAccountNumber", &AccPage::widgetAccountNumber)
      .Field("spriteButton", &AccPage::spriteButton);
  {
    auto r = Engine::TemplateTypes::Register<AccSwitchAndroid>(AccSwitchAndroid::FullName);
    AccountSwitchFields(r.Inherits<Zov::Scene::Ui::PopupContent>());
  }
  {
    auto r = Engine::TemplateTypes::Register<AccSwitchIos>(AccSwitchIos::FullName);
    AccountSwitchFields(r.Inherits<Zov::Scene::Ui::PopupContent>()).Field("buttonApple", &AccSwitchIos::buttonApple).Field("labelApple", &AccSwitchIos::labelApple);
  }
  Engine::TemplateTypes::Register<AccConnect>(AccConnect::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("buttonClose", &AccConnect::buttonClose)
      .Field("buttonConfirm", &AccConnect::buttonConfirm)
      .Field("labelTitle", &AccConnect::labelTitle)
      .Field("labelConfirm", &AccConnect::labelConfirm)
      .Field("labelUsername", &AccConnect::labelUsername)
      .Field("labelSector", &AccConnect::labelSector)
      .Field("labelCommandlevel", &AccConnect::labelCommandlevel)
      .Field("labelQuestion", &AccConnect::labelQuestion)
      .Field("labelInfo", &AccConnect::labelInfo);
  // These two let the popup be filled by message name with plain arguments, by a sender that does
  // not know the class. SetQueueContent has to arrive before SetQueueAnswer, because filling the
  // popup clears the stored answer.
  Engine::Messages::Register<AccConnect, std::string>("SetQueueContent", &AccConnect::SetQueueContent);
  Engine::Messages::Register<AccConnect, Zov::Scene::Ui::ResultCallback>("SetQueueAnswer", &AccConnect::SetQueueAnswer);
  return true;
}();

// Accepts an empty reference and then does nothing, so optional template fields need no check at
// the call.
template <class C>
void AccountShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// With no council information the sector name is empty, but the surrounding text 106564 is still
// produced.
std::string AccountSectorText() {
  const auto council = Zov::Data::Manager::Council::CouncilInfo();
  return Zov::Text::Format(ToLocalize(106564), council ? council->GetSectorName() : std::string());
}

}  // namespace

// ---- link frames ----

AccLink::UiOptionAccountLink(const UiOptionAccountLink& other)
    : UiFrame(other), labelAccountInerlinkTitle(other.labelAccountInerlinkTitle), labelCaution(other.labelCaution),
      labelRelease(other.labelRelease), toggleGoogle(other.toggleGoogle), toggleSocial(other.toggleSocial),
      labelGoogleOn(other.labelGoogleOn), labelGoogleOff(other.labelGoogleOff), labelSocialOn(other.labelSocialOn),
      labelSocialOff(other.labelSocialOff), buttonGoogleRelease(other.buttonGoogleRelease),
      buttonSocialRelease(other.buttonSocialRelease), widgetInfo(other.widgetInfo) {}

// The rows hold the addresses of this frame's own fields, not copies, so they are valid only while
// the frame lives. The pointers are never null, but the references behind them may be empty. The
// code is compared with the platform's provider names and must match them exactly; shownName is
// only for display.
std::vector<AccLink::Row> AccLink::Rows() {
  return {{"google", "GOOGLE", &toggleGoogle, &labelGoogleOn, &labelGoogleOff, &buttonGoogleRelease},
          {"facebook", "FACEBOOK", &toggleSocial, &labelSocialOn, &labelSocialOff, &buttonSocialRelease}};
}

void AccLink::Awake() {
  UiFrame::Awake();
  X::SetLocalized(labelAccountInerlinkTitle, 100662);
  X::SetLocalized(labelCaution, 100660);
  for (const auto& label : labelRelease) X::SetLocalized(label, 101743);
  // Rows is virtual, so on the iOS frame this loop also fills the Apple labels and no override of
  // Awake is needed. The google row, for example, puts GOOGLE into text 100522 for the on label
  // and into 100521 for the off label.
  for (const auto& row : Rows()) {
    X::SetText(*row.labelOn, Zov::Text::Format(ToLocalize(100522), row.shownName));
    X::SetText(*row.labelOff, Zov::Text::Format(ToLocalize(100521), row.shownName));
  }
}

void AccLink::Start() {
  UiFrame::Start();
  Engine::Ref<AccLink> self(this);
  for (const auto& row : Rows()) {
    // The handlers outlive this loop and its rows, so they capture their own copy of the code and
    // a reference to the frame that is tested at each click.
    const std::string code = row.code;
    // The toggle's own click would flip it before the platform agreed: the
    // click asks instead, and the result redraws the toggles.
    // Kept across openings: bound once, at the start, over the toggle's own.
    if (*row.toggle && (*row.toggle)->button) {
      X::SetClickEvent((*row.toggle)->button, [self, code] { if (self) self->OnClickProvider(code); });
      Widgets::TemplateState::Keep((*row.toggle)->button, Widgets::TemplateState::KeepHandlers);
    }
    // The link is checked again at the click, since it may have changed after the button was
    // drawn. Unlike the toggle, this button can only unlink: for a provider that is not linked it
    // does nothing.
    X::SetClickEvent(*row.release, [self, code] {
      if (!self || !HasProvider(code)) return;
      AuthUnbind(code, [self](bool result, const std::string& error) { if (self) self->OnResult(result, error); });
    });
    Widgets::TemplateState::Keep(*row.release, Widgets::TemplateState::KeepHandlers);
  }
}

// The provider list is asked for only while logged in; otherwise all toggles are simply shown as
// off.
void AccLink::SetContent() {
  if (IsPlatformLoggedIn()) {
    SetToggle(GetProviderList());
  } else {
    ReleaseToggle();
  }
}

void AccLink::ReleaseToggle() {
  for (const auto& row : Rows())
    if (*row.toggle) (*row.toggle)->SetToggle(false, false);
}

// Switches all toggles off first, so a provider that has left the list does not stay on. On
// Android, google and facebook together turn both toggles on and show both release buttons. A list
// of just device matches no row: the toggles stay off, and its size of 1 hides the releases.
void AccLink::SetToggle(const std::vector<std::string>& providers) {
  ReleaseToggle();
  const auto rows = Rows();
  for (const auto& provider : providers) {
    for (const auto& row : rows)
      if (provider == row.code && *row.toggle) (*row.toggle)->SetToggle(true, false);
  }
  // The last login is never unlinked: with one entry no release is offered.
  for (const auto& row : rows) AccountShow(*row.release, providers.size() > 1);
}

// Linked means unlink, not linked means link, decided by the platform's current state and not by
// what the toggle shows. The toggle is left untouched until OnResult redraws it. The callback may
// come after the frame is gone, hence the test of self.
void AccLink::OnClickProvider(const std::string& provider) {
  Engine::Ref<AccLink> self(this);
  auto onResult = [self](bool result, const std::string& error) { if (self) self->OnResult(result, error); };
  if (HasProvider(provider)) {
    AuthUnbind(provider, onResult);
  } else {
    AuthBind(provider, onResult);
  }
}

// Redraws from the provider list after a failure too, so the toggles follow the platform's state
// whatever the result was. The message box appears only on failure.
void AccLink::OnResult(bool result, const std::string& errorMessage) {
  SetToggle(GetProviderList());
  if (!result) UI_::OpenMessageBoxOk(errorMessage);
}

// Hands the visitor the fields themselves, by reference, the base class's first. The small loops
// run over addresses so that no reference is copied on the way.
void AccLink::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelAccountInerlinkTitle);
  v(labelCaution);
  for (auto& label : labelRelease) v(label);
  for (auto* r : {&toggleGoogle, &toggleSocial}) v(*r);
  for (auto* r : {&labelGoogleOn, &labelGoogleOff, &labelSocialOn, &labelSocialOff}) v(*r);
  v(buttonGoogleRelease);
  v(buttonSocialRelease);
  v(widgetInfo);
}

AccLinkIos::UiOptionAccountLinkIOS(const UiOptionAccountLinkIOS& other)
    : UiOptionAccountLink(other), toggleApple(other.toggleApple), labelAppleOn(other.labelAppleOn),
      labelAppleOff(other.labelAppleOff), buttonAppleRelease(other.buttonAppleRelease) {}

// Apple is appended to the shared rows, and that is all the iOS frame needs: the texts, click
// handlers, toggles and release buttons are handled by the base's loops over Rows.
std::vector<AccLink::Row> AccLinkIos::Rows() {
  auto rows = UiOptionAccountLink::Rows();
  rows.push_back({"appleid", "APPLE", &toggleApple, &labelAppleOn, &labelAppleOff, &buttonAppleRelease});
  return rows;
}

void AccLinkIos::VisitReferences(Engine::ReferenceVisitor& v) {
  UiOptionAccountLink::VisitReferences(v);
  v(toggleApple);
  v(labelAppleOn);
  v(labelAppleOff);
  v(buttonAppleRelease);
}

// ---- page ----

AccPage::UiOptionAccount(const UiOptionAccount& other)
    : UiPageForZov(other), scrollview(other.scrollview), tableContent(other.tableContent),
      labelAccountDesc(other.labelAccountDesc), labelAccountNumber(other.labelAccountNumber),
      labelAccountNumberValue(other.labelAccountNumberValue), labelSwitchAccount(other.labelSwitchAccount),
      labelSwitchAccountInfo(other.labelSwitchAccountInfo), buttonCopy(other.buttonCopy),
      buttonSwitchAccount(other.buttonSwitchAccount), uiframeAndroidLink(other.uiframeAndroidLink),
      uiframeIosLink(other.uiframeIosLink), widgetAccountNumber(other.widgetAccountNumber),
      spriteButton(other.spriteButton) {}

// Only IPhonePlayer counts; each other platform value gets the Android variant of the link frame
// and of the popup.
bool AccPage::IsIosFamily() { return Engine::Application::platform() == Engine::RuntimePlatform::IPhonePlayer; }

void AccPage::InitializePage() {
  UiPageForZov::InitializePage();
  X::SetLocalized(labelAccountDesc, 106559);
  X::SetLocalized(labelAccountNumber, 100805);
  X::SetLocalized(labelSwitchAccount, 100663);
  Engine::Ref<AccPage> self(this);
  // Copies the text the label shows at the moment of the click, so OnOpen may fill in the number
  // after this handler is bound.
  X::SetClickEvent(buttonCopy, [self] {
    if (!self || !self->labelAccountNumberValue) return;
    Engine::Clipboard::text(self->labelAccountNumberValue->text());
    Zov::UI::ShowToastMessage(ToLocalize(103177));
  });
  X::SetClickEvent(buttonSwitchAccount, [self] {
    // The popup keeps this callback, so it tests the page before use: the page may be gone by the
    // time a provider is chosen.
    auto onLogin = [self](const std::string& provider) { if (self) self->OnLogin(provider); };
    // Held as the shared base type, so both variants are filled by the one SetContent call below.
    // If no popup was opened, there is nothing to fill.
    Engine::Ref<AccSwitch> popup;
    if (IsIosFamily()) {
      popup = UI_::OpenPopUp<AccSwitchIos>();
    } else {
      popup = UI_::OpenPopUp<AccSwitchAndroid>();
    }
    if (popup) popup->SetContent(onLogin);
  });
}

// The account number is read anew at each opening and is left blank when there is no account data.
void AccPage::OnOpen() {
  UiPageForZov::OnOpen();
  AwakeLink();
  const auto account = Zov::Data::Manager::Common::Account();
  X::SetText(labelAccountNumberValue, account ? account->user_id : std::string());
}

void AccPage::OnTop() {
  UiPageForZov::OnTop();
  AwakeLink();
}

// Called from both OnOpen and OnTop, so the link state is read from the platform again each time.
// The frame for the other device family is hidden before the table is repositioned, so that the
// layout is worked out with the right one showing; the scroll position is reset after that.
void AccPage::AwakeLink() {
  const bool ios = IsIosFamily();
  AccountShow(uiframeAndroidLink, !ios);
  AccountShow(uiframeIosLink, ios);
  if (ios) {
    if (uiframeIosLink) uiframeIosLink->SetContent();
  } else if (uiframeAndroidLink) {
    uiframeAndroidLink->SetContent();
  }
  if (tableContent) tableContent->Reposition();
  Zov::Scene::Ui::ExtensionUIScrollView::ResetPositionDelayed(scrollview);
  // The account summary is shown for information here, so its touch button is disabled.
  if (auto info = OpenUiFrame<UiOptionAccountInfo>(false)) {
    if (info->ButtonOnTouch) info->ButtonOnTouch->isEnabled(false);
  }
}

// Last step of the switch: a provider button in the popup calls _onLoginClickEvent, which leads
// here, and the seam logs the current login out before starting the new one.
void AccPage::OnLogin(const std::string& provider) { AuthLogin(provider); }

void AccPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(scrollview);
  v(tableContent);
  for (auto* l : {&labelAccountDesc, &labelAccountNumber, &labelAccountNumberValue, &labelSwitchAccount,
                  &labelSwitchAccountInfo})
    v(*l);
  v(buttonCopy);
  v(buttonSwitchAccount);
  v(uiframeAndroidLink);
  v(uiframeIosLink);
  v(widgetAccountNumber);
  v(spriteButton);
}

// ---- switch-account popups ----

AccSwitch::UiPopupOptionSwitchAccount(const UiPopupOptionSwitchAccount& other)
    : PopupContent(other), buttonClose(other.buttonClose), buttonGoogle(other.buttonGoogle),
      buttonSocial(other.buttonSocial), buttonCreate(other.buttonCreate), buttonDelete(other.buttonDelete),
      labelTitle(other.labelTitle), labelDesc(other.labelDesc), labelGoogle(other.labelGoogle),
      labelSocial(other.labelSocial), labelCreate(other.labelCreate), labelDelete(other.labelDelete),
      labelUsername(other.labelUsername), labelSector(other.labelSector) {}

// Sets up one provider button and its label. The code goes to the login callback, while shownName
// only fills text 103402. Being protected, it also serves the iOS popup for its Apple button.
void AccSwitch::BindProvider(const Engine::Ref<DevKit_::Button_::ElementButton>& button,
                          const Engine::Ref<Widgets::Label>& label, const char* code, const char* shownName) {
  X::SetText(label, Zov::Text::Format(ToLocalize(103402), shownName));
  Engine::Ref<AccSwitch> self(this);
  const std::string provider = code;
  // The popup stays open: the login that follows leaves this scene anyway.
  X::SetClickEvent(button, [self, provider] {
    // The callback is looked up at the click, not when the handler is bound: InitializePage binds
    // the buttons, and SetContent supplies or replaces the callback separately. Until one is set,
    // a click does nothing.
    if (self && self->_onLoginClickEvent) self->_onLoginClickEvent(provider);
  });
}

void AccSwitch::InitializePage() {
  PopupContent::InitializePage();
  X::SetLocalized(labelTitle, 100663);
  X::SetLocalized(labelDesc, 106560);
  X::SetLocalized(labelCreate, 100690);
  X::SetLocalized(labelDelete, 100519);
  BindProvider(buttonGoogle, labelGoogle, "google", "GOOGLE");
  BindProvider(buttonSocial, labelSocial, "facebook", "FACEBOOK");
  Engine::Ref<AccSwitch> self(this);
  X::SetClickEvent(buttonClose, [self] { if (self) self->Close(); });
  // Needs no reference to the popup, as the request goes straight to the seam, which asks the
  // player before anything happens.
  X::SetClickEvent(buttonCreate, [] { RequestCreate(); });
  X::SetClickEvent(buttonDelete, [self] { if (self) self->OnClickDelete(); });
}

// The server is asked first whether the account may be withdrawn. Only a successful call with an
// answer whose result is true goes on to RequestWithdrawal, which has its own question for the
// player. The completion captures nothing, so it does not depend on the popup still being there.
void AccSwitch::OnClickDelete() {
  Zov::Scene::Ui::SendFor(*this, std::make_shared<W::AccountManageWithdrawCheck>(),
                          W::AccountManageWithdrawCheck::OnComplete([](W::AccountManageWithdrawCheck& call) {
                            if (call.IsSuccess() && call.Receive && call.Receive->result) RequestWithdrawal();
                          }),
                          nullptr, nullptr, LockType::Delayed);
}

void AccSwitch::SetContent(std::function<void(const std::string&)> onLogin) {
  // The copy constructor leaves this callback out, so a copied popup has no login target until
  // SetContent is called on it.
  _onLoginClickEvent = std::move(onLogin);
  // The nickname is the player's own text, so it is escaped to keep the label from reading parts
  // of it as markup.
  X::SetText(labelUsername, Widgets::EscapeMarkup(Zov::Data::Manager::Commander::Nickname()));
  X::SetText(labelSector, AccountSectorText());
}

void AccSwitch::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  for (auto* b : {&buttonClose, &buttonGoogle, &buttonSocial, &buttonCreate, &buttonDelete}) v(*b);
  for (auto* l : {&labelTitle, &labelDesc, &labelGoogle, &labelSocial, &labelCreate, &labelDelete, &labelUsername,
                  &labelSector})
    v(*l);
}

AccSwitchIos::UiPopupOptionSwitchAccountIOS(const UiPopupOptionSwitchAccountIOS& other)
    : UiPopupOptionSwitchAccount(other), buttonApple(other.buttonApple), labelApple(other.labelApple) {}

// The base sets the shared texts and buttons; only the Apple button is added here.
void AccSwitchIos::InitializePage() {
  UiPopupOptionSwitchAccount::InitializePage();
  BindProvider(buttonApple, labelApple, "appleid", "APPLE");
}

void AccSwitchIos::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPopupOptionSwitchAccount::VisitReferences(v);
  v(buttonApple);
  v(labelApple);
}

// ---- existing-account popup ----

AccConnect::UiPopupAccountConnect(const UiPopupAccountConnect& other)
    : PopupContent(other), buttonClose(other.buttonClose), buttonConfirm(other.buttonConfirm),
      labelTitle(other.labelTitle), labelConfirm(other.labelConfirm), labelUsername(other.labelUsername),
      labelSector(other.labelSector), labelCommandlevel(other.labelCommandlevel), labelQuestion(other.labelQuestion),
      labelInfo(other.labelInfo) {}

// Only the fixed texts are set here. The buttons get their handlers in SetContent, together with
// the account they ask about.
void AccConnect::InitializePage() {
  PopupContent::InitializePage();
  X::SetLocalized(labelTitle, 101671);
  X::SetLocalized(labelConfirm, 101656);
  X::SetLocalized(labelQuestion, 100524);
}

void AccConnect::SetContent(const std::string& userName, int serverId, const std::string& sectorName, int level,
                         std::function<void(bool)> OnResult) {
  // A pooled popup answers only its latest opener.
  _onResult = std::move(OnResult);
  X::SetText(labelUsername, Widgets::EscapeMarkup(userName));
  // Name and server number are joined first and then put into the sector text: a sector North on
  // server 3 gives North#3 as the argument of text 106564.
  X::SetText(labelSector, Zov::Text::Format(ToLocalize(106564), Zov::Text::Format("{0}#{1}", sectorName, serverId)));
  X::SetText(labelCommandlevel, Zov::Text::Format(ToLocalize(106562), level));
  Engine::Ref<AccConnect> self(this);
  // Shared by both buttons. The callback is taken out and the member cleared before Close, because
  // OnClose answers false for whatever is still stored; otherwise a confirmation would be reported
  // as a refusal first. The callback runs last, when the popup has been closed, and a second click
  // finds nothing left to answer.
  const auto answer = [self](bool confirmed) {
    if (!self) return;
    auto onResult = self->_onResult;
    self->_onResult = nullptr;
    if (self->IsOpened()) self->Close();
    if (onResult) onResult(confirmed);
  };
  X::SetClickEvent(buttonConfirm, [answer] { answer(true); });
  X::SetClickEvent(buttonClose, [answer] { answer(false); });
}

void AccConnect::OnClose() {
  auto onResult = std::move(_onResult);
  // A moved-from std::function is not guaranteed to be empty, so it is cleared explicitly. This
  // has to happen before the answer below, as the receiver may set up a new question on the same
  // popup.
  _onResult = nullptr;
  PopupContent::OnClose();
  // Reached with a callback only if neither button has answered; after a button the member is
  // already empty and nothing is sent twice.
  if (onResult) onResult(false);
}

void AccConnect::SetQueueContent(std::string content) {
  std::map<std::string, std::string> fields;
  std::istringstream lines(content);
  std::string line;
  while (std::getline(lines, line)) {
    const auto eq = line.find('=');
    // Splits at the first equals sign, so sector_name=A=B gives the value A=B. Lines without one
    // are skipped, and a repeated key keeps its last value.
    if (eq != std::string::npos) fields[line.substr(0, eq)] = line.substr(eq + 1);
  }
  // A missing key reads as an empty string, which atoi turns into 0 for the server and the level.
  // The null callback clears any earlier answer, so SetQueueAnswer must follow this call.
  SetContent(fields["auth_user_id"], std::atoi(fields["server_id"].c_str()), fields["sector_name"],
             std::atoi(fields["level"].c_str()), nullptr);
}

void AccConnect::SetQueueAnswer(Zov::Scene::Ui::ResultCallback answer) {
  using Zov::Scene::Ui::Result;
  // An empty answer must leave _onResult empty too. Wrapped in the lambda below it would count as
  // set, and closing the popup would then call an empty callback.
  if (!answer) {
    _onResult = nullptr;
    return;
  }
  // Adapts the seam's callback to the yes-or-no form used by the buttons and OnClose, so both ways
  // of opening share the same path: confirm gives Yes, the close button or any other closing gives
  // No.
  _onResult = [answer = std::move(answer)](bool confirmed) { answer(confirmed ? Result::Yes : Result::No); };
}

void AccConnect::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose);
  v(buttonConfirm);
  for (auto* l : {&labelTitle, &labelConfirm, &labelUsername, &labelSector, &labelCommandlevel, &labelQuestion, &labelInfo})
    v(*l);
}

}  // namespace Zov::Scene::Ui::Content::Option
