/*
 * Shows one sector's council: its coins, flag, name and consul, with tabs for assembly, affairs
 * and hacking below. SetContent stores the sector, sends two requests and draws what the store
 * already holds; the answers come back as store events that run Refresh again. Refresh rebuilds
 * the whole state each time, including the single countdown that _timer and _cancelables hold
 * between them. When a countdown ends it sends another request rather than changing the page
 * itself, so the store stays the source of what is shown.
 */
#include "ui/content/council/ui_module_council_main.h"

#include <memory>
#include <string>
#include <utility>

#include "core/number/number.h"
#include "core/time/timer.h"
#include "core/util/scene/extension.h"
#include "core/util/text/string_format.h"
#include "core/x/x_date_time.h"
#include "data/records/account_records.h"
#include "data/records/council_records.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/social/council_targets.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/council.h"
#include "data/store/categories/guild.h"
#include "net/protocol/council/council_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/rx/disposable.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "ui/content/council/council_screens.h"
#include "ui/content/council/guild_member_search.h"
#include "ui/content/council/ui_council_gather_noble_coin_item.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "data/tables/to_localize.h"
#include "ui/widgets/icons/ui_icon_profile.h"

namespace Zov::Scene::Ui::Content::Council {

namespace {

namespace CouncilHubX = Zov::Scene::Ui::Extension;
namespace CouncilHubW = Zov::Net::Web::Protocol;

// Ids of localized texts. The contribution text serves twice, as the button's label and as the
// title of the content that button opens.
constexpr int32_t kTextPersonalCoin = 101659;
constexpr int32_t kTextCouncilCoin = 103054;
constexpr int32_t kTextContribution = 101706;
constexpr int32_t kTextAppointConsul = 100857;
constexpr int32_t kTextAssembly = 101596;
constexpr int32_t kTextAffairs = 101722;
constexpr int32_t kTextHacking = 101721;

const bool kCouncilHubTypes = [] {
  using C = UiModuleCouncilMain;
  Engine::TemplateTypes::Register<C>(C::FullName)
      .Inherits<UiPageForZov>()
      .Field("labelServerNovelCoin", &C::labelServerNovelCoin)
      .Field("uiframeServerGatherCoin", &C::uiframeServerGatherCoin)
      .Field("labelServerNovelCoinValue", &C::labelServerNovelCoinValue)
      .Field("labelPersonalNovelCoinValue", &C::labelPersonalNovelCoinValue)
      .Field("labelPersonalNovelCoin", &C::labelPersonalNovelCoin)
      .Field("uiframePersonalGatherCoin", &C::uiframePersonalGatherCoin)
      .Field("buttonContribution", &C::buttonContribution)
      .Field("labelContribution", &C::labelContribution)
      .Field("spriteFlag", &C::spriteFlag)
      .Field("labelServerNameValue", &C::labelServerNameValue)
      .Field("buttonAppointmentConsul", &C::buttonAppointmentConsul)
      .Field("labelAppointmentConsul", &C::labelAppointmentConsul)
      .Field("labelAppointmentConsulTimeleft", &C::labelAppointmentConsulTimeleft)
      .Field("spriteIconSymbol", &C::spriteIconSymbol)
      .Field("labelConsulName", &C::labelConsulName)
      .Field("commanderConsul", &C::commanderConsul)
      .Field("togglegroupTabBtn", &C::togglegroupTabBtn)
      .Field("toggleAssembly", &C::toggleAssembly)
      .Field("labelAssembly", &C::labelAssembly)
      .Field("toggleAffairs", &C::toggleAffairs)
      .Field("labelAffairs", &C::labelAffairs)
      .Field("toggleHacking", &C::toggleHacking)
      .Field("labelHacking", &C::labelHacking);
  return true;
}();

// Accepts an empty reference, so a template that lacks a part is simply left without it.
template <class T>
void ShowCouncilHubPart(const Engine::Ref<T>& part, bool shown) {
  if (part) part->sceneObject()->SetActive(shown);
}

// A window whose end (epoch seconds; 0 for none) is still ahead. The end's
// own second counts as over: a countdown that ends asks the server again, and
// an answer arriving within that second must not start a countdown of nothing
// that asks once more.
bool CouncilWindowOpen(int64_t end) {
  if (end == 0 || Zov::Extension::IsPassed(XDateTime::EpochToDateTime(end))) return false;
  // With an end of 1000, a clock of 999.9 truncates to 999 and the window is open; at 1000.0 it is
  // closed, whatever IsPassed makes of that exact instant.
  return end > Zov::Number::TruncToInt64(Vantel::Utility::Timer::SynchronizedSecond());
}

}  // namespace

UiModuleCouncilMain::UiModuleCouncilMain() = default;
// A copy is a fresh page: the template's widgets, none of the original's
// countdown or subscriptions (Refresh makes its own).
UiModuleCouncilMain::UiModuleCouncilMain(const UiModuleCouncilMain& other)
    : UiPageForZov(other),
      labelServerNovelCoin(other.labelServerNovelCoin),
      uiframeServerGatherCoin(other.uiframeServerGatherCoin),
      labelServerNovelCoinValue(other.labelServerNovelCoinValue),
      labelPersonalNovelCoinValue(other.labelPersonalNovelCoinValue),
      labelPersonalNovelCoin(other.labelPersonalNovelCoin),
      uiframePersonalGatherCoin(other.uiframePersonalGatherCoin),
      buttonContribution(other.buttonContribution),
      labelContribution(other.labelContribution),
      spriteFlag(other.spriteFlag),
      labelServerNameValue(other.labelServerNameValue),
      buttonAppointmentConsul(other.buttonAppointmentConsul),
      labelAppointmentConsul(other.labelAppointmentConsul),
      labelAppointmentConsulTimeleft(other.labelAppointmentConsulTimeleft),
      spriteIconSymbol(other.spriteIconSymbol),
      labelConsulName(other.labelConsulName),
      commanderConsul(other.commanderConsul),
      togglegroupTabBtn(other.togglegroupTabBtn),
      toggleAssembly(other.toggleAssembly),
      labelAssembly(other.labelAssembly),
      toggleAffairs(other.toggleAffairs),
      labelAffairs(other.labelAffairs),
      toggleHacking(other.toggleHacking),
      labelHacking(other.labelHacking),
      _serverId(other._serverId) {}
// Drops the countdown's subscriptions with the page, for a page destroyed without OnClose having
// run.
UiModuleCouncilMain::~UiModuleCouncilMain() { StopTimer(); }

void UiModuleCouncilMain::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(labelServerNovelCoin);
  v(uiframeServerGatherCoin);
  v(labelServerNovelCoinValue);
  v(labelPersonalNovelCoinValue);
  v(labelPersonalNovelCoin);
  v(uiframePersonalGatherCoin);
  v(buttonContribution);
  v(labelContribution);
  v(spriteFlag);
  v(labelServerNameValue);
  v(buttonAppointmentConsul);
  v(labelAppointmentConsul);
  v(labelAppointmentConsulTimeleft);
  v(spriteIconSymbol);
  v(labelConsulName);
  v(commanderConsul);
  v(togglegroupTabBtn);
  v(toggleAssembly);
  v(toggleAffairs);
  v(toggleHacking);
  // Each tab keeps a list of labels rather than one, so these are visited label by label. A
  // reference member added to the class needs its own entry in this method and in the copy
  // constructor, which lists the members by hand.
  for (auto* labels : {&labelAssembly, &labelAffairs, &labelHacking}) {
    for (auto& label : *labels) v(label);
  }
}

void UiModuleCouncilMain::InitializePage() {
  UiPageForZov::InitializePage();
  (void)kCouncilHubTypes;
  // Both badges start hidden; PlayGatherAnimation activates them when a notice brings an amount.
  ShowCouncilHubPart(uiframeServerGatherCoin, false);
  ShowCouncilHubPart(uiframePersonalGatherCoin, false);
  CouncilHubX::SetLocalized(labelPersonalNovelCoin, kTextPersonalCoin);
  CouncilHubX::SetLocalized(labelServerNovelCoin, kTextCouncilCoin);
  CouncilHubX::SetLocalized(labelContribution, kTextContribution);
  CouncilHubX::SetLocalized(labelAppointmentConsul, kTextAppointConsul);
  for (const auto& [labels, text] : {std::pair{&labelAssembly, kTextAssembly}, std::pair{&labelAffairs, kTextAffairs},
                                     std::pair{&labelHacking, kTextHacking}}) {
    for (const auto& label : *labels) CouncilHubX::SetLocalized(label, text);
  }
  Engine::Ref<UiModuleCouncilMain> self(this);
  if (buttonContribution) {
    DevKit_::Button_::ExtensionButton::SetOnClick(Engine::Ref<Widgets::Button>(buttonContribution.Get()), [] {
      OpenCouncilContent(ICouncilScreen::ContributionFullName, Zov::Extension::ToLocalize(kTextContribution));
    });
  }
  if (togglegroupTabBtn) {
    togglegroupTabBtn->SetOnToggleChangeToTrue([self](int index) {
      if (self) self->TogglegroupTabBtn_onToggleChangeToTrue(index);
    });
  }
  // One generic handler serves three event types. It ignores what the event carries because
  // Refresh reads everything from the store, so the order in which the answers arrive does not
  // matter.
  auto refresh = [self](const auto&) {
    if (self) self->Refresh();
  };
  Engine::Ref<UiFrame> frame(this);
  EventHandlerExtensions::BindEvent<Data::Target::Resources>(frame, refresh, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Data::Target::CouncilInfo>(frame, refresh, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Data::Target::CouncilOccupyInfo>(frame, refresh, EventBind::OpenAndClose);
  // This notice carries the amounts to flash, so it goes to the badges directly and leaves the
  // counters to the events above. It is also bound to waking and sleeping instead of opening and
  // closing.
  EventHandlerExtensions::BindEvent<Data::Target::OnNotifyCouncilHackingGatherResourceInfo>(
      frame,
      [self](const std::shared_ptr<Data::Target::OnNotifyCouncilHackingGatherResourceInfo>& notice) {
        if (self) self->UpdateOnNotifyCouncilHackingGatherResourceInfo(notice);
      },
      EventBind::WakeUpAndSleep);
}

void UiModuleCouncilMain::OnClose() {
  // Stopping here keeps a countdown that would run out later from sending a request for a closed
  // page.
  StopTimer();
  UiPageForZov::OnClose();
}

// Ends the countdown and may be called at any time, also twice or before a first Refresh, since
// both members may be empty. The subscriptions go before the timer is disposed, so that nothing
// the disposal sets off can reach their handlers.
void UiModuleCouncilMain::StopTimer() {
  if (_cancelables) _cancelables->Clear();
  if (_timer) _timer->Dispose();
  _timer.reset();
}

// Clears the click handler as well as hiding the button, because the handler holds the sector it
// was made for and would otherwise outlive the election it belonged to.
void UiModuleCouncilMain::HideAppointment() {
  ShowCouncilHubPart(buttonAppointmentConsul, false);
  if (buttonAppointmentConsul) {
    DevKit_::Button_::ExtensionButton::SetOnClick(Engine::Ref<Widgets::Button>(buttonAppointmentConsul.Get()), nullptr);
  }
}

void UiModuleCouncilMain::UpdateOnNotifyCouncilHackingGatherResourceInfo(
    const std::shared_ptr<Data::Target::OnNotifyCouncilHackingGatherResourceInfo>& notice) {
  if (!notice) return;
  // The amounts are signed and independent: 500 and 0 flash a green badge on the council's counter
  // and none on the player's own.
  if (uiframeServerGatherCoin) uiframeServerGatherCoin->PlayGatherAnimation(notice->gather_council_coin);
  if (uiframePersonalGatherCoin) uiframePersonalGatherCoin->PlayGatherAnimation(notice->gather_noble_coin);
}

// The sector has to be stored before Refresh, which looks up its record by it. That first Refresh
// shows a record left in the store from earlier, or does nothing if there is none; the bound
// events then draw the answers to the two requests.
void UiModuleCouncilMain::SetContent(int64_t sectorId) {
  _serverId = sectorId;
  Net::Web::Manager::Send(std::make_shared<CouncilHubW::CouncilInformation>(sectorId), nullptr, nullptr, nullptr,
                               LockType::Delayed);
  Net::Web::Manager::Send(std::make_shared<CouncilHubW::CouncilOccupyInfo>(), nullptr, nullptr, nullptr,
                               LockType::Delayed);
  Refresh();
  // Every opening shows the assembly afresh, even when it was selected
  // already: the tab reloads each time it is shown.
  if (togglegroupTabBtn) togglegroupTabBtn->Select(0, false);
  // Called directly, not left to the toggle group, so the first tab opens even if the selection
  // did not change or the template has no group.
  TogglegroupTabBtn_onToggleChangeToTrue(0);
}

void UiModuleCouncilMain::TogglegroupTabBtn_onToggleChangeToTrue(int index) {
  // The order must match the toggles in the group, and the assembly must stay first because
  // SetContent opens index 0. A further tab needs an entry here and a higher bound in the check
  // below; an index such as -1 or 3 opens nothing.
  static constexpr const char* kTabs[] = {ICouncilScreen::AssemblyFullName, ICouncilScreen::AffairsFullName,
                                          ICouncilScreen::HackingFullName};
  if (index < 0 || index >= 3) return;
  OpenCouncilFrame(*this, kTabs[index]);
}

// Draws the page from the store in order of precedence. A sitting consul ends the work early;
// without one, the occupation decides between an appointment button with a countdown, a silent
// countdown to the end of the conquest, and neither. It may run any number of times, as each pass
// replaces the countdown of the one before.
void UiModuleCouncilMain::Refresh() {
  auto councils = Data::Manager::Council::CouncilInfo();
  auto info = councils ? councils->Get(_serverId) : nullptr;
  // Without the sector's record nothing is known yet: the page stays as it is.
  if (!info) return;

  auto resources = Data::Manager::Common::Resources();
  // Missing resources count as 0 coins, whereas a missing sector record has already ended the
  // method.
  CouncilHubX::SetCount(labelPersonalNovelCoinValue, resources ? resources->noble_coin : 0, 1);
  CouncilHubX::SetCount(labelServerNovelCoinValue, info->noble_coin, 1);
  CouncilHubX::SetIconFlag(spriteFlag, info->server_flag);
  // The sector's name is what its consul typed: shown as text.
  if (labelServerNameValue) {
    // Sector 12 named Alpha reads "Alpha#12". Only the name is escaped, before it goes into the
    // format.
    labelServerNameValue->text(Zov::Text::Format("{0}#{1}", Widgets::EscapeMarkup(info->server_name), _serverId));
  }

  // Comes after the check for the record, so a pass without one leaves a running countdown alone.
  // Without this stop, every store event would add another set of handlers, and the end of the
  // window would send one request for each.
  StopTimer();
  _cancelables = std::make_shared<Rx::CompositeDisposable>();

  if (info->consul) {
    ShowCouncilHubPart(commanderConsul, true);
    if (commanderConsul) commanderConsul->Set(info->consul->profile_image, info->consul->account_id);
    ShowCouncilHubPart(spriteIconSymbol, false);
    ShowCouncilHubPart(buttonAppointmentConsul, false);
    // Guild name and player name are joined first and escaped together, so markup in either one,
    // or formed across the two, is shown as text.
    if (labelConsulName) labelConsulName->text(Widgets::EscapeMarkup(info->consul->GuildName() + info->consul->name));
    return;
  }
  ShowCouncilHubPart(commanderConsul, false);
  ShowCouncilHubPart(spriteIconSymbol, true);
  if (labelConsulName) labelConsulName->text(std::string());

  auto occupyTarget = Data::Manager::Council::CouncilOccupyInfo();
  auto occupy = occupyTarget ? occupyTarget->occupyInfo : nullptr;
  // Until the occupation is known the appointment area keeps its state; the
  // occupation's answer refreshes the page again.
  if (!occupy) return;

  auto myGuild = Data::Manager::Guild::MyGuild();
  // A guild id of 0 stands for no guild. Without that test, a player whose id is 0 would match an
  // occupation whose guild id is 0 as well.
  const bool ownGuildHolds = myGuild && myGuild->guild_id != 0 && occupy->guild_id == int64_t{myGuild->guild_id};
  // The handlers below capture this copy and not the page, so they keep naming the sector they
  // were made for and do not hold the page alive.
  const int64_t sector = _serverId;
  // The appointment is offered only to the master of the guild that holds the occupation, and only
  // until the election ends.
  if (ownGuildHolds && CouncilWindowOpen(occupy->election_end_time) &&
      Data::Manager::Guild::IsGuildMaster()) {
    _timer = Vantel::Utility::Timer::CreateFromSeconds(occupy->election_start_time, occupy->election_end_time, 0);
    _timer->Start();
    Engine::Ref<Widgets::Label> left = labelAppointmentConsulTimeleft;
    // Fills the label at once instead of waiting for the first tick. A remainder below zero, such
    // as -0.3, is shown as 0.
    CouncilHubX::SetDHMSFromSeconds(left, _timer->RemainSeconds() > 0 ? _timer->RemainSeconds() : 0.0);
    _cancelables->Add(_timer->ObservableOnEverySecond().Subscribe([left](const Vantel::Utility::ITimerPtr& t) {
      CouncilHubX::SetDHMSFromSeconds(left, t->RemainSeconds() > 0 ? t->RemainSeconds() : 0.0);
    }));
    // The answer to this request updates the store and so runs Refresh again. By then the election
    // window counts as over, so this branch is not entered a second time for the same end.
    _cancelables->Add(_timer->ObservableOnEnd().Subscribe([sector](const Vantel::Utility::ITimerPtr&) {
      Net::Web::Manager::Send(std::make_shared<CouncilHubW::CouncilInformation>(sector), nullptr, nullptr, nullptr,
                                   LockType::Delayed);
    }));
    ShowCouncilHubPart(buttonAppointmentConsul, true);
    if (buttonAppointmentConsul) {
      DevKit_::Button_::ExtensionButton::SetOnClick(
          Engine::Ref<Widgets::Button>(buttonAppointmentConsul.Get()), [sector] {
            // Appointing takes two steps: the click opens the member search, and the request goes
            // out only once an account has been picked. Nothing on the page changes here; the
            // consul appears when the store's record names one.
            OpenGuildMemberSearch([sector](const std::string& accountId) {
              Net::Web::Manager::Send(std::make_shared<CouncilHubW::CouncilApppointmentConsul>(sector, accountId),
                                           nullptr, nullptr, nullptr, LockType::Delayed);
            });
          });
    }
    return;
  }
  // A start of 0 means that no conquest is set. This countdown has no label: it exists to ask for
  // the occupation again when the conquest ends, since the answer can open the election branch
  // above.
  if (occupy->conquer_start_time != 0 && CouncilWindowOpen(occupy->conquer_end_time)) {
    _timer = Vantel::Utility::Timer::CreateFromSeconds(occupy->conquer_start_time, occupy->conquer_end_time, 0);
    _timer->Start();
    _cancelables->Add(_timer->ObservableOnEnd().Subscribe([](const Vantel::Utility::ITimerPtr&) {
      Net::Web::Manager::Send(std::make_shared<CouncilHubW::CouncilOccupyInfo>(), nullptr, nullptr, nullptr,
                                   LockType::Delayed);
    }));
  }
  // Reached both with a conquest countdown running and with none. It touches only the button, so
  // the timer started above goes on.
  HideAppointment();
}

}  // namespace Zov::Scene::Ui::Content::Council
