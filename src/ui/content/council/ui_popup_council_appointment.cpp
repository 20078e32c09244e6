// The position popup of the council and its bonus lines.
#include "ui/content/council/ui_popup_council_appointment.h"

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "core/number/number.h"
#include "core/time/council_timer.h"
#include "core/time/timer.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/records/account_records.h"
#include "data/records/council_records.h"
#include "data/records/record_context.h"
#include "data/store/local/local_seams.h"
#include "platform/engine/seam.h"
#include "data/state/social/council_targets.h"
#include "data/store/account_state.h"
#include "data/store/categories/common.h"
#include "data/store/categories/council.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/commander/commander_calls.h"
#include "net/protocol/council/council_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/rx/disposable.h"
#include "platform/rx/observable.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/content/council/council_seams.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/ui_user_search.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Council {

namespace {

namespace PositionX = Zov::Scene::Ui::Extension;
namespace PositionW = Zov::Net::Web::Protocol;
using PositionPopup = UiPopupCouncilAppointment;
using PositionEffect = UiPopupCouncilAppointmentEffect;

// Text ids, not texts: InitializePage writes the fixed captions with SetLocalized, while the
// search title, the toast and the questions are looked up with ToLocalize when they are needed.
constexpr int32_t kPositionTextTitle = 102624;
constexpr int32_t kPositionTextShutdown = 300158;
constexpr int32_t kPositionTextAppoint = 100861;
constexpr int32_t kPositionTextProfile = 101648;
constexpr int32_t kPositionTextMessage = 100763;
constexpr int32_t kPositionTextDismiss = 100639;
constexpr int32_t kPositionTextSearch = 101690;
constexpr int32_t kPositionTextHeld = 103078;
constexpr int32_t kPositionTextAskTitle = 101671;
// This text and the dismissal question below are format strings given the same three arguments in
// the same order: guild tag, holder name, position name. The tag is empty for someone without a
// guild.
constexpr int32_t kPositionTextAskAppoint = 100897;
constexpr int32_t kPositionTextAskDismiss = 100903;
// Pages reached by string: this one goes to the shortcut runner, the next one to the lookup of
// frame classes by name.
constexpr const char* kPositionOwnCommander = "Zov.Shortcut.Node.OpenUiCommander";
constexpr const char* kPositionOtherCommander = "Zov.Scene.Ui.Content.Commander.UiCommanderOther";

// Runs during static initialisation and registers both classes under their FullName with their
// widget fields by name. A new widget member has to be added here as well as in the copy
// constructor and VisitReferences.
const bool kPositionTypes = [] {
  Engine::TemplateTypes::Register<PositionEffect>(PositionEffect::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeEffect", &PositionEffect::uiframeEffect)
      .Field("labelEffect", &PositionEffect::labelEffect)
      .Field("labelValue", &PositionEffect::labelValue);
  Engine::TemplateTypes::Register<PositionPopup>(PositionPopup::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("buttonClose", &PositionPopup::buttonClose)
      .Field("labelTitle", &PositionPopup::labelTitle)
      .Field("widgetIcon", &PositionPopup::widgetIcon)
      .Field("spriteIcon", &PositionPopup::spriteIcon)
      .Field("commanderProfile", &PositionPopup::commanderProfile)
      .Field("labelPosition", &PositionPopup::labelPosition)
      .Field("labelGuild", &PositionPopup::labelGuild)
      .Field("labelName", &PositionPopup::labelName)
      .Field("tableEffectList", &PositionPopup::tableEffectList)
      .Field("uiframeEffect", &PositionPopup::uiframeEffect)
      .Field("labelSystemShutdown", &PositionPopup::labelSystemShutdown)
      .Field("widgetAppointment", &PositionPopup::widgetAppointment)
      .Field("buttonAppointment", &PositionPopup::buttonAppointment)
      .Field("labelAppointment", &PositionPopup::labelAppointment)
      .Field("buttonAppointmentTime", &PositionPopup::buttonAppointmentTime)
      .Field("labelAppointmentTime", &PositionPopup::labelAppointmentTime)
      .Field("widgetInfo", &PositionPopup::widgetInfo)
      .Field("buttonProfile", &PositionPopup::buttonProfile)
      .Field("labelProfile", &PositionPopup::labelProfile)
      .Field("buttonMessage", &PositionPopup::buttonMessage)
      .Field("labelMessage", &PositionPopup::labelMessage)
      .Field("widgetDismissalInfo", &PositionPopup::widgetDismissalInfo)
      .Field("buttonDismissal", &PositionPopup::buttonDismissal)
      .Field("labelDismissal", &PositionPopup::labelDismissal);
  return true;
}();

// A reference that is null is skipped, so callers can switch parts without testing them first.
template <class T>
void ShowPositionPart(const Engine::Ref<T>& part, bool shown) {
  if (part) part->sceneObject()->SetActive(shown);
}

// SetClickEvent takes a Widgets::Button reference, so the kit button is wrapped again as one. A
// missing button gets no handler.
void OnPositionClick(const Engine::Ref<DevKit_::Button_::ElementButton>& button, std::function<void()> action) {
  if (button) PositionX::SetClickEvent(Engine::Ref<Widgets::Button>(button.Get()), std::move(action));
}

// Yields an empty string without a row, so it can be used while no position is set.
std::string PositionName(const Zov::Table::council_jobTableItem* job) {
  return job ? Zov::Table::council_jobTableItem::GetJobString(job->KEY) : std::string();
}

// "[tag]" as typed, or nothing without a guild.
std::string PositionGuild(const Zov::Data::Source::Packet::AccountSummary& user) {
  return user.guild_short_name.empty() ? std::string() : Widgets::EscapedTag(user.guild_short_name);
}

// An empty position is nobody's, so a null holder gives false and the account id is not read.
bool PositionIsMe(const PositionPopup::Holder& user) {
  return user && Zov::Data::Source::Packet::RecordContext::IsMe(user->account_id);
}

}  // namespace

// ---- bonus line ----

PositionEffect::UiPopupCouncilAppointmentEffect(const UiPopupCouncilAppointmentEffect& other)
    : UiFrame(other), uiframeEffect(other.uiframeEffect), labelEffect(other.labelEffect),
      labelValue(other.labelValue) {}

// The sign comes from two places: snprintf writes the minus itself, and the plus is put in front
// by hand. Zero takes the plus branch and reads "+0%".
std::string PositionEffect::ValueText(float value) {
  // Up to seven significant digits without trailing zeros: 5, 2.5, -10.
  char digits[32];
  // Seven digits hide the rounding noise of a float: 0.1f widened to double is about 0.100000001
  // and still prints as 0.1. Even with an exponent the result fits well within the 32 characters.
  std::snprintf(digits, sizeof digits, "%.7g", static_cast<double>(value));
  return value < 0 ? std::string(digits) + "%" : "+" + std::string(digits) + "%";
}

void PositionEffect::Set(const std::string& text, float value) {
  PositionX::SetText(labelEffect, text);
  PositionX::SetText(labelValue, ValueText(value));
  // The colour splits at the same point as the sign in ValueText, so a zero bonus counts as a gain
  // and is green.
  if (value < 0) {
    PositionX::SetColorNotEnough(labelValue);
  } else {
    PositionX::SetColorGreenEnough(labelValue);
  }
}

void PositionEffect::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeEffect);
  v(labelEffect);
  v(labelValue);
}

// ---- popup ----

PositionPopup::UiPopupCouncilAppointment(const UiPopupCouncilAppointment& other)
    : PopupContent(other), buttonClose(other.buttonClose), labelTitle(other.labelTitle), widgetIcon(other.widgetIcon),
      spriteIcon(other.spriteIcon), commanderProfile(other.commanderProfile), labelPosition(other.labelPosition),
      labelGuild(other.labelGuild), labelName(other.labelName), tableEffectList(other.tableEffectList), uiframeEffect(other.uiframeEffect),
      labelSystemShutdown(other.labelSystemShutdown), widgetAppointment(other.widgetAppointment),
      buttonAppointment(other.buttonAppointment), labelAppointment(other.labelAppointment),
      buttonAppointmentTime(other.buttonAppointmentTime), labelAppointmentTime(other.labelAppointmentTime),
      widgetInfo(other.widgetInfo), buttonProfile(other.buttonProfile), labelProfile(other.labelProfile),
      buttonMessage(other.buttonMessage), labelMessage(other.labelMessage),
      widgetDismissalInfo(other.widgetDismissalInfo), buttonDismissal(other.buttonDismissal),
      labelDismissal(other.labelDismissal) {}

// Stops the countdown also when the popup is destroyed without OnClose having run.
PositionPopup::~UiPopupCouncilAppointment() { StopTimer(); }

void PositionPopup::InitializePage() {
  PopupContent::InitializePage();
  (void)kPositionTypes;
  // The flag belongs to one instance and is not taken over by the copy constructor, so a copy
  // writes its own captions and binds its own buttons, while a second call on the same popup stops
  // here.
  if (_built) return;
  _built = true;
  PositionX::SetLocalized(labelTitle, kPositionTextTitle);
  PositionX::SetLocalized(labelSystemShutdown, kPositionTextShutdown);
  for (const auto& l : labelAppointment) PositionX::SetLocalized(l, kPositionTextAppoint);
  for (const auto& l : labelProfile) PositionX::SetLocalized(l, kPositionTextProfile);
  for (const auto& l : labelMessage) PositionX::SetLocalized(l, kPositionTextMessage);
  PositionX::SetLocalized(labelDismissal, kPositionTextDismiss);
  // The click handlers capture this reference instead of a bare this and test it before use.
  Engine::Ref<PositionPopup> self(this);
  OnPositionClick(buttonClose, [self] {
    if (self) self->Close();
  });
  OnPositionClick(buttonAppointment, [self] {
    if (self) self->Appoint();
  });
  OnPositionClick(buttonDismissal, [self] {
    if (self) self->Dismiss();
  });
  for (const auto& button : buttonMessage) {
    OnPositionClick(button, [self] {
      // Read at click time, not when the handler is bound, so the message goes to whoever Set
      // showed last. With an empty position the click does nothing.
      if (!self || !self->_user) return;
      // Kept before the close: closing the popup may hand it to another opener.
      const std::string name = self->_user->name;
      const std::string account = self->_user->account_id;
      self->Close();
      ZOV_CALL_SEAM(CouncilSeamsOf().OpenSendMessenger, name, account);
    });
  }
  for (const auto& button : buttonProfile) {
    OnPositionClick(button, [self] {
      if (self) self->Profile();
    });
  }
}

void PositionPopup::OnClose() {
  StopTimer();
  PopupContent::OnClose();
}

// The subscriptions go before the timer, so disposing of the timer cannot reach a handler of this
// popup. The handles are reset afterwards, which makes repeated calls harmless; RefreshButton,
// OnClose and the destructor rely on that.
void PositionPopup::StopTimer() {
  _cancelableUpdateTimer.Dispose();
  _cancelableUpdateTimer = {};
  _cancelableEndTimer.Dispose();
  _cancelableEndTimer = {};
  if (_timer) _timer->Dispose();
  _timer.reset();
}

// Stores the sector, holder and row first because the three refreshes read them from the members.
// The sector is that of the player's account, or -1 without an account, so the popup deals with
// the player's own council.
void PositionPopup::Set(Holder user, const Zov::Table::council_jobTableItem* job) {
  auto account = Zov::Data::Manager::Common::Account();
  _serverId = account ? int64_t{account->server_id} : -1;
  _user = std::move(user);
  _job = job;
  // Looked up on Set alone; the later refresh at the end of a countdown leaves this label as it
  // is.
  ShowPositionPart(labelSystemShutdown, Zov::CouncilTimer::IsActiveCouncilTimer(
                                            Zov::CouncilTimer::CouncilTimerKey::SystemShutdown, _serverId));
  RefreshInfo();
  RefreshEffect();
  RefreshButton();
}

void PositionPopup::RefreshInfo() {
  // Names are what players typed: shown as text.
  if (_user) {
    // The icon and the portrait exclude each other: a held position shows the portrait, an empty
    // one the icon. Both are switched in both branches because the popup may have shown the other
    // case before.
    ShowPositionPart(widgetIcon, false);
    ShowPositionPart(commanderProfile, true);
    if (commanderProfile) commanderProfile->Set(_user->profile_image, _user->account_id);
    PositionX::SetText(labelName, Widgets::EscapeMarkup(_user->name));
    PositionX::SetText(labelGuild, PositionGuild(*_user));
  } else {
    ShowPositionPart(commanderProfile, false);
    ShowPositionPart(widgetIcon, true);
    PositionX::SetText(labelName, std::string());
    PositionX::SetText(labelGuild, std::string());
  }
  // The closing "[-]" ends the colour opened by GetJobColor, so it covers the position name and
  // nothing after it.
  PositionX::SetText(labelPosition, _job ? _job->GetJobColor() + PositionName(_job) + "[-]" : std::string());
}

void PositionPopup::RefreshEffect() {
  // Everything is hidden first, since the previous position may have filled more lines than this
  // one will.
  for (const auto& line : uiframeEffect) ShowPositionPart(line, false);
  if (_job) {
    size_t next = 0;
    for (int32_t key : {_job->ABILITY_KEY1, _job->ABILITY_KEY2, _job->ABILITY_KEY3}) {
      // Lines are filled without gaps. With keys 7, 0 and 9 the zero is skipped and 9 lands on the
      // second line, not the third. Once the prefab's lines are used up, further bonuses are left
      // out.
      if (key == 0 || next >= uiframeEffect.size()) continue;
      const auto* row = Zov::Table::Manager::skill_ability_council.GetItem(key);
      if (!row) continue;
      // The index moves on only for a key that has a row, so an unknown key leaves no blank line.
      const auto& line = uiframeEffect[next++];
      if (!line) continue;
      ShowPositionPart(line, true);
      line->Set(row->DESC(), row->VALUE);
    }
  }
  // Comes last, once it is settled which lines are visible.
  if (tableEffectList) tableEffectList->Reposition();
}

// Picks one of three groups: appointment, dismissal or profile and message. It depends on the
// viewer's office, the holder and the time, and may run again by itself when a lock ends.
void PositionPopup::RefreshButton() {
  // Ends the countdown of an earlier run first; several branches below return without starting
  // one.
  StopTimer();
  auto councils = Zov::Data::Manager::Council::CouncilInfo();
  auto info = councils ? councils->Get(_serverId) : nullptr;
  // True for the sector's consul or elder. Without council data nobody is a manager, and the popup
  // falls back to showing the holder.
  const bool manager = info && ((info->consul && Zov::Data::Source::Packet::RecordContext::IsMe(info->consul->account_id)) ||
                                (info->elder && Zov::Data::Source::Packet::RecordContext::IsMe(info->elder->account_id)));
  // A missing row is treated like the consul's position. That sends it into the early return, and
  // the code below can read _job->KEY without a test.
  const bool consulPosition =
      !_job || _job->KEY == static_cast<int32_t>(Zov::Table::council_jobTableItem::CouncilJob::consul);
  // The consul is appointed from the council hub, never here.
  if (!manager || consulPosition) {
    ShowPositionPart(widgetAppointment, false);
    ShowPositionPart(widgetDismissalInfo, false);
    // Hidden for an empty position and for the player's own, which leaves no buttons at all.
    ShowPositionPart(widgetInfo, _user && !PositionIsMe(_user));
    return;
  }
  if (_user) {
    ShowPositionPart(widgetAppointment, false);
    ShowPositionPart(widgetInfo, false);
    // A manager who holds the position sees no dismissal button for himself.
    ShowPositionPart(widgetDismissalInfo, !PositionIsMe(_user));
    return;
  }
  ShowPositionPart(widgetAppointment, true);
  ShowPositionPart(widgetInfo, false);
  ShowPositionPart(widgetDismissalInfo, false);
  const int64_t appointable = councils ? councils->GetAppointableTime(_job->KEY, _serverId) : 0;
  const auto now = Zov::Number::TruncToInt64(Vantel::Utility::Timer::SynchronizedSecond());
  // The lock is over in the very second it names: with appointable 1000, now 1000 opens the
  // button, while now 970 starts a countdown of 30 seconds. A time of 0 means no wait.
  if (appointable <= now) {
    ShowPositionPart(buttonAppointment, true);
    ShowPositionPart(buttonAppointmentTime, false);
    return;
  }
  ShowPositionPart(buttonAppointment, false);
  ShowPositionPart(buttonAppointmentTime, true);
  _timer = Vantel::Utility::Timer::CreateFromSeconds(now, appointable, 0);
  Engine::Ref<Widgets::Label> left = labelAppointmentTime;
  // Written once by hand so that the label is right before the first tick arrives.
  PositionX::SetDHMSFromSeconds(left, static_cast<double>(appointable - now));
  // The handler holds the label and not the popup, as it needs nothing else. Below zero the
  // remaining time is shown as 0.
  _cancelableUpdateTimer = _timer->ObservableOnEverySecond().Subscribe([left](const Vantel::Utility::ITimerPtr& t) {
    PositionX::SetDHMSFromSeconds(left, t->RemainSeconds() > 0 ? t->RemainSeconds() : 0.0);
  });
  // The buttons are looked at again a second after the lock ends, so the
  // server's clock has passed it too.
  Engine::Ref<PositionPopup> self(this);
  // RefreshButton begins with StopTimer and so disposes of this very subscription and its timer.
  // If the lock has been extended meanwhile, it starts a new countdown.
  _cancelableEndTimer = _timer->ObservableOnEnd().Delay(1.0).Subscribe([self](const Vantel::Utility::ITimerPtr&) {
    if (self) self->RefreshButton();
  });
  // Started after both subscriptions are in place, so no tick or end can be missed.
  _timer->Start();
}

// Leads from the popup through the user search and a question to the request. Key, sector and name
// are copied before Close, and the later steps use the copies alone, since the popup may by then
// show another position.
void PositionPopup::Appoint() {
  if (!_job) return;
  const int32_t key = _job->KEY;
  const int64_t sector = _serverId;
  const std::string position = PositionName(_job);
  Close();
  auto search = Zov::UI_::OpenContent<UiUserSearch>(Zov::Extension::ToLocalize(kPositionTextSearch));
  if (!search) return;
  search->SetContent([key, sector, position](const Zov::Data::Source::Packet::AccountSummary& account) {
    auto councils = Zov::Data::Manager::Council::CouncilInfo();
    // Checked against the client's council data as soon as a user is picked, so someone who
    // already holds a position gets a toast instead of the question. Without that data the
    // question is asked anyway.
    if (councils && councils->HasPosition(account.account_id, -1)) {
      Zov::UI::ShowToastMessage(Zov::Extension::ToLocalize(kPositionTextHeld));
      return;
    }
    const std::string target = account.account_id;
    Zov::UI::OpenMessageBoxYesNo(
        Zov::Extension::ToLocalize(kPositionTextAskTitle),
        Zov::Text::Format(Zov::Extension::ToLocalize(kPositionTextAskAppoint), PositionGuild(account),
                          Widgets::EscapeMarkup(account.name), position),
        [key, sector, target](Zov::Scene::Ui::Result result) {
          if (result != Zov::Scene::Ui::Result::Yes) return;
          // Sent without handlers, so nothing here reacts to the answer.
          Net::Web::Manager::Send(std::make_shared<PositionW::CouncilApppointment>(sector, target, key), nullptr,
                                       nullptr, nullptr, LockType::Delayed);
        },
        Zov::Extension::ToLocalize(kPositionTextAppoint), "", false, true);
  });
}

// Unlike Appoint, the popup stays open under the question and closes on Yes. Key and sector are
// captured when the question opens, so the request names the position that was asked about.
void PositionPopup::Dismiss() {
  if (!_job || !_user) return;
  const int32_t key = _job->KEY;
  const int64_t sector = _serverId;
  Engine::Ref<PositionPopup> self(this);
  Zov::UI::OpenMessageBoxYesNo(
      Zov::Extension::ToLocalize(kPositionTextAskTitle),
      Zov::Text::Format(Zov::Extension::ToLocalize(kPositionTextAskDismiss), PositionGuild(*_user),
                        Widgets::EscapeMarkup(_user->name), PositionName(_job)),
      [self, key, sector](Zov::Scene::Ui::Result result) {
        if (result != Zov::Scene::Ui::Result::Yes) return;
        // The close depends on the popup still being there; the request does not and goes out
        // either way.
        if (self) self->Close();
        Net::Web::Manager::Send(std::make_shared<PositionW::CouncilPositionDismiss>(sector, key), nullptr, nullptr,
                                     nullptr, LockType::Delayed);
      },
      Zov::Extension::ToLocalize(kPositionTextDismiss), "", false, true);
}

void PositionPopup::Profile() {
  if (!_user) return;
  // The player's own page needs no call.
  if (PositionIsMe(_user)) {
    Close();
    ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNode, std::string(kPositionOwnCommander), false, nullptr);
    return;
  }
  // Another player's page opens after the server has answered. If the call fails, the popup stays
  // open and no page appears.
  Engine::Ref<PositionPopup> self(this);
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<Zov::Net::Web::Protocol::CommanderOtherInformation>(_user->account_id),
      [self](Zov::Net::Web::Protocol::CommanderOtherInformation& call) {
        if (!call.IsSuccess()) return;
        self->Close();
        if (auto page = Zov::UI_::FrameClassByName(kPositionOtherCommander)) {
          Zov::UI_::OpenContent(*page, Zov::UI_::ContentDataOf());
        }
      },
      nullptr, nullptr, LockType::Delayed);
}

// Reports the widget references, lists element by element. The holder, the row and the timers are
// not engine references and are left out.
void PositionPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose);
  v(labelTitle);
  v(widgetIcon);
  v(spriteIcon);
  v(commanderProfile);
  v(labelPosition);
  v(labelGuild);
  v(labelName);
  v(tableEffectList);
  for (auto& r : uiframeEffect) v(r);
  v(labelSystemShutdown);
  v(widgetAppointment);
  v(buttonAppointment);
  for (auto& r : labelAppointment) v(r);
  v(buttonAppointmentTime);
  v(labelAppointmentTime);
  v(widgetInfo);
  for (auto& r : buttonProfile) v(r);
  for (auto& r : labelProfile) v(r);
  for (auto& r : buttonMessage) v(r);
  for (auto& r : labelMessage) v(r);
  v(widgetDismissalInfo);
  v(buttonDismissal);
  v(labelDismissal);
}

}  // namespace Zov::Scene::Ui::Content::Council
