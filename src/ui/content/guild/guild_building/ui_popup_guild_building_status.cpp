/*
 * Shows one guild building, a fortress, bank, dock or mine, and sends the orders that belong to
 * it. SetContent stores the source, and Refresh writes name, durability and coordinates before
 * handing over to the setter of the building's kind. The member, fleet or stock records come in
 * later through the other public setters, which add the list rows and overwrite the two counters.
 * The timers call back into the popup, so ResetInfos ends them before another building is shown.
 * Orders copy what they need out of _building before Close, because OnClose empties it.
 */
#include "ui/content/guild/guild_building/ui_popup_guild_building_status.h"

#include <cstdlib>
#include <utility>

#include "core/number/number.h"
#include "core/time/timer.h"
#include "core/ui/ui_opening.h"
#include "data/records/map_entity_records.h"
#include "core/ui/ui_seam.h"
#include "core/util/scene/component_extension.h"
#include "core/util/text/string_format.h"
#include "core/util/text/value_format.h"
#include "data/records/fleet_records.h"
#include "data/records/guild_war_records.h"
#include "data/records/record_context.h"
#include "data/state/base/fleet_targets.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/battle/battle_calls.h"
#include "net/protocol/fleet/dispatch_calls.h"
#include "net/protocol/guild/guild_action_calls.h"
#include "net/web_manager.h"
#include "platform/engine/template.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/content/guild/guild_building/ui_guild_building_fleet_info.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_table_view.h"

namespace Zov::Scene::Ui::Content::Guild::GuildBuilding {

namespace {
using Vantel::Framework::Extension::SetShown;
using Zov::Extension::ToLocalize;
namespace Ext = Zov::Scene::Ui::Extension;
namespace P = Zov::Data::Source::Packet;
namespace W = Zov::Net::Web::Protocol;

// Registers a member under its own identifier, so a renamed member is also registered under the
// new name.
#define ZOV_FIELD(Class, name) .Field(#name, &Class::name)
// The lambda runs during static initialization; the bool is only there to hold its result.
const bool kGuildBuildingStatusTypes = [] {
  using S = UiPopupGuildBuildingStatus;
  Engine::TemplateTypes::Register<S>(S::FullName)
      .Inherits<UiPopupContentSocketResponse>()
      ZOV_FIELD(S, LabelTitle) ZOV_FIELD(S, BtnClose) ZOV_FIELD(S, LabelBuildingName) ZOV_FIELD(S, ButtonCollection)
      ZOV_FIELD(S, LabelCollection) ZOV_FIELD(S, IconBuilding) ZOV_FIELD(S, LabelStatus)
      ZOV_FIELD(S, LabelStaticDurability) ZOV_FIELD(S, LabelDurability) ZOV_FIELD(S, LabelStaticCoordinate)
      ZOV_FIELD(S, LabelCoordinate) ZOV_FIELD(S, CompletiontimeZone) ZOV_FIELD(S, LabelStaticCompleteTime)
      ZOV_FIELD(S, LabelCompleteTime) ZOV_FIELD(S, RemainingZone) ZOV_FIELD(S, LabelStaticRemaining)
      ZOV_FIELD(S, LabelRemaining) ZOV_FIELD(S, ExtraInfo1) ZOV_FIELD(S, LabelStaticExtraInfo1)
      ZOV_FIELD(S, LabelExtraInfo1) ZOV_FIELD(S, ExtraInfo2) ZOV_FIELD(S, LabelStaticExtraInfo2)
      ZOV_FIELD(S, LabelExtraInfo2) ZOV_FIELD(S, ListView) ZOV_FIELD(S, SampleFleetInfo) ZOV_FIELD(S, LabelEmptyNotice)
      ZOV_FIELD(S, GridButton) ZOV_FIELD(S, ButtonReturn)
      ZOV_FIELD(S, LabelReturn) ZOV_FIELD(S, ButtonConfirm) ZOV_FIELD(S, LabelConfirm);
  return true;
}();
#undef ZOV_FIELD

// Text ids for states, buttons and dispatch titles. Some serve several roles: kGbsStationed is the
// status of a manned fortress, the text of its confirm button and the title of the dispatch it
// opens. Changing such an id changes all of these places.
constexpr int32_t kGbsUnderConstruction = 102252;
constexpr int32_t kGbsUnderAttack = 102262;
constexpr int32_t kGbsNeedRepair = 101993;
constexpr int32_t kGbsRepairing = 100494;
constexpr int32_t kGbsEmpty = 102920;
constexpr int32_t kGbsStationed = 102921;
constexpr int32_t kGbsStored = 102949;
constexpr int32_t kGbsDockWorking = 100661;
constexpr int32_t kGbsMineIdle = 102080;
constexpr int32_t kGbsMining = 102975;
constexpr int32_t kGbsBuild = 100102;
constexpr int32_t kGbsAttack = 101661;
constexpr int32_t kGbsRepair = 100180;
constexpr int32_t kGbsAttackSupport = 102938;
constexpr int32_t kGbsMine = 100023;
constexpr int32_t kGbsRepairTitle = 103021;
constexpr int32_t kGbsForeignEmpty = 104566;

// A player without a guild gets rank 0, which is below the rank needed to retrieve a building.
int32_t GbsMyRank() {
  auto guild = Zov::Data::Manager::Guild::MyGuild();
  return guild ? guild->guild_rank : 0;
}

// The first figure turns red only when it passes the maximum: 1200 of 1000 is red, 1000 of 1000 is
// plain.
std::string GbsShips(int64_t ships, int64_t maximum) {
  return Zov::Text::FormatValues(ships > maximum ? "[ff0000]{0:N0}[-]/{1:N0}" : "{0:N0}/{1:N0}", ships, maximum);
}

int64_t GbsShipsOf(const P::FleetInfo& fleet) {
  int64_t total = 0;
  // The cast to void marks the key as used on purpose, and the comma keeps both parts in one
  // statement.
  for (const auto& [key, count] : fleet.departure_ships) (void)key, total += count;
  return total;
}
}  // namespace

// Copies the base and the widget references only. Members not named here, such as the timers and
// _building, start from their own defaults, so a copy never ends or shares the subscriptions of
// its source. A new widget member must be added to this list as well as to the registration and
// VisitReferences.
UiPopupGuildBuildingStatus::UiPopupGuildBuildingStatus(const UiPopupGuildBuildingStatus& other)
    : UiPopupContentSocketResponse(other),
      LabelTitle(other.LabelTitle), BtnClose(other.BtnClose), LabelBuildingName(other.LabelBuildingName),
      ButtonCollection(other.ButtonCollection), LabelCollection(other.LabelCollection),
      IconBuilding(other.IconBuilding), LabelStatus(other.LabelStatus),
      LabelStaticDurability(other.LabelStaticDurability), LabelDurability(other.LabelDurability),
      LabelStaticCoordinate(other.LabelStaticCoordinate), LabelCoordinate(other.LabelCoordinate),
      CompletiontimeZone(other.CompletiontimeZone), LabelStaticCompleteTime(other.LabelStaticCompleteTime),
      LabelCompleteTime(other.LabelCompleteTime), RemainingZone(other.RemainingZone),
      LabelStaticRemaining(other.LabelStaticRemaining), LabelRemaining(other.LabelRemaining),
      ExtraInfo1(other.ExtraInfo1), LabelStaticExtraInfo1(other.LabelStaticExtraInfo1),
      LabelExtraInfo1(other.LabelExtraInfo1), ExtraInfo2(other.ExtraInfo2),
      LabelStaticExtraInfo2(other.LabelStaticExtraInfo2), LabelExtraInfo2(other.LabelExtraInfo2),
      ListView(other.ListView), SampleFleetInfo(other.SampleFleetInfo), LabelEmptyNotice(other.LabelEmptyNotice),
      GridButton(other.GridButton),
      ButtonReturn(other.ButtonReturn),
      LabelReturn(other.LabelReturn), ButtonConfirm(other.ButtonConfirm), LabelConfirm(other.LabelConfirm) {}

// EndTimers leaves the completion countdown running, so it is ended separately here.
UiPopupGuildBuildingStatus::~UiPopupGuildBuildingStatus() {
  EndTimers();
  _completionCountdown.Dispose();
}

void UiPopupGuildBuildingStatus::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPopupContentSocketResponse::VisitReferences(v);
  v(LabelTitle), v(BtnClose), v(LabelBuildingName), v(ButtonCollection), v(LabelCollection), v(IconBuilding);
  v(LabelStatus), v(LabelStaticDurability), v(LabelDurability), v(LabelStaticCoordinate), v(LabelCoordinate);
  v(CompletiontimeZone), v(LabelStaticCompleteTime), v(LabelCompleteTime), v(RemainingZone);
  v(LabelStaticRemaining), v(LabelRemaining), v(ExtraInfo1), v(LabelStaticExtraInfo1), v(LabelExtraInfo1);
  v(ExtraInfo2), v(LabelStaticExtraInfo2), v(LabelExtraInfo2), v(ListView), v(LabelEmptyNotice);
  v(SampleFleetInfo), v(GridButton), v(ButtonReturn), v(LabelReturn), v(ButtonConfirm), v(LabelConfirm);
}

// The entity's flags number is the state itself, not a set of bits to test. A number without a
// named state passes through the cast and lands in the default branches of the switches below.
State guild_building_MapEntityExtension::GetState(const P::MapEntity& entity) {
  return static_cast<State>(entity.flags);
}

// Sets what is the same for all buildings. ButtonConfirm gets no handler here, since its action
// depends on kind and state and comes from SetConfirm.
void UiPopupGuildBuildingStatus::InitializePage() {
  UiPopupContentSocketResponse::InitializePage();
  Engine::Ref<UiPopupGuildBuildingStatus> self(this);
  Ext::SetText(LabelTitle, ToLocalize(kTextTitle));
  Ext::SetText(LabelStaticDurability, ToLocalize(kTextDurability));
  Ext::SetText(LabelStaticCoordinate, ToLocalize(kTextCoordinates));
  Ext::SetText(LabelCollection, ToLocalize(kTextRetrieve));
  Ext::SetText(LabelReturn, ToLocalize(kTextReturn));
  if (BtnClose) {
    BtnClose->onClick.Set([self] {
      if (self) self->Close();
    });
  }
  if (ButtonReturn) {
    ButtonReturn->onClick.Set([self] {
      if (self) self->OnClickReturn();
    });
  }
  if (ButtonCollection) {
    ButtonCollection->onClick.Set([self] {
      if (self) self->OnClickCollection();
    });
  }
}

// Ends the durability updates, the watch for the end of the term and the delayed reload. Each
// member is then replaced by an empty one, ready for the next subscription. The completion
// countdown is not among them; ResetInfos ends that one.
void UiPopupGuildBuildingStatus::EndTimers() {
  _disposableUpdateTimer.Dispose();
  _disposableUpdateTimer = {};
  _disposableEndTimer.Dispose();
  _disposableEndTimer = {};
  _refreshLater.Dispose();
  _refreshLater = {};
}

void UiPopupGuildBuildingStatus::OnSleep() {
  EndTimers();
  UiPopupContentSocketResponse::OnSleep();
}

void UiPopupGuildBuildingStatus::OnClose() {
  ResetInfos();
  // The building belongs to this opening: a fleet or mining answer reaching
  // the popup opened again before its new content finds none.
  _building = GuildBuildingStatusSource{};
  // SetFleetsInfo, SetGuildResourceMiningInfo, GetLabelStatus and the delayed reload test this
  // flag before they use the building.
  _hasBuilding = false;
  UiPopupContentSocketResponse::OnClose();
}

// Clears rows, optional zones and timers, both between two buildings and before a new fleet list.
// It also clears building_key and building_kind but leaves _building alone, so a caller that goes
// on with the same building must set those two again, as OnRecvFleetInfo does.
void UiPopupGuildBuildingStatus::ResetInfos() {
  if (ListView) ListView->RemoveAll();
  SetShown(CompletiontimeZone, false);
  SetShown(ExtraInfo1, false);
  SetShown(ExtraInfo2, false);
  SetShown(RemainingZone, false);
  // The notice stands until RefreshList finds rows in the list.
  SetShown(LabelEmptyNotice, true);
  building_key.clear();
  building_kind = 0;
  EndTimers();
  _completionCountdown.Dispose();
  _completionCountdown = {};
}

// Makes the callback the list rows receive, through which a row can have the list laid out again
// without knowing the popup.
std::function<void()> UiPopupGuildBuildingStatus::RelayOut() {
  Engine::Ref<UiPopupGuildBuildingStatus> self(this);
  return [self] {
    if (self && self->ListView) self->ListView->Reposition();
  };
}

void UiPopupGuildBuildingStatus::RefreshList() {
  if (!ListView) return;
  ListView->Refresh();
  // Decided from the list itself, so the rows must have been added before this call.
  SetShown(LabelEmptyNotice, ListView->ItemList().empty());
}

// The reset comes before the new source is stored: it ends the timers of the previous building,
// whose callbacks would otherwise write into labels that now belong to this one.
Engine::Ref<UiPopupGuildBuildingStatus> UiPopupGuildBuildingStatus::SetContent(GuildBuildingStatusSource building) {
  Engine::Ref<UiPopupGuildBuildingStatus> self(this);
  ResetInfos();
  _building = std::move(building);
  _hasBuilding = true;
  // A key that does not start with a number becomes 0 in atoi. If the table has no row for the
  // result, the icon name is emptied rather than kept from the last building.
  const auto* row = Zov::Table::Manager::guild_building.GetItem(std::atoi(_building.buildingKey.c_str()));
  if (IconBuilding) IconBuilding->spriteName = row ? row->IMAGE : std::string();
  Refresh();
  return self;
}

// Tells whether one of the player's fleet slots is tied to this building, which decides if a
// return button makes sense. An empty entity id counts as no fleet and is not looked up.
bool UiPopupGuildBuildingStatus::HasFleet() const {
  auto slots = Zov::Data::Manager::Common::FleetInfoList();
  return slots && !_building.entityId.empty() && slots->GetFleet(_building.entityId);
}

void UiPopupGuildBuildingStatus::WriteDurability() {
  // The source holds a function rather than a number, so each call reads the durability of that
  // moment.
  const int64_t current = _building.currentHp ? _building.currentHp() : 0;
  Ext::SetCountNeed(LabelDurability, current, _building.maxHp, 1);
}

void UiPopupGuildBuildingStatus::Refresh() {
  Engine::Ref<UiPopupGuildBuildingStatus> self(this);
  const auto* row = Zov::Table::Manager::guild_building.GetItem(std::atoi(_building.buildingKey.c_str()));
  // The player's own guild building takes its name from the table in the player's language;
  // another guild's building, or one without a row, shows the name the source brought.
  Ext::SetText(LabelBuildingName, _building.own && row ? ToLocalize(row->NAME_) : _building.name);
  const auto& timer = _building.remainTimer;
  // Without a timer the durability is written once. The same goes for a mine that is being worked:
  // SetGuildResourceMiningInfo subscribes its own writer to that timer, and a second one here
  // would write the same label.
  if (!timer || (_building.ableMining && _building.kind == 4)) {
    WriteDurability();
  } else {
    // State and maximum are captured as they are now, so colour and upper figure stay fixed until
    // the next Refresh, while the hit points are read anew at each update.
    const bool attacked = _building.state == static_cast<int32_t>(State::DESTROY);
    const int32_t maxHp = _building.maxHp;
    const auto write = [self, attacked, maxHp](const Vantel::Utility::ITimerPtr&) {
      if (!self) return;
      const int64_t hp = self->_building.hp ? self->_building.hp() : 0;
      Ext::SetText(self->LabelDurability,
                   Zov::Text::Format(attacked ? "[ff0000]{0}[-]/{1}" : "[00ff00]{0}[-]/{1}", Ext::ToNumberWithComma(hp),
                                     Ext::ToNumberWithComma(int64_t{maxHp})));
    };
    // Writes once right away, so the label does not wait for the timer's first update.
    write(timer);
    _disposableUpdateTimer = timer->ObservableOnUpdate().Subscribe(write);
    // The term is over: the building's state has moved on, and only the
    // server tells what it is now. A moment later its details are read again
    // and fill the popup anew; the facts taken at the opening would show the
    // state of the opening again, and the counters' placeholders over the
    // real counts.
    _disposableEndTimer = timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
      if (!self) return;
      // Kept in a member so that EndTimers can cancel the wait if the popup closes or changes its
      // building within this second.
      self->_refreshLater = Rx::Timer(1.0).Subscribe([self](int64_t) {
        if (!self || !self->_hasBuilding || !self->_building.reload) return;
        self->_building.reload(Vantel::Framework::UI::Opening::Of(*self.Get()), self);
      });
    });
  }
  Ext::SetText(LabelCoordinate, Zov::Text::Format("X {0} : Y {1}", _building.posX, _building.posY));
  // These three are set before the switch because the setters it calls depend on them:
  // SetStatusText reads hasAuthorityCollect to show or hide the retrieve button.
  building_kind = _building.kind;
  building_key = _building.buildingKey;
  // More than 3 means rank 4 and up, the same bound that OnClickCollection tests again at the
  // click.
  hasAuthorityCollect = GbsMyRank() > 3;
  switch (building_kind) {
    case 1: SetFortress(_building.own); break;
    case 2: SetBank(); break;
    case 3: SetDock(); break;
    case 4: SetMine(); break;
    default: break;
  }
  // Comes last because the setters above decide which buttons are visible, and the grid has to be
  // arranged after that.
  if (GridButton) GridButton->Reposition();
}

void UiPopupGuildBuildingStatus::SetStatusText(int32_t textId) {
  // Shown again: the popup is reused, and another guild's fortress hid it.
  SetShown(LabelStatus, true);
  Ext::SetText(LabelStatus, ToLocalize(textId));
  // A side effect to keep in mind: writing a status also shows the retrieve button to members of
  // sufficient rank. The branch for another guild's fortress therefore writes its status label
  // directly.
  SetShown(ButtonCollection, hasAuthorityCollect);
}

void UiPopupGuildBuildingStatus::SetCompletion(int32_t staticTextId) {
  SetShown(CompletiontimeZone, true);
  Ext::SetText(LabelStaticCompleteTime, ToLocalize(staticTextId));
  _completionCountdown.Dispose();
  _completionCountdown = {};
  if (_building.conquerEndTime > 0) {
    // Writes the first value at once. If the time is already up, the label shows zero and no
    // countdown is started.
    if (!WriteCompletion()) return;
    // Counts down on the game clock and stays at zero once the time is up.
    Engine::Ref<UiPopupGuildBuildingStatus> self(this);
    _completionCountdown = Rx::Interval(1.0).Subscribe([self](const int64_t&) {
      // The first tick at or after the end still writes zero, then the countdown ends itself.
      if (self && !self->WriteCompletion()) self->_completionCountdown.Dispose();
    });
  } else {
    SetShown(CompletiontimeZone, false);
  }
}

// Writes the time left and tells whether the countdown should go on. With an end at 1000, a clock
// at 940.5 gives 59.5 seconds and true; a clock at 1003 gives -3, which is shown as 0, and false.
bool UiPopupGuildBuildingStatus::WriteCompletion() {
  const double left = static_cast<double>(_building.conquerEndTime) - Vantel::Utility::Timer::SynchronizedSecond();
  Ext::SetDHMSFromSeconds(LabelCompleteTime, left > 0 ? left : 0.0);
  return left > 0;
}

// The figures written here last only until the records arrive and one of the public setters
// overwrites them. Those setters must therefore run after Refresh, or this call would wipe out the
// real counts.
void UiPopupGuildBuildingStatus::SetCounters(int32_t staticText1, int32_t staticText2) {
  SetShown(ExtraInfo1, true);
  Ext::SetText(LabelStaticExtraInfo1, ToLocalize(staticText1));
  Ext::SetText(LabelExtraInfo1, "0");
  SetShown(ExtraInfo2, true);
  Ext::SetText(LabelStaticExtraInfo2, ToLocalize(staticText2));
  Ext::SetText(LabelExtraInfo2, "99999/10000");
}

// Shows the button and replaces its action. A caller that wants the button hidden has to hide it
// after this call, as SetMine does.
void UiPopupGuildBuildingStatus::SetConfirm(int32_t textId, std::function<void()> action) {
  SetShown(ButtonConfirm, true);
  Ext::SetText(LabelConfirm, ToLocalize(textId));
  if (ButtonConfirm) ButtonConfirm->onClick.Set(std::move(action));
}

void UiPopupGuildBuildingStatus::Dispatch(int32_t titleTextId, bool building) {
  // Both the function and the check for the building are taken before Close, because OnClose
  // replaces _building with an empty source. The dispatch then opens after this popup has gone,
  // and only if the building still stood.
  const auto dispatch = _building.dispatch;
  const bool alive = _building.alive && _building.alive();
  Close();
  if (alive && dispatch) dispatch(titleTextId, building);
}

// A fortress places its fleets as a normal dispatch; the other kinds build.
void UiPopupGuildBuildingStatus::OnClickBuild() { Dispatch(kGbsBuild, _building.kind != 1); }
void UiPopupGuildBuildingStatus::OnClickDeployment() { Dispatch(kGbsStationed, false); }
void UiPopupGuildBuildingStatus::OnClickRepair() { Dispatch(kGbsRepairTitle, false); }
void UiPopupGuildBuildingStatus::OnClickAttack() { Dispatch(kGbsAttack, false); }
// Support differs from a plain attack only in the text of the button; the dispatch and its title
// are the same.
void UiPopupGuildBuildingStatus::OnClickAttacksupport() { Dispatch(kGbsAttack, false); }

// Shared by all four kinds while they are being built. The return button appears only if the
// player has a fleet here, and the confirm button leads to OnClickBuild, which looks at the kind
// again.
void UiPopupGuildBuildingStatus::SetUnderConstruction() {
  Engine::Ref<UiPopupGuildBuildingStatus> self(this);
  SetStatusText(kGbsUnderConstruction);
  SetCompletion(102924);
  SetCounters(102925, 102926);
  Ext::SetText(LabelEmptyNotice, ToLocalize(102927));
  SetShown(ButtonReturn, HasFleet());
  SetConfirm(kGbsBuild, [self] {
    if (self) self->OnClickBuild();
  });
}

// Picks status, counters and buttons from the state for the player's own guild, and from
// isMyGuildAttack for another guild's fortress.
void UiPopupGuildBuildingStatus::SetFortress(bool own) {
  Engine::Ref<UiPopupGuildBuildingStatus> self(this);
  // Turns a click method into a handler that first checks that the popup is still there, so the
  // cases below need only name the method.
  const auto on = [self](void (UiPopupGuildBuildingStatus::*action)()) {
    return [self, action] {
      if (auto* popup = self.Get()) (popup->*action)();
    };
  };
  // Hidden by default; the states in which a fleet can be called back show it again further down.
  SetShown(ButtonReturn, false);
  SetShown(LabelStatus, own);
  if (own) {
    switch (static_cast<State>(_building.state)) {
      case State::CONSTRUCT:
        SetUnderConstruction();
        break;
      case State::DESTROY:
        SetStatusText(kGbsUnderAttack);
        SetCompletion(102932);
        SetCounters(102929, 102933);
        SetConfirm(kGbsAttack, on(&UiPopupGuildBuildingStatus::OnClickAttack));
        break;
      case State::NEEDREPAIR:
        SetStatusText(kGbsNeedRepair);
        SetCounters(102935, 102936);
        Ext::SetText(LabelEmptyNotice, ToLocalize(102937));
        SetConfirm(kGbsRepair, on(&UiPopupGuildBuildingStatus::OnClickRepair));
        break;
      // Differs from NEEDREPAIR by the end time of the running repair and by the return button,
      // since fleets may already be at work here.
      case State::REPAIR:
        SetStatusText(kGbsRepairing);
        SetCompletion(102934);
        SetCounters(102935, 102936);
        Ext::SetText(LabelEmptyNotice, ToLocalize(102937));
        SetShown(ButtonReturn, HasFleet());
        SetConfirm(kGbsRepair, on(&UiPopupGuildBuildingStatus::OnClickRepair));
        break;
      case State::NORMAL:
        SetStatusText(_building.isEmpty ? kGbsEmpty : kGbsStationed);
        SetCounters(102928, 103022);
        Ext::SetText(LabelEmptyNotice, ToLocalize(102930));
        SetShown(ButtonReturn, HasFleet());
        SetConfirm(kGbsStationed, on(&UiPopupGuildBuildingStatus::OnClickDeployment));
        break;
      default:
        break;
    }
    return;
  }
  SetShown(ButtonCollection, false);
  Ext::SetText(LabelEmptyNotice, ToLocalize(kGbsForeignEmpty));
  // The status is written by hand here: SetStatusText would show the retrieve button again, which
  // was just hidden for a building of another guild.
  if (_building.isMyGuildAttack) {
    SetShown(LabelStatus, true);
    Ext::SetText(LabelStatus, ToLocalize(kGbsUnderAttack));
    SetCompletion(102932);
    SetCounters(102929, 102933);
    SetShown(ButtonReturn, HasFleet());
    SetConfirm(kGbsAttackSupport, on(&UiPopupGuildBuildingStatus::OnClickAttacksupport));
  } else {
    // With no attack of the player's guild under way, the status label stays hidden and attacking
    // is the one action offered.
    SetConfirm(kGbsAttack, on(&UiPopupGuildBuildingStatus::OnClickAttack));
  }
}

void UiPopupGuildBuildingStatus::SetBank() {
  if (_building.state == static_cast<int32_t>(State::CONSTRUCT)) {
    SetUnderConstruction();
    return;
  }
  SetStatusText(kGbsStored);
  SetCounters(102951, 102952);
  Ext::SetText(LabelEmptyNotice, ToLocalize(102953));
  // A finished bank offers no dispatch. Both buttons must be hidden explicitly, because the popup
  // is reused and SetUnderConstruction may have shown them for another building.
  SetShown(ButtonReturn, false);
  SetShown(ButtonConfirm, false);
}

void UiPopupGuildBuildingStatus::SetDock() {
  if (_building.state == static_cast<int32_t>(State::CONSTRUCT)) {
    SetUnderConstruction();
    return;
  }
  // An empty dock and a working one differ in the status text alone; the rows come later through
  // SetGuildMaintenanceInfo.
  SetStatusText(_building.isEmpty ? kGbsEmpty : kGbsDockWorking);
  SetCounters(104311, 102960);
  Ext::SetText(LabelEmptyNotice, ToLocalize(102961));
  SetShown(ButtonReturn, false);
  SetShown(ButtonConfirm, false);
}

void UiPopupGuildBuildingStatus::SetMine() {
  Engine::Ref<UiPopupGuildBuildingStatus> self(this);
  if (_building.state == static_cast<int32_t>(State::CONSTRUCT)) {
    SetUnderConstruction();
    return;
  }
  SetStatusText(_building.state == static_cast<int32_t>(State::HARVEST) ? kGbsMining : kGbsMineIdle);
  SetShown(RemainingZone, true);
  Ext::SetText(LabelStaticRemaining, ToLocalize(102970));
  // Stands only until SetGuildResourceMiningInfo writes the amount really left.
  Ext::SetText(LabelRemaining, Zov::Text::FormatValues("{0:N0} / {1:N0}", int64_t{999999}, int64_t{1000000}));
  SetCounters(102971, 102973);
  Ext::SetText(LabelEmptyNotice, ToLocalize(102972));
  const bool stationed = HasFleet();
  SetShown(ButtonReturn, stationed);
  // For now a click just closes the popup. SetGuildResourceMiningInfo replaces this handler with
  // one that also starts the harvest.
  SetConfirm(kGbsMine, [self] {
    if (self) self->Close();
  });
  // Must follow SetConfirm, which shows the button. A player whose fleet is already here gets the
  // return button, any other player gets the mining button, never both.
  SetShown(ButtonConfirm, !stationed);
}

// Works out the status text again once the fleet list is known, so that an empty list and not the
// source's isEmpty decides between the idle and the busy text. The kind is read from the
// building's table row here; without a row the text is empty.
std::string UiPopupGuildBuildingStatus::GetLabelStatus(bool isEmptyList) const {
  if (!_hasBuilding) return std::string();
  switch (static_cast<State>(_building.state)) {
    case State::CONSTRUCT: return ToLocalize(kGbsUnderConstruction);
    case State::DESTROY: return ToLocalize(kGbsUnderAttack);
    case State::NEEDREPAIR: return ToLocalize(kGbsNeedRepair);
    case State::REPAIR: return ToLocalize(kGbsRepairing);
    case State::NORMAL: {
      const auto* row = Zov::Table::Manager::guild_building.GetItem(std::atoi(_building.buildingKey.c_str()));
      switch (row ? row->KIND : 0) {
        case 1: return ToLocalize(isEmptyList ? kGbsEmpty : kGbsStationed);
        case 2: return ToLocalize(kGbsStored);
        case 3: return ToLocalize(isEmptyList ? kGbsEmpty : kGbsDockWorking);
        case 4: return ToLocalize(isEmptyList ? kGbsMineIdle : kGbsMining);
        default: return std::string();
      }
    }
    default: return std::string();
  }
}

Engine::Ref<UiPopupGuildBuildingStatus> UiPopupGuildBuildingStatus::SetFleetsInfo(
    const std::vector<std::shared_ptr<P::FleetInfo>>& fleets) {
  Engine::Ref<UiPopupGuildBuildingStatus> self(this);
  if (!_hasBuilding) return self;
  Ext::SetText(LabelStatus, GetLabelStatus(fleets.empty()));
  // A row stands for a fleet that is present, so it takes the text for a list that is not empty,
  // whatever the heading shows.
  const std::string status = GetLabelStatus(false);
  if (ListView) {
    for (const auto& fleet : fleets) {
      if (!fleet) continue;
      auto row = ListView->NewItem().As<UiGuildBuildingFleetInfo>();
      if (!row) continue;
      // Copied because the button may be pressed long after this call, when the fleet record may
      // be gone.
      const std::string accountId = fleet->account_id;
      const std::string name = fleet->name;
      row->SetContents(*fleet, status, _building.own, RelayOut(), [self, accountId, name] {
        // The name is a player's: it goes into the question as text.
        Zov::UI::OpenMessageBoxYesNo(
            "", Zov::Text::Format(ToLocalize(kTextSendHomeAsk), Widgets::EscapeMarkup(name)),
            [self, accountId](Zov::Scene::Ui::Result result) {
              if (result == Zov::Scene::Ui::Result::Yes && self) self->OnBanishGuildMember(accountId);
            });
      });
    }
    RefreshList();
  }
  return self;
}

// Counts below one show the text for none instead of a zero. With 3 members and 0 ships the first
// label reads 3 and the second the text for none; 1200 ships of 1000 appear in red through
// GbsShips.
Engine::Ref<UiPopupGuildBuildingStatus> UiPopupGuildBuildingStatus::SetMemberAndShipCount(int32_t memberCount,
                                                                                        int64_t shipCount,
                                                                                        int64_t maxShipCount) {
  Engine::Ref<UiPopupGuildBuildingStatus> self(this);
  Ext::SetText(LabelExtraInfo1,
               memberCount < 1 ? ToLocalize(kTextNone) : Ext::ToNumberWithComma(int64_t{memberCount}));
  Ext::SetText(LabelExtraInfo2, shipCount < 1 ? ToLocalize(kTextNone) : GbsShips(shipCount, maxShipCount));
  return self;
}

Engine::Ref<UiPopupGuildBuildingStatus> UiPopupGuildBuildingStatus::SetGuildStorageInfo(
    const std::vector<std::shared_ptr<P::GuildStorageInfo>>& list) {
  Engine::Ref<UiPopupGuildBuildingStatus> self(this);
  int64_t total = 0;
  int64_t members = 0;
  for (const auto& record : list) {
    // Empty records are left out of the member count as well as of the list, so the two agree.
    if (!record) continue;
    ++members;
    if (ListView) {
      if (auto row = ListView->NewItem().As<UiGuildBuildingFleetInfo>()) row->SetContents(*record, RelayOut());
    }
    // The sum does not depend on the list: the counters are right even if the popup has no
    // ListView.
    total = Zov::Number::Add(total, UiGuildBuildingFleetInfo::StockTotal(*record));
  }
  Ext::SetText(LabelExtraInfo1, Ext::ToNumberWithComma(members));
  Ext::SetText(LabelExtraInfo2, Ext::ToNumberWithComma(total));
  RefreshList();
  return self;
}

Engine::Ref<UiPopupGuildBuildingStatus> UiPopupGuildBuildingStatus::SetGuildMaintenanceInfo(
    const std::vector<std::shared_ptr<P::GuildMaintenanceInfo>>& list) {
  Engine::Ref<UiPopupGuildBuildingStatus> self(this);
  int64_t ships = 0;
  int32_t members = 0;
  for (const auto& record : list) {
    if (!record) continue;
    ++members;
    // A member without ship data still counts as a member and gets a row, but adds no ships.
    if (record->ships_data) {
      for (const auto& [key, count] : record->ships_data->accepted_ships) (void)key, ships += count;
    }
    if (ListView) {
      if (auto row = ListView->NewItem().As<UiGuildBuildingFleetInfo>()) row->SetContents(*record, RelayOut());
    }
  }
  Ext::SetText(LabelExtraInfo1, std::to_string(members));
  Ext::SetText(LabelExtraInfo2, Ext::ToNumberWithComma(ships));
  RefreshList();
  return self;
}

// Completes SetMine with real figures. While the mine is being worked, the amount left, the
// durability and the player's yield follow the building's timer; otherwise they are written once.
// A member speed of 0 means that the player is not mining, and both counters then show the text
// for none.
Engine::Ref<UiPopupGuildBuildingStatus> UiPopupGuildBuildingStatus::SetGuildResourceMiningInfo(
    int64_t startTime, int64_t endTime, float memberSpeed, float buildingSpeed, std::function<void()> harvest,
    const std::vector<std::shared_ptr<P::FleetInfo>>& fleets) {
  (void)endTime;
  Engine::Ref<UiPopupGuildBuildingStatus> self(this);
  // An answer that arrives after the popup was closed or emptied has no building to describe.
  if (!_hasBuilding) {
    Close();
    return self;
  }
  const bool mined = memberSpeed > 0.0f;
  const double speed = static_cast<double>(memberSpeed) + static_cast<double>(buildingSpeed);
  const auto write = [self, startTime, mined, speed](const Vantel::Utility::ITimerPtr&) {
    if (!self) return;
    const auto& b = self->_building;
    const int64_t left = b.remainAmount ? b.remainAmount() : 0;
    // Tested at each update, so the popup closes by itself when the building disappears or its
    // last resource is taken.
    if (!(b.alive && b.alive()) || left <= 0) {
      // Gone or dug out: nothing left to follow.
      self->Close();
      return;
    }
    self->WriteDurability();
    Ext::SetCount(self->LabelRemaining, left, 1);
    if (mined) {
      // The yield is computed from the start time rather than added up, so missed updates do no
      // harm. After 100 seconds at 0.5 plus 0.25 per second it is 75. If the clock is still before
      // the start, the elapsed time counts as 0.
      const double elapsed = Vantel::Utility::Timer::SynchronizedSecond() - static_cast<double>(startTime);
      Ext::SetText(self->LabelExtraInfo1,
                   Ext::ToNumberWithComma(Zov::Number::FloorToInt64((elapsed > 0 ? elapsed : 0.0) * speed)));
    }
  };
  const auto& timer = _building.remainTimer;
  if (timer && _building.ableMining) {
    // Ends an earlier subscription first, so that a second answer does not leave two writers on
    // the same labels.
    _disposableUpdateTimer.Dispose();
    _disposableUpdateTimer = timer->ObservableOnUpdate().Subscribe(write);
  } else {
    WriteDurability();
    Ext::SetCount(LabelRemaining, _building.remainAmount ? _building.remainAmount() : 0, 1);
  }
  if (mined) {
    // Per second as floats, shown per hour to the nearest whole number: a
    // float rate sits just under or over the hourly figure it stands for.
    const auto perHour = [](float perSecond) {
      // A rate of 0.1388889 per second comes to about 500.00004 per hour and shows as 500;
      // rounding down would turn 499.99998 into 499.
      return Ext::ToNumberWithComma(Zov::Number::RoundToInt64(static_cast<double>(perSecond) * 3600));
    };
    Ext::SetText(LabelExtraInfo2, Zov::Text::Format("{0} + [FF8E00FF]{1}[-]/h", perHour(memberSpeed), perHour(buildingSpeed)));
  } else {
    Ext::SetText(LabelExtraInfo1, ToLocalize(kTextNone));
    Ext::SetText(LabelExtraInfo2, ToLocalize(kTextNone));
  }
  if (ListView) {
    for (const auto& fleet : fleets) {
      if (!fleet) continue;
      if (auto row = ListView->NewItem().As<UiGuildBuildingFleetInfo>()) row->SetMiningContents(*fleet, RelayOut());
    }
    RefreshList();
  }
  if (ButtonConfirm) {
    // Replaces the handler from SetMine. The function is captured by value, since the click comes
    // after this call has returned.
    ButtonConfirm->onClick.Set([self, harvest] {
      if (self) self->Close();
      if (harvest) harvest();
    });
  }
  return self;
}

void UiPopupGuildBuildingStatus::OnClickReturn() {
  // A full copy, because Close empties _building and the checks and the id below are still needed.
  const auto building = _building;
  Close();
  if (!(building.alive && building.alive())) return;
  const std::string id = building.entityId;
  // Three cases: the player's own mine asks first, another building of the own guild sends its
  // fleet home at once, and a building of another guild uses the message for an attacking fleet.
  if (building.own && building.ableMining) {
    Zov::UI::OpenMessageBoxOk(ToLocalize(kTextReturnTitle), ToLocalize(kTextReturnMessage),
                              [id](Zov::Scene::Ui::Result result) {
                                if (result != Zov::Scene::Ui::Result::Ok) return;
                                Zov::Net::Web::Manager::Send(std::make_shared<W::HarvestFleetReturn>(id));
                              });
  } else if (building.own) {
    Zov::Net::Web::Manager::Send(std::make_shared<W::DefenceSupportReturn>(id));
  } else {
    Zov::Net::Web::Manager::Send(std::make_shared<W::GuildBuildingDestructReturn>(id, std::string()));
  }
}

void UiPopupGuildBuildingStatus::OnClickCollection() {
  Engine::Ref<UiPopupGuildBuildingStatus> self(this);
  if (!(_building.alive && _building.alive())) return;
  // The button is hidden from lower ranks already, but the rank is read again here because it may
  // have changed while the popup was open.
  if (GbsMyRank() < 4) {
    Zov::UI::OpenMessageBoxOk(ToLocalize(kTextNoRank));
    return;
  }
  const auto* row = Zov::Table::Manager::guild_building.GetItem(std::atoi(building_key.c_str()));
  const std::string name = row ? ToLocalize(row->NAME_) : std::string();
  // The question for a fortress has the id directly after the general one, so the two texts must
  // stay next to each other in the table.
  const int32_t ask = kTextRetrieveAsk + (building_kind == 1 ? 1 : 0);
  // Copied before the question opens: closing the popup clears building_key, and the request is
  // sent after that.
  const std::string key = building_key;
  Zov::UI::OpenMessageBoxYesNo("", Zov::Text::Format(ToLocalize(ask), name),
                               [self, key](Zov::Scene::Ui::Result result) {
                                 if (result != Zov::Scene::Ui::Result::Yes) return;
                                 if (self) self->Close();
                                 Zov::Net::Web::Manager::Send(std::make_shared<W::GuildBuildingRetrieve>(key));
                               });
}

// Rebuilds the list from a fresh answer. The reset removes the old rows first, since SetFleetsInfo
// only adds rows and the fleets would otherwise appear twice.
void UiPopupGuildBuildingStatus::OnRecvFleetInfo(const std::shared_ptr<W::GetGuildBuildingFleetInfo>& call) {
  if (!call || !call->Receive) return;
  const auto building = _building;
  ResetInfos();
  // ResetInfos has cleared these two, and OnClickCollection needs them for its question and its
  // request.
  building_kind = building.kind;
  building_key = building.buildingKey;
  std::vector<std::shared_ptr<P::FleetInfo>> fleets;
  int64_t ships = 0;
  for (const auto& f : call->Receive->fleet_list) {
    fleets.push_back(std::make_shared<P::FleetInfo>(f));
    ships += GbsShipsOf(f);
  }
  SetFleetsInfo(fleets);
  SetMemberAndShipCount(static_cast<int32_t>(fleets.size()), ships, call->Receive->max_ship_count);
}

// Sends one member's fleet home and asks for the fleet list again, whose answer goes to
// OnRecvFleetInfo. As in OnClickReturn, the message depends on whose building it is, but here it
// also names the member's account.
void UiPopupGuildBuildingStatus::OnBanishGuildMember(const std::string& accountId) {
  Engine::Ref<UiPopupGuildBuildingStatus> self(this);
  const std::string id = _building.entityId;
  auto refresh = std::make_shared<W::GetGuildBuildingFleetInfo>(id);
  const auto onFleets = [self](std::shared_ptr<W::GetGuildBuildingFleetInfo> call) {
    if (self) self->OnRecvFleetInfo(call);
  };
  if (_building.own) {
    SendAndWait(std::make_shared<W::DefenceSupportReturn>(id, accountId), refresh,
                std::function<void(std::shared_ptr<W::GetGuildBuildingFleetInfo>)>(onFleets));
  } else {
    SendAndWait(std::make_shared<W::GuildBuildingDestructReturn>(id, accountId), refresh,
                std::function<void(std::shared_ptr<W::GetGuildBuildingFleetInfo>)>(onFleets));
  }
  Zov::UI_::ShowToastMessageBottom(ToLocalize(kTextSentHome));
}

}  // namespace Zov::Scene::Ui::Content::Guild::GuildBuilding
