/*
 * Runs the dark zone event's page for its two editions, normal and deep. SetDarkZoneType picks the
 * edition and asks for the state, then the ranking; the answers come back through the callbacks
 * registered in OnWakeUp, are kept in _baseDarkZoneData and _baseRankingData, and are drawn by the
 * Refresh methods. Scouting, challenging and ticket buying read that kept state at the moment of
 * the press and send the request of the chosen edition. The explore button's wait lives in a
 * shared task timer, so it outlasts the page, and the report opens through a chain of answers held
 * together by _openReport.
 */
#include "screens/events/darkzone/ui_dark_zone.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/number/number.h"
#include "core/time/itimer.h"
#include "core/time/task_timer.h"
#include "core/time/timer.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/records/council_records.h"
#include "data/records/event_records.h"
#include "data/state/progress/dark_zone.h"
#include "data/state/social/council_targets.h"
#include "data/state/social/guild_targets.h"
#include "data/state/social/mail_targets.h"
#include "data/state/target_data.h"
#include "data/store/account_state.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/store/categories/event.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/mail.h"
#include "data/store/categories/ranking.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/event/dark_zone_calls.h"
#include "net/protocol/mail/mail_calls.h"
#include "net/web_manager.h"
#include "platform/engine/date_time.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "screens/events/darkzone/ui_dark_zone_ranking.h"
#include "screens/events/darkzone/ui_dark_zone_record.h"
#include "screens/events/fleetinfo/ui_popup_fleet_info.h"
#include "data/records/commander_records.h"
#include "data/tables/captain_tables.h"
#include "screens/events/darkzone/ui_frame_challenge_list.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "screens/field/dispatch/ui_depart_setting.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Event::DarkZone {

namespace {

namespace W = Zov::Net::Web::Protocol;
namespace DT = Zov::Data::Target;
namespace RP = Zov::Data::Source::Packet;
using Zov::Extension::ToLocalize;

constexpr int32_t kDzPageTextInformation = 101674, kDzPageTextDefenseFleet = 102767, kDzPageTextReport = 100764, kDzPageTextRanking = 101543;
constexpr int32_t kDzPageTextPrestige = 101801, kDzPageTextRank = 101981, kDzPageTextExplore = 100016, kDzPageTextChallenge = 101802;
constexpr int32_t kDzPageTextFreeScout = 101804, kDzPageTextSeconds = 101307, kDzPageTextAskTitle = 101671, kDzPageTextAskScout = 101795;
constexpr int32_t kDzPageTextScoutYes = 102187, kDzPageTextNoTicketBuy = 101793, kDzPageTextAskTicket = 101794, kDzPageTextDispatch = 102513;
// The setting is in seconds; OnRefreshEnemy turns it into milliseconds and then ticks.
constexpr const char* kRefreshCoolTimeKey = "DARKZONE_EVENT_REFRESH_COOLTIME";

// Runs at static initialization. The names tie the template's fields to the members, so a renamed
// or added reference has to be followed here, in the copy constructor and in VisitReferences.
const bool kDarkZoneTypes = [] {
  using P = UiDarkZone;
  Engine::TemplateTypes::Register<P>(P::FullName)
      .Inherits<Vantel::Framework::UI::UiPage>()
      .Field("labelPrestigePoint", &P::labelPrestigePoint)
      .Field("labelPrestigeTitle", &P::labelPrestigeTitle)
      .Field("labelRanking", &P::labelRanking)
      .Field("labelRankingTitle", &P::labelRankingTitle)
      .Field("labelChallengeNumber", &P::labelChallengeNumber)
      .Field("labelChallengeTitle", &P::labelChallengeTitle)
      .Field("labelFreeScoutNumber", &P::labelFreeScoutNumber)
      .Field("labelFreeScoutTitle", &P::labelFreeScoutTitle)
      .Field("labelNickname", &P::labelNickname)
      .Field("labelDefenseFleetForce", &P::labelDefenseFleetForce)
      .Field("labelInformationButton", &P::labelInformationButton)
      .Field("labelDefenseFleetButton", &P::labelDefenseFleetButton)
      .Field("labelReportButton", &P::labelReportButton)
      .Field("labelRankingButton", &P::labelRankingButton)
      .Field("labelExploreButton", &P::labelExploreButton)
      .Field("buttonBuyChallengeTicket", &P::buttonBuyChallengeTicket)
      .Field("buttonInformation", &P::buttonInformation)
      .Field("buttonDefenseFleet", &P::buttonDefenseFleet)
      .Field("buttonReport", &P::buttonReport)
      .Field("buttonRanking", &P::buttonRanking)
      .Field("buttonExplore", &P::buttonExplore)
      .Field("commanderbigProfile", &P::commanderbigProfile)
      .Field("uiframeChallengeList", &P::uiframeChallengeList);
  // The top right button belongs to the surrounding content page, so its press arrives as a
  // message and not through a click handler set in Awake.
  Engine::Messages::Register<P>(Zov::Scene::Ui::UiContentPage::kRightTopButtonMessage,
                                &P::OnClickContentPageRightTopButton);
  return true;
}();

// The member is cleared before the disposal, so code that runs during the disposal and comes back
// to the same member does not dispose it twice. An empty one may be passed.
void DarkZoneDisposeOne(Rx::Disposable& d) {
  Rx::Disposable running = d;
  d = Rx::Disposable();
  running.Dispose();
}

// The fleet screens' dispatch page, titled for the dark zone.
Engine::Ref<Zov::Scene::Ui::Content::Field::Depart::UiDepartSetting> DarkZoneOpenDispatchPage() {
  return Zov::UI_::OpenContent<Zov::Scene::Ui::Content::Field::Depart::UiDepartSetting>(ToLocalize(kDzPageTextDispatch));
}

}  // namespace

// Keeps the registered callbacks so that Unbind can give the same ones back. A new one has to be
// made and added in OnWakeUp and removed in Unbind.
struct UiDarkZone::Bindings {
  Zov::Data::Callback<DT::EventStructureForDarkZoneData> normal;
  Zov::Data::Callback<DT::EventStructureForDarkZoneDeepData> deep;
  Zov::Data::Callback<DT::Ranking::RankingDarkZone> normalRanking;
  Zov::Data::Callback<DT::Ranking::RankingDarkZoneDeep> deepRanking;
  Zov::Data::Callback<DT::OnNotifyEventDarkZoneScoutData> normalScout;
  Zov::Data::Callback<DT::OnNotifyEventDarkZoneDeepScoutData> deepScout;
  Zov::Data::Callback<DT::OnNotifyEventDarkZoneRefreshEnemyData> refresh;
  Zov::Data::Callback<DT::DataMail::TargetCategory> mail;
};

// Copies the references and nothing of the running page: edition, kept state, bindings,
// subscriptions and a waiting report are left at their defaults.
UiDarkZone::UiDarkZone(const UiDarkZone& other)
    : UiPageForZov(other),
      labelPrestigePoint(other.labelPrestigePoint),
      labelPrestigeTitle(other.labelPrestigeTitle),
      labelRanking(other.labelRanking),
      labelRankingTitle(other.labelRankingTitle),
      labelChallengeNumber(other.labelChallengeNumber),
      labelChallengeTitle(other.labelChallengeTitle),
      labelFreeScoutNumber(other.labelFreeScoutNumber),
      labelFreeScoutTitle(other.labelFreeScoutTitle),
      labelNickname(other.labelNickname),
      labelDefenseFleetForce(other.labelDefenseFleetForce),
      labelInformationButton(other.labelInformationButton),
      labelDefenseFleetButton(other.labelDefenseFleetButton),
      labelReportButton(other.labelReportButton),
      labelRankingButton(other.labelRankingButton),
      labelExploreButton(other.labelExploreButton),
      buttonBuyChallengeTicket(other.buttonBuyChallengeTicket),
      buttonInformation(other.buttonInformation),
      buttonDefenseFleet(other.buttonDefenseFleet),
      buttonReport(other.buttonReport),
      buttonRanking(other.buttonRanking),
      buttonExplore(other.buttonExplore),
      commanderbigProfile(other.commanderbigProfile),
      uiframeChallengeList(other.uiframeChallengeList) {}

UiDarkZone::~UiDarkZone() { Unbind(); }

void UiDarkZone::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(labelPrestigePoint), v(labelPrestigeTitle), v(labelRanking), v(labelRankingTitle), v(labelChallengeNumber);
  v(labelChallengeTitle), v(labelFreeScoutNumber), v(labelFreeScoutTitle), v(labelNickname), v(labelDefenseFleetForce);
  v(labelInformationButton), v(labelDefenseFleetButton), v(labelReportButton), v(labelRankingButton);
  v(labelExploreButton), v(buttonBuyChallengeTicket), v(buttonInformation), v(buttonDefenseFleet), v(buttonReport);
  v(buttonRanking), v(buttonExplore), v(commanderbigProfile), v(uiframeChallengeList);
}

// Sets what does not depend on the edition or on data: the captions and the click handlers.
// Handlers read the edition and the state when pressed, so they need not be set again when either
// changes.
void UiDarkZone::Awake() {
  UiPageForZov::Awake();
  (void)kDarkZoneTypes;
  using Zov::Scene::Ui::Extension::SetClickEvent;
  using Zov::Scene::Ui::Extension::SetLocalized;
  SetLocalized(labelInformationButton, kDzPageTextInformation);
  SetLocalized(labelDefenseFleetButton, kDzPageTextDefenseFleet);
  SetLocalized(labelReportButton, kDzPageTextReport);
  SetLocalized(labelRankingButton, kDzPageTextRanking);
  SetLocalized(labelPrestigeTitle, kDzPageTextPrestige);
  SetLocalized(labelRankingTitle, kDzPageTextRank);
  SetLocalized(labelExploreButton, kDzPageTextExplore);
  SetLocalized(labelChallengeTitle, kDzPageTextChallenge);
  SetLocalized(labelFreeScoutTitle, kDzPageTextFreeScout);
  Engine::Ref<UiDarkZone> self(this);
  // This helper lives only during Awake and can borrow self; the inner handler outlives it and
  // therefore takes its own copy.
  auto on = [&self](const Engine::Ref<DevKit_::Button_::ElementButton>& button, void (UiDarkZone::*action)()) {
    if (!button) return;
    SetClickEvent(button, [self, action] {
      if (self) (self.Get()->*action)();
    });
  };
  if (buttonBuyChallengeTicket) {
    SetClickEvent(buttonBuyChallengeTicket, [self] {
      // The empty id means no opponent is waiting, so the purchase is not followed by the dispatch
      // page.
      if (self) self->OpenPopupMessageBuyChallengeTicket("");
    });
  }
  if (buttonInformation) {
    SetClickEvent(buttonInformation, [self] {
      // Without a state there is nothing to fill the popup with, so it is not opened at all.
      if (!self || !self->_baseDarkZoneData) return;
      if (auto popup = Zov::UI_::OpenPopUp<DrakZone::UiPopupFleetInfo>(true, true)) {
        popup->SetContent(self->_baseDarkZoneData);
      }
    });
  }
  if (buttonDefenseFleet) {
    SetClickEvent(buttonDefenseFleet, [self] {
      if (!self) return;
      // The settings open on this edition's defence fleet.
      if (auto page = DarkZoneOpenDispatchPage()) page->SetDarkZoneFleet(static_cast<int32_t>(self->_darkZoneType));
    });
  }
  if (buttonRanking) {
    SetClickEvent(buttonRanking, [self] {
      if (!self) return;
      if (auto page = Zov::UI_::OpenContent<UiDarkZoneRanking>()) page->SetDarkZoneType(self->_darkZoneType);
    });
  }
  // Exploring asks for a new set of opponents.
  on(buttonExplore, &UiDarkZone::OnRefreshEnemyPressed);
  on(buttonReport, &UiDarkZone::OnReportPressed);
  // The list starts empty instead of showing what the template holds until the first state
  // arrives.
  if (uiframeChallengeList) uiframeChallengeList->SetEmpty();
}

// The old callbacks go first, then the new ones are made and registered, and last the page is
// drawn from what it already holds: state kept through a sleep reappears without waiting for an
// answer.
void UiDarkZone::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  Unbind();
  _bindings = std::make_unique<Bindings>();
  Engine::Ref<UiDarkZone> self(this);
  using Zov::Data::MakeCallback;
  using Zov::Data::Manager;
  // Both editions are heard whatever this page's edition: each keeps what
  // it receives.
  auto onState = [self](const std::shared_ptr<DT::BaseEventStructureForDarkZoneData>& state) {
    if (!self) return;
    self->_baseDarkZoneData = state;
    self->RefreshData();
  };
  auto onRanking = [self](const std::shared_ptr<DT::Ranking::BaseRankingDarkZone>& ranking) {
    if (!self) return;
    self->_baseRankingData = ranking;
    self->RefreshRankingData();
  };
  _bindings->normal = MakeCallback<DT::EventStructureForDarkZoneData>(
      [onState](const std::shared_ptr<DT::EventStructureForDarkZoneData>& s) { onState(s); });
  _bindings->deep = MakeCallback<DT::EventStructureForDarkZoneDeepData>(
      [onState](const std::shared_ptr<DT::EventStructureForDarkZoneDeepData>& s) { onState(s); });
  _bindings->normalRanking = MakeCallback<DT::Ranking::RankingDarkZone>(
      [onRanking](const std::shared_ptr<DT::Ranking::RankingDarkZone>& r) { onRanking(r); });
  _bindings->deepRanking = MakeCallback<DT::Ranking::RankingDarkZoneDeep>(
      [onRanking](const std::shared_ptr<DT::Ranking::RankingDarkZoneDeep>& r) { onRanking(r); });
  _bindings->normalScout = MakeCallback<DT::OnNotifyEventDarkZoneScoutData>(
      [self](const std::shared_ptr<DT::OnNotifyEventDarkZoneScoutData>& n) {
        // Only the account id is taken from the notice. The popup reads the details from the kept
        // state, so the state must hold the scouting result by now, or nothing opens.
        if (self && n) self->OpenScoutInformationPopup(n->target_account_id);
      });
  _bindings->deepScout = MakeCallback<DT::OnNotifyEventDarkZoneDeepScoutData>(
      [self](const std::shared_ptr<DT::OnNotifyEventDarkZoneDeepScoutData>& n) {
        if (self && n) self->OpenScoutInformationPopup(n->target_account_id);
      });
  // The wait starts with this notice and not with the press, so a request that brings no notice
  // costs the player no waiting time.
  _bindings->refresh = MakeCallback<DT::OnNotifyEventDarkZoneRefreshEnemyData>(
      [self](const std::shared_ptr<DT::OnNotifyEventDarkZoneRefreshEnemyData>&) {
        if (self) self->OnRefreshEnemy();
      });
  _bindings->mail = MakeCallback<DT::DataMail::TargetCategory>([self](const std::shared_ptr<DT::DataMail::TargetCategory>&) {
    if (!self || !self->_openReport) return;
    // Runs once per press. The function is moved out and the member cleared before the call,
    // because OpenReport removes mails and a further mail change must not start it a second time.
    // The explicit null is needed: a moved-from std::function has no guaranteed value.
    auto run = std::move(self->_openReport);
    self->_openReport = nullptr;
    run();
  });
  Manager::AddOnChangeTargetDataCallback<DT::EventStructureForDarkZoneData>(_bindings->normal);
  Manager::AddOnChangeTargetDataCallback<DT::EventStructureForDarkZoneDeepData>(_bindings->deep);
  Manager::AddOnChangeTargetDataCallback<DT::Ranking::RankingDarkZone>(_bindings->normalRanking);
  Manager::AddOnChangeTargetDataCallback<DT::Ranking::RankingDarkZoneDeep>(_bindings->deepRanking);
  Manager::AddOnChangeTargetDataCallback<DT::OnNotifyEventDarkZoneScoutData>(_bindings->normalScout);
  Manager::AddOnChangeTargetDataCallback<DT::OnNotifyEventDarkZoneDeepScoutData>(_bindings->deepScout);
  Manager::AddOnChangeTargetDataCallback<DT::OnNotifyEventDarkZoneRefreshEnemyData>(_bindings->refresh);
  Manager::AddOnChangeTargetDataCallback<DT::DataMail::TargetCategory>(_bindings->mail);
  // Drawn by hand, for data that was kept, or a cool time that went on, while the page slept.
  RefreshData();
  RefreshRankingData();
  RefreshCommanderProfile();
}

// The two timer subscriptions are made by RefreshExploreCoolTime and not along with the bindings,
// so they are dropped before the early return. With that, the method can be called again at any
// point.
void UiDarkZone::Unbind() {
  DarkZoneDisposeOne(_disposableTimer);
  DarkZoneDisposeOne(_disposableTimerEnd);
  if (!_bindings) return;
  using Zov::Data::Manager;
  // The removals mirror the registrations in OnWakeUp, type by type, and come before the reset,
  // which destroys the callbacks.
  Manager::RemoveOnChangeTargetDataCallback<DT::EventStructureForDarkZoneData>(_bindings->normal);
  Manager::RemoveOnChangeTargetDataCallback<DT::EventStructureForDarkZoneDeepData>(_bindings->deep);
  Manager::RemoveOnChangeTargetDataCallback<DT::Ranking::RankingDarkZone>(_bindings->normalRanking);
  Manager::RemoveOnChangeTargetDataCallback<DT::Ranking::RankingDarkZoneDeep>(_bindings->deepRanking);
  Manager::RemoveOnChangeTargetDataCallback<DT::OnNotifyEventDarkZoneScoutData>(_bindings->normalScout);
  Manager::RemoveOnChangeTargetDataCallback<DT::OnNotifyEventDarkZoneDeepScoutData>(_bindings->deepScout);
  Manager::RemoveOnChangeTargetDataCallback<DT::OnNotifyEventDarkZoneRefreshEnemyData>(_bindings->refresh);
  Manager::RemoveOnChangeTargetDataCallback<DT::DataMail::TargetCategory>(_bindings->mail);
  _bindings.reset();
}

// A report still waiting for its mail answer is given up, so it does not open over whatever the
// player went to. State and ranking stay for the next waking.
void UiDarkZone::OnSleep() {
  Unbind();
  _openReport = nullptr;
  UiPageForZov::OnSleep();
}

// A page closed while its answers are on the way: they change nothing here.
void UiDarkZone::OnClose() {
  Unbind();
  _openReport = nullptr;
  // Sleep keeps these two, closing forgets them, so a page opened again does not begin with the
  // numbers of its last use.
  _baseDarkZoneData.reset();
  _baseRankingData.reset();
  if (uiframeChallengeList) uiframeChallengeList->SetEmpty();
  UiPageForZov::OnClose();
}

// Any value other than Deep is handled as the normal edition.
bool UiDarkZone::Deep() const { return _darkZoneType == EventDarkZoneType::Deep; }

void UiDarkZone::OnClickContentPageRightTopButton() { Zov::UI_::OpenHelpList(Deep() ? 30100003 : 30100002); }

// Asks for the state of the current edition. The answer itself is ignored here, since the page
// takes the state from its callbacks; onSuccess is for a step that must wait for it and may be
// empty. The generic parameter of the handler lets it serve the answer types of both editions.
void UiDarkZone::SendState(std::function<void()> onSuccess) {
  const std::string type = std::to_string(_darkZoneEventCode);
  auto done = [onSuccess](auto&) {
    if (onSuccess) onSuccess();
  };
  if (Deep()) {
    Zov::Scene::Ui::SendFor(*this, std::make_shared<W::EventDarkZoneDeepInfo>(type), nullptr,
                                 W::EventDarkZoneDeepInfo::OnComplete(done));
  } else {
    Zov::Scene::Ui::SendFor(*this, std::make_shared<W::EventDarkZoneInfo>(type), nullptr,
                                 W::EventDarkZoneInfo::OnComplete(done));
  }
}

UiDarkZone& UiDarkZone::SetDarkZoneType(EventDarkZoneType type) {
  _darkZoneType = type;
  // Deep() reads the type stored just above, so the two lines cannot be swapped: the deep edition
  // becomes event 115, the other one 110.
  _darkZoneEventCode = Deep() ? 115 : 110;
  // The title belongs to the content page around this one. When there is no such parent this part
  // is skipped, and the requests below are sent all the same.
  if (auto shell = sceneObject()->GetComponentInParent<UiContentPage>()) {
    if (!shell->Contents) shell->Contents = std::make_shared<UiContentPage::ContentData>();
    shell->Contents->ContentType = UiContentPage::EContentType::information;
    const auto* row = Zov::Table::Manager::event_base.GetItem(_darkZoneEventCode);
    // An event missing from the table gives an empty title.
    shell->Contents->Title = row ? row->NAME() : std::string();
    shell->Refresh();
  }
  // The name line differs between the editions, so it is written again after the type has changed.
  RefreshCommanderProfile();
  // Copied now, so the ranking asked for after the answer is that of the edition chosen in this
  // call, even if the page has been given another type by then.
  const bool deep = Deep();
  SendState([deep] {
    if (deep) {
      Zov::Net::Web::Manager::Send(std::make_shared<W::EventDarkZoneDeepRanking>(), Zov::Scene::Ui::LockType::Delayed);
    } else {
      Zov::Net::Web::Manager::Send(std::make_shared<W::EventDarkZoneRanking>(), Zov::Scene::Ui::LockType::Delayed);
    }
  });
  return *this;
}

// Builds the name from the inside out: the nickname, then the server number in the deep edition,
// then the guild tag in front. Nickname Nova on server 12 reads "Nova #12" there and "Nova" in the
// normal edition.
void UiDarkZone::RefreshCommanderProfile() {
  std::string name = Widgets::EscapeMarkup(Zov::Data::Manager::Commander::Nickname());
  if (Deep()) {
    const auto account = Zov::Data::Manager::Common::Account();
    // Without an account the number shown is 0.
    name = Zov::Text::Format("{0} #{1}", name, account ? account->server_id : 0);
  }
  const auto mine = Zov::Data::Manager::Guild::MyGuild();
  const auto guild = Zov::Data::Manager::Guild::GuildData();
  // Membership and the guild's data are separate records, so both are tested: a guild id of 0 or
  // an empty short name leaves the tag out.
  if (mine && mine->guild_id != 0 && guild && !guild->short_name.empty()) {
    name = "[FFA400FF][" + Widgets::EscapeMarkup(guild->short_name) + "][-]" + name;
  }
  if (labelNickname) labelNickname->text(name);
  if (commanderbigProfile) {
    const auto profile = Zov::Data::Manager::Common::AccountProfile();
    // Without a profile the picture gets an empty string, so it does not keep the one set before.
    commanderbigProfile->Set(profile ? profile->ProfileURLOrCharacter() : std::string());
  }
}

// Draws the kept state. Without one the numbers are left blank and not 0, so a page still waiting
// does not look like one with no tickets.
void UiDarkZone::RefreshData() {
  const auto& state = _baseDarkZoneData;
  using Zov::Scene::Ui::Extension::ToNumberWithComma;
  auto number = [](const Engine::Ref<Widgets::Label>& label, const std::string& text) {
    if (label) label->text(text);
  };
  number(labelChallengeNumber, state ? ToNumberWithComma(state->battle_ticket) : std::string());
  number(labelFreeScoutNumber, state ? ToNumberWithComma(state->RemainFreeScoutCount()) : std::string());
  number(labelDefenseFleetForce, state ? ToNumberWithComma(state->force_value) : std::string());
  if (uiframeChallengeList) {
    if (state) {
      Engine::Ref<UiDarkZone> self(this);
      // The list reports presses by account id: the first handler is for scouting, the second for
      // the challenge.
      uiframeChallengeList->Set(
          state, [self](const std::string& id) { if (self) self->OnClickScoutButton(id); },
          [self](const std::string& id) { if (self) self->OnClickChallengeButton(id); });
    } else {
      uiframeChallengeList->SetEmpty();
    }
  }
  // Comes last in both cases, because the explore button depends on the state as well as on the
  // timer.
  RefreshExploreCoolTime();
}

void UiDarkZone::RefreshRankingData() {
  // Both the ranking and the player's own entry in it can be missing. Points then read 0 and the
  // rank "-"; a rank of 0 also reads "-", while rank 12 reads "12".
  const auto* mine = _baseRankingData ? _baseRankingData->MyRankingBase() : nullptr;
  Zov::Scene::Ui::Extension::SetComma(labelPrestigePoint, mine ? mine->point : 0);
  if (labelRanking) labelRanking->text(mine && mine->rank != 0 ? std::to_string(mine->rank) : "-");
}

// Sets the explore button to one of three states: hidden without a defence fleet, enabled when no
// wait is running, or disabled with a countdown. It is called for new data, on waking, when a wait
// begins and when it ends, so the former subscriptions are dropped first; otherwise several would
// write to the same label.
void UiDarkZone::RefreshExploreCoolTime() {
  DarkZoneDisposeOne(_disposableTimer);
  DarkZoneDisposeOne(_disposableTimerEnd);
  if (!buttonExplore) return;
  if (!_baseDarkZoneData || !_baseDarkZoneData->IsSettingFleetDefense()) {
    buttonExplore->sceneObject()->SetActive(false);
    return;
  }
  buttonExplore->sceneObject()->SetActive(true);
  // The timer is fetched by one key whatever the edition, so the normal and the deep page share a
  // single wait.
  const auto timer = Zov::TaskTimer::Instance()->Get(Zov::TaskTimerKey::DarkZoneExploreCoolTime);
  if (!timer || !timer->IsWorking()) {
    buttonExplore->isEnabled(true);
    // Puts the caption back that the countdown had overwritten.
    Zov::Scene::Ui::Extension::SetLocalized(labelExploreButton, kDzPageTextExplore);
    return;
  }
  buttonExplore->isEnabled(false);
  // The whole time left in seconds: a 75-second wait reads 75, not 15.
  Engine::Ref<UiDarkZone> self(this);
  auto show = [self](const Vantel::Utility::ITimerPtr& t) {
    if (!self || !t || !self->labelExploreButton) return;
    // Rounds up to the full second: 74.2 seconds left becomes 75.199 and shows 75, exactly 75
    // stays 75, and 0.3 shows 1, so the label does not reach 0 while a noticeable part of a second
    // is left.
    const auto seconds = Zov::Number::TruncToInt64(t->RemainSeconds() + 0.999);
    self->labelExploreButton->text(Zov::Text::Format("{0}{1}", seconds, ToLocalize(kDzPageTextSeconds)));
  };
  // The first value is written at once instead of at the first tick.
  show(timer);
  _disposableTimer = timer->ObservableOnEverySecond().Subscribe(show);
  // At the end the method runs again, finds the timer no longer working and enables the button.
  // That call also disposes this subscription, which is why the members are cleared before
  // disposal.
  _disposableTimerEnd = timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
    if (self) self->RefreshExploreCoolTime();
  });
}

void UiDarkZone::OnRefreshEnemyPressed() {
  // The timer is asked again here, since a wait may be running that the button does not show yet.
  if (Zov::TaskTimer::Instance()->IsWorking(Zov::TaskTimerKey::DarkZoneExploreCoolTime)) return;
  if (Deep()) {
    Zov::Net::Web::Manager::Send(std::make_shared<W::EventDarkZoneDeepRefreshEnemy>(), Zov::Scene::Ui::LockType::Delayed);
  } else {
    Zov::Net::Web::Manager::Send(std::make_shared<W::EventDarkZoneRefreshEnemy>(), Zov::Scene::Ui::LockType::Delayed);
  }
}

// Starts the wait after the server has given new opponents, then redraws the button. A setting of
// 0 or less means no wait and cancels one that is still running.
void UiDarkZone::OnRefreshEnemy() {
  const float seconds = Zov::Table::Manager::event_config.GetFloat(kRefreshCoolTimeKey);
  auto timers = Zov::TaskTimer::Instance();
  if (seconds > 0) {
    // In whole milliseconds, held to what a timer started now can count: a
    // setting past that (a float reaches 3.4e38) still holds the button.
    const int64_t longestMs = (std::numeric_limits<int64_t>::max() - Vantel::Utility::Timer::SynchronizedTick()) /
                              Engine::TimeSpan::TicksPerMillisecond;
    // A setting of 7.5 gives 7500 milliseconds. The cap was found by dividing by the ticks per
    // millisecond, so multiplying back below stays within int64.
    const int64_t ms = std::min(Zov::Number::RoundToInt64(static_cast<double>(seconds) * 1000.0), longestMs);
    auto timer = timers->AddOrSet(Zov::TaskTimerKey::DarkZoneExploreCoolTime,
                                  Zov::Number::Multiply(ms, Engine::TimeSpan::TicksPerMillisecond));
    // A timer that AddOrSet hands back already running is left alone.
    if (timer && !timer->IsWorking()) timer->Start();
  } else {
    timers->Cancel(Zov::TaskTimerKey::DarkZoneExploreCoolTime);
  }
  RefreshExploreCoolTime();
}

// An opponent scouted before is shown again from the kept state, without a question, a request or
// a cost. Otherwise the player is asked first, and the result arrives later through the scout
// notice.
void UiDarkZone::OnClickScoutButton(const std::string& accountId) {
  const auto state = _baseDarkZoneData;
  if (!state) return;
  if (state->GetScoutData(accountId)) {
    OpenScoutInformationPopup(accountId);
    return;
  }
  // Edition and account id are copied into the handler, because the box is answered after this
  // method has returned.
  const bool deep = Deep();
  auto onYes = [deep, accountId](Zov::Scene::Ui::Result result) {
    if (result != Zov::Scene::Ui::Result::Yes) return;
    if (deep) {
      Zov::Net::Web::Manager::Send(std::make_shared<W::EventDarkZoneDeepScout>(accountId), Zov::Scene::Ui::LockType::Delayed);
    } else {
      Zov::Net::Web::Manager::Send(std::make_shared<W::EventDarkZoneScout>(accountId), Zov::Scene::Ui::LockType::Delayed);
    }
  };
  // With a free scouting left a plain question is enough; with none left the box names the gold
  // price, which comes from the state. The same handler serves both and sends the same request.
  if (state->RemainFreeScoutCount() >= 1) {
    Zov::UI::OpenMessageBoxYesNo(ToLocalize(kDzPageTextAskTitle), ToLocalize(kDzPageTextAskScout), onYes, ToLocalize(kDzPageTextScoutYes),
                                 "", false, true);
  } else {
    Zov::UI::OpenMessageboxUseGold(ToLocalize(kDzPageTextAskScout), state->ScoutConsumeGold(), onYes, false, true);
  }
}

// Reached from the scout button and from the scout notice. It needs the scouting result in the
// kept state and returns quietly without one; the target's own entry may be missing, which only
// leaves the name empty.
void UiDarkZone::OpenScoutInformationPopup(const std::string& accountId) {
  const auto state = _baseDarkZoneData;
  const auto scout = state ? state->GetScoutData(accountId) : nullptr;
  if (!scout) return;
  const auto target = state->GetTargetData(accountId);
  std::vector<DrakZone::UiPopupFleetInfo::HeroInfo> captains;
  for (const auto& [heroId, hero] : scout->captains) {
    const auto* row = Zov::Table::Manager::hero_base.GetItem(heroId);
    // A captain unknown to the hero table is left out, while one that merely lacks its list row
    // stays in with an empty name.
    if (!row) continue;
    const auto* list = Zov::Table::Manager::hero_list.GetItem(row->LIST_KEY);
    std::vector<std::pair<std::string, int32_t>> skills;
    for (const auto& [skill, level] : hero.skill) skills.emplace_back(skill, level);
    captains.emplace_back(heroId, hero.level, list ? ToLocalize(list->NAME_) : std::string(), 0, std::move(skills),
                          std::nullopt);
  }
  // A computer opponent's name is a text template: the full name expands it.
  const std::string name = target ? target->FullName_() : std::string();
  // Only the deep edition's result carries a server, so its type decides: any other result passes
  // -1 in place of a server id.
  const auto* deep = dynamic_cast<const RP::DarkZoneDeepScout*>(scout.get());
  DrakZone::UiPopupFleetInfo::EquipItems equipment;
  // Each item is copied into an object of its own, so the popup does not depend on how long the
  // scouting result lives.
  for (const auto& [slot, item] : scout->equip) equipment.emplace_back(slot, std::make_shared<const RP::EquipItem>(item));
  DrakZone::UiPopupFleetInfo::Ships ships;
  for (const auto& [ship, count] : scout->ships) ships.emplace_back(ship, count);
  if (auto popup = Zov::UI_::OpenPopUp<DrakZone::UiPopupFleetInfo>(true, true)) {
    popup->SetContent(name, deep ? deep->server_id : -1, equipment, scout->convergence, scout->battery, captains, ships);
  }
}

void UiDarkZone::OnClickChallengeButton(const std::string& accountId) {
  const auto state = _baseDarkZoneData;
  if (!state) return;
  // Without a ticket the purchase is offered first. The opponent's id goes along, so a successful
  // purchase leads on to the dispatch page and the player need not press again.
  if (state->battle_ticket < 1) {
    OpenPopupMessageBuyChallengeTicket(accountId);
    return;
  }
  OpenDispatch(accountId);
}

// The battle is sent from the fleet screens' dispatch page.
void UiDarkZone::OpenDispatch(const std::string& accountId) {
  // The target as the state holds it now (after a ticket purchase too).
  const auto target = _baseDarkZoneData ? _baseDarkZoneData->GetTargetData(accountId) : nullptr;
  // An opponent no longer in the state gives an empty name; the page still opens with the account
  // id.
  const std::string name = target ? target->FullNameWithServerId() : std::string();
  if (auto page = DarkZoneOpenDispatchPage()) page->SetDarkZoneBattle(accountId, name, static_cast<int32_t>(_darkZoneType));
}

// Serves the buy button, with an empty id, and a challenge made without tickets, with the
// opponent's id. The number of purchases left decides: below 1 there is just a toast, otherwise
// the box shows that number together with the price from the state.
void UiDarkZone::OpenPopupMessageBuyChallengeTicket(const std::string& targetAccountId) {
  const auto state = _baseDarkZoneData;
  if (!state) return;
  const int32_t left = state->RemainBattleTicketBuyCount();
  if (left < 1) {
    Zov::UI::ShowToastMessage(ToLocalize(kDzPageTextNoTicketBuy));
    return;
  }
  const bool deep = Deep();
  Engine::Ref<UiDarkZone> self(this);
  // Runs after a successful purchase of either edition, hence the generic parameter. The dispatch
  // page is opened only when an opponent was waiting.
  auto afterBuy = [self, targetAccountId](auto&) {
    if (self && !targetAccountId.empty()) self->OpenDispatch(targetAccountId);
  };
  Zov::UI::OpenMessageboxUseGold(
      Zov::Text::Format(ToLocalize(kDzPageTextAskTicket), left), state->BuyBattleTicketConsumeGold(),
      [deep, afterBuy, owner = Engine::Ref<Engine::Component>(this)](Zov::Scene::Ui::Result result) {
        if (result != Zov::Scene::Ui::Result::Yes) return;
        if (deep) {
          Zov::Scene::Ui::SendFor(owner, std::make_shared<W::EventDarkZoneDeepBattleTicketBuy>(), nullptr,
                                       W::EventDarkZoneDeepBattleTicketBuy::OnComplete(afterBuy));
        } else {
          Zov::Scene::Ui::SendFor(owner, std::make_shared<W::EventDarkZoneBattleTicketBuy>(), nullptr,
                                       W::EventDarkZoneBattleTicketBuy::OnComplete(afterBuy));
        }
      },
      false, true);
}

// The report opens in steps: the state is asked for, its success asks for the mail categories, and
// the mail callback then runs _openReport. The state comes first because OpenReport compares the
// mails with the event id and round it holds. The member is set before anything is sent, so the
// mail answer finds it in place.
void UiDarkZone::OnReportPressed() {
  Engine::Ref<UiDarkZone> self(this);
  _openReport = [self] {
    if (self) self->OpenReport();
  };
  SendState([] { Zov::Net::Web::Manager::Send(std::make_shared<W::MailGetCategorys>(), Zov::Scene::Ui::LockType::Delayed); });
}

// Records of another event, or of an older round of this one, would read as
// this round's: they leave the cache (locally; nothing is sent) before the
// first page is asked for. Mails without the two parameters stay.
void UiDarkZone::OpenReport() {
  // The same category name filters the cache, finds the mail list and is handed to the record
  // page, so the three always speak of one edition.
  const std::string category = Deep() ? "dark_zone_deep_battle" : "dark_zone_battle";
  const auto state = _baseDarkZoneData;
  const std::string eventId = state ? state->event_id : std::string();
  const std::string rotate = state ? std::to_string(state->event_rotate) : std::string();
  // The round is empty only when there is no state. Without a state or an event id there is
  // nothing to compare with, and the cache is left as it is.
  if (!eventId.empty() && !rotate.empty()) {
    Zov::Data::Manager::Mail::RemoveMailAll([&](const Zov::Data::Manager::Mail::CachedMail& mail) {
      if (mail.CategoryId != category) return false;
      const auto& params = mail.MessageParams();
      // True removes the mail. With event "a" in round 4 as the current one, a mail of event "b"
      // goes, one of "a" in round 3 goes, and one of "a" in round 4 stays. A parameter that is
      // missing is not held against the mail: with no event id, the round alone decides.
      if (const auto id = params.find("event_id"); id != params.end() && id->second != eventId) return true;
      const auto round = params.find("event_rotate");
      return round != params.end() && round->second != rotate;
    });
  }
  const auto info = Zov::Data::Manager::Mail::GetCategoryByCategoryId(category);
  // When the mail data does not know the category, no page is opened.
  if (!info) return;
  info->GetFristPage(
      Zov::Data::Target::DataMail::TargetCategory::Information::Callback([category](const auto&) {
        if (auto page = Zov::UI_::OpenContent<UiDarkZoneRecord>()) page->SetData(category);
      }));
}

}  // namespace Zov::Scene::Ui::Content::Event::DarkZone
