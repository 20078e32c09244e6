/*
 * Fills one fleet's icon from its data record and turns a touch into a move of the field view.
 * Init blanks the icon, then Set binds the click, picks the portrait and one state icon, and
 * chooses between the time and HP gauges. Init and Set share the HP gauge's maximum, where zero
 * means that no HP has been given yet. The time gauge lives on one per-frame subscription, which
 * SetTimeProgress replaces on each call. The slides report through a subject made in Awake, while
 * Show and Hide set the tween's end values directly.
 */
#include "ui/widgets/hud/ui_fleet_icon.h"

#include <charconv>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "core/util/scene/component_extension.h"
#include "core/util/scene/extension.h"
#include "data/records/fleet_records.h"
#include "data/records/guild_war_records.h"
#include "data/state/base/fleet_targets.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/store/local/local_seams.h"
#include "data/tables/captain_tables.h"
#include "data/tables/manager_decl.h"
#include "net/protocol/guild/guild_territory_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/rx/frame_sources.h"
#include "platform/tween/tweener.h"
#include "platform/widgets/button.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content {

namespace {
using Icon = UiFleetIcon;
// Runs during static initialisation, so the type and its fields are registered before main code
// can ask for them. Each string is paired with its member by hand, so a renamed or added field has
// to be changed here too.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<Icon>(Icon::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("tweenpositionFleetIconRoot", &Icon::tweenpositionFleetIconRoot)
      .Field("buttonFleetIconRoot", &Icon::buttonFleetIconRoot)
      .Field("spriteIconCaptain", &Icon::spriteIconCaptain)
      .Field("tableGaugeRoot", &Icon::tableGaugeRoot)
      .Field("progressbarTime", &Icon::progressbarTime)
      .Field("progressbarHp", &Icon::progressbarHp)
      .Field("spriteFilledHp", &Icon::spriteFilledHp)
      .Field("widgetIconRoot", &Icon::widgetIconRoot)
      .Field("widgetStation", &Icon::widgetStation)
      .Field("widgetMoving", &Icon::widgetMoving)
      .Field("widgetReturn", &Icon::widgetReturn)
      .Field("widgetMining", &Icon::widgetMining)
      .Field("widgetBattle", &Icon::widgetBattle)
      .Field("widgetTrade", &Icon::widgetTrade)
      .Field("widgetRescue", &Icon::widgetRescue)
      .Field("widgetEffectRoot", &Icon::widgetEffectRoot);
  return true;
}();

namespace P = Data::Source::Packet;
using Command = P::FleetCarrierEntityCommand;

using Vantel::Framework::Extension::SetShown;

// Fleets that hold a place for a guild or an event show no gauge at all.
bool IsHoldingCommand(Command command) {
  // Set asks this only for a fleet that is not moving. A command outside the list goes on to the
  // choice between HP and time gauge.
  switch (command) {
    case Command::STATION_DEFENCE_SUPPORT_EVENT:
    case Command::GUILD_BUILDING_DEFENSE_SUPPORT_EVENT:
    case Command::CENTER_COUNCIL_CONQUER:
    case Command::CONQUER_OBJECT:
    case Command::OCCUPATION_PLANET_CONQUER_EVENT:
    case Command::FIELD_OCCUPATION_EVENT:
      return true;
    default:
      return false;
  }
}

// The time gauge's minimum and maximum are ticks as well, so this value can be put on it
// unconverted.
int64_t NowTicks() { return Vantel::Utility::Timer::Now().Ticks(); }

// The first waiting rally that gathers this fleet, and its start cell when
// the rally's start names at least two numbers.
struct RallyLookup {
  bool found = false;
  // Can be empty while found is true. GoToFleet then neither moves the view nor asks for the
  // board.
  std::optional<std::pair<int32_t, int32_t>> start;
};
// Searches the last guild battle board received, in list order. An absent board gives the same
// result as a board without the fleet, which is why GoToFleet asks for a new one in both cases.
RallyLookup RallyOf(const std::string& fleetId) {
  auto battle = Data::Manager::Guild::GuildBattleInfo();
  if (!battle) return {};
  const auto& board = static_cast<const Data::KeepsLast<P::GuildBattleInfo>&>(*battle).LastOf();
  if (!board) return {};
  for (const auto& rally : board->assemble_wait_list) {
    bool holds = false;
    for (const auto& fleet : rally.fleet_info) holds = holds || fleet.fleet_id == fleetId;
    if (!holds) continue;
    RallyLookup found{true, std::nullopt};
    const auto& event = rally.assemble_event;
    // The size check guards the two reads below; numbers after the second are ignored.
    if (event && event->attacker_info && event->attacker_info->start_location.size() >= 2) {
      const auto& at = event->attacker_info->start_location;
      found.start = std::make_pair(at[0], at[1]);
    }
    // The search ends at the first rally that holds the fleet, even when it has no usable start,
    // so a later rally is not tried.
    return found;
  }
  return {};
}

// The field view goes to a cell, or to an entity when one is named.
void SelectFieldPosition(int32_t x, int32_t y, const std::string& entityId) {
  // The node reads x, y and the entity id from slots of their own.
  ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetValues, std::string(Icon::kSelectFieldPositionNode),
                std::vector<std::string>{std::to_string(x), std::to_string(y), entityId});
}
}  // namespace

// Copies the registered references only. The finished subject and the time subscription stay with
// the source icon: the copy gets its subject in its own Awake and its subscription from its own
// SetTimeProgress.
UiFleetIcon::UiFleetIcon(const UiFleetIcon& other)
    : UiFrame(other),
      tweenpositionFleetIconRoot(other.tweenpositionFleetIconRoot),
      buttonFleetIconRoot(other.buttonFleetIconRoot),
      spriteIconCaptain(other.spriteIconCaptain),
      tableGaugeRoot(other.tableGaugeRoot),
      progressbarTime(other.progressbarTime),
      progressbarHp(other.progressbarHp),
      spriteFilledHp(other.spriteFilledHp),
      widgetIconRoot(other.widgetIconRoot),
      widgetStation(other.widgetStation),
      widgetMoving(other.widgetMoving),
      widgetReturn(other.widgetReturn),
      widgetMining(other.widgetMining),
      widgetBattle(other.widgetBattle),
      widgetTrade(other.widgetTrade),
      widgetRescue(other.widgetRescue),
      widgetEffectRoot(other.widgetEffectRoot) {}

UiFleetIcon::~UiFleetIcon() { (void)kTypes; }

// Until this has run there is no subject, and a slide completes empty without playing.
void UiFleetIcon::Awake() {
  UiFrame::Awake();
  _subjectOnTweenFinished = std::make_shared<Rx::Subject<Self>>();
}

// Drops everything the last fleet left behind that could still change the icon, the per-frame time
// update first of all. The click handler stays until Set replaces it.
UiFleetIcon::Self UiFleetIcon::Init() {
  if (spriteIconCaptain) spriteIconCaptain->color = Engine::Color::white();
  _disposableProgressTime.Dispose();
  // The tween is turned forward before it is rewound, then disabled so it cannot run on, and the
  // icon is left at its hidden place.
  if (auto tween = tweenpositionFleetIconRoot) {
    tween->PlayForward();
    tween->ResetToBeginning();
    tween->enabled(false);
    tween->value(tween->from);
  }
  SetShown(progressbarTime, false);
  SetShown(progressbarHp, false);
  // A maximum of zero is the mark Set looks for: in battle it then fills the gauge from the ship
  // count. Without this reset a reused icon would keep the last fleet's HP.
  if (progressbarHp) progressbarHp->SetMinMax(0.0f, 0.0f);
  SetShown(widgetIconRoot, false);
  ShowStateIcon({});
  return Self(this);
}

// Hides all seven state icons before showing one, so two can never be left visible together. Init
// passes an empty reference to leave them all hidden.
void UiFleetIcon::ShowStateIcon(const Engine::Ref<Widgets::Widget>& shown) {
  for (const auto& icon : {widgetStation, widgetMoving, widgetReturn, widgetMining, widgetBattle, widgetTrade,
                           widgetRescue}) {
    SetShown(icon, false);
  }
  SetShown(shown, true);
}

// A null record changes nothing, so the icon keeps its last content. The record is read once here,
// and later changes to the fleet show only after another call.
UiFleetIcon::Self UiFleetIcon::Set(const std::shared_ptr<Data::Target::Fleet>& fleetInfo) {
  if (!fleetInfo) return Self(this);
  Self self(this);
  // The handler keeps the record alive for as long as it is set, and checks the icon reference
  // before using it.
  Extension::SetClickEvent(buttonFleetIconRoot, [self, fleetInfo] {
    if (self) self->OnClick(fleetInfo);
  });

  // A record that names no captain is told apart from a fleet without one.
  auto captain = fleetInfo->Captain();
  // Three outcomes reach SetCaptainIcon: an empty string for a fleet without a captain, none for a
  // captain record with an empty hero_id, and otherwise the hero_id itself.
  std::optional<std::string> key = std::string();
  if (captain) key = captain->hero_id.empty() ? std::nullopt : std::optional<std::string>(captain->hero_id);
  SetCaptainIcon(key);

  // The first match wins, so the order is the priority: a returning fleet that also counts as
  // moving shows the return icon. A fleet that matches no test shows the station icon.
  Engine::Ref<Widgets::Widget> state = widgetStation;
  if (fleetInfo->IsInBattle()) {
    state = widgetBattle;
  } else if (fleetInfo->IsReturning()) {
    state = widgetReturn;
  } else if (fleetInfo->IsMoving()) {
    state = widgetMoving;
  } else if (fleetInfo->IsHarvest()) {
    state = widgetMining;
  } else if (fleetInfo->IsRescue()) {
    state = widgetRescue;
  } else if (fleetInfo->IsTrade()) {
    state = widgetTrade;
  }
  ShowStateIcon(state);
  SetShown(widgetIconRoot, true);

  // The gauge is chosen in a different order from the icon, with moving ahead of battle. A fleet
  // for which both hold shows the battle icon over a time gauge.
  if (fleetInfo->IsMoving()) {
    SetShown(progressbarHp, false);
    SetTimeProgress(fleetInfo->StartTime, fleetInfo->EndTime);
  } else if (IsHoldingCommand(fleetInfo->FleetCommand())) {
    SetShown(progressbarHp, false);
    SetShown(progressbarTime, false);
  } else if (fleetInfo->IsInBattle()) {
    // HP already given through SetHp is kept. Only while the maximum is zero does the gauge start
    // full, with the ships of all types added up: 30 of one type and 20 of another give 50 of 50.
    if (progressbarHp && progressbarHp->max() == 0.0f) {
      int64_t ships = 0;
      for (const auto& [type, count] : fleetInfo->Ships()) ships += count;
      SetHp(ships, ships);
    }
    SetShown(progressbarTime, false);
  } else {
    SetShown(progressbarHp, false);
    SetTimeProgress(fleetInfo->StartTime, fleetInfo->EndTime);
  }
  // The branches above show or hide gauges, so the table has to lay out its rows again.
  if (tableGaugeRoot) tableGaugeRoot->repositionNow = true;
  return self;
}

// Also makes the gauge visible, whatever the fleet is doing. Calling it after Init and before Set
// keeps Set from overwriting a nonzero maximum with the ship count.
UiFleetIcon::Self UiFleetIcon::SetHp(int64_t max, int64_t value) {
  if (progressbarHp) {
    SetShown(progressbarHp, true);
    progressbarHp->SetMinMax(0.0f, static_cast<float>(max));
    progressbarHp->SetValue(static_cast<float>(value));
    // The rate only picks the colour: 50 of 200 gives 0.25. A maximum of zero counts as rate 0,
    // which avoids the division.
    const float rate = max != 0 ? static_cast<float>(value) / static_cast<float>(max) : 0.0f;
    Extension::SetColorFleetHp(progressbarHp->Foreground(), rate);
  }
  if (tableGaugeRoot) tableGaugeRoot->repositionNow = true;
  return Self(this);
}

UiFleetIcon::Self UiFleetIcon::SetTimeProgress(const Engine::DateTime& start, const Engine::DateTime& end) {
  // Disposed before anything else, so an earlier range can no longer write to the gauge, even if
  // this call returns early.
  _disposableProgressTime.Dispose();
  if (!progressbarTime) return Self(this);
  SetShown(progressbarTime, true);
  progressbarTime->SetMinMax(start.Ticks(), end.Ticks());
  // A task already over shows a full gauge and needs no subscription.
  if (::Zov::Extension::IsPassed(end)) {
    progressbarTime->SetValue(end.Ticks());
    return Self(this);
  }
  // A task that has not begun starts at the minimum. With start 100, end 200 and the time now 150,
  // the value is 150, half of the range.
  progressbarTime->SetValue(::Zov::Extension::IsPassed(start) ? NowTicks() : start.Ticks());
  // Every frame until the end has passed, then no more.
  Self self(this);
  const int64_t endTicks = end.Ticks();
  // The callback holds only the icon reference and the end tick, and tests both the icon and its
  // gauge on each frame, since either may have gone since the subscription was made.
  _disposableProgressTime.Set(*this, Rx::EveryUpdate().Subscribe([self, endTicks](const int64_t&) {
    if (!self || !self->progressbarTime) return;
    const int64_t now = NowTicks();
    self->progressbarTime->SetValue(now);
    if (now >= endTicks) self->_disposableProgressTime.Dispose();
  }));
  return self;
}

// Hides or shows the table around both gauges without touching their own state, so showing it
// again brings back whichever gauge Set chose.
UiFleetIcon::Self UiFleetIcon::SetShowGauge(bool isShow) {
  SetShown(tableGaugeRoot, isShow);
  if (isShow && tableGaugeRoot) tableGaugeRoot->repositionNow = true;
  return Self(this);
}

// Shared body of the two slides; forward runs towards the shown place and backward towards the
// hidden one.
Rx::Observable<UiFleetIcon::Self> UiFleetIcon::ObservableSlide(bool forward) {
  Self self(this);
  // Deferred, so the tween starts when someone subscribes and not when the method is called.
  // Calling ObservableShow without subscribing moves nothing.
  return Rx::Defer([self, forward] {
    if (!self || !self->_subjectOnTweenFinished) return Rx::Empty<Self>();
    auto subject = self->_subjectOnTweenFinished;
    if (auto tween = self->tweenpositionFleetIconRoot) {
      // Set on each subscription, with the subject captured beside the icon so that the handler
      // does not depend on the member.
      tween->onFinished.Set([self, subject] {
        if (self) subject->OnNext(self);
      });
      tween->enabled(true);
      tween->Play(forward);
    }
    // The subject serves every slide of this icon, so First ends the subscription after one
    // finish; otherwise it would also hear the later slides.
    return Rx::Observable<Self>(*subject).First();
  });
}

Rx::Observable<UiFleetIcon::Self> UiFleetIcon::ObservableShow() { return ObservableSlide(true); }
Rx::Observable<UiFleetIcon::Self> UiFleetIcon::ObservableHide() { return ObservableSlide(false); }

// Disabling the tween stops a slide under way, which would otherwise move the icon off the end
// value set here. The finished subject is not signalled, so a pending slide subscription hears
// nothing from this call.
UiFleetIcon::Self UiFleetIcon::Show() {
  sceneObject()->SetActive(true);
  if (auto tween = tweenpositionFleetIconRoot) {
    tween->enabled(false);
    tween->value(tween->to);
  }
  return Self(this);
}

UiFleetIcon::Self UiFleetIcon::Hide() {
  sceneObject()->SetActive(false);
  if (auto tween = tweenpositionFleetIconRoot) {
    tween->enabled(false);
    tween->value(tween->from);
  }
  return Self(this);
}

// None gives the fixed sprite. A key without a hero_base row gives "empty", and a row whose
// LIST_KEY finds no hero_list entry gives an empty icon name.
UiFleetIcon::Self UiFleetIcon::SetCaptainIcon(const std::optional<std::string>& captainKey) {
  if (!spriteIconCaptain) return Self(this);
  if (!captainKey) {
    spriteIconCaptain->spriteName = kNoCaptainSprite;
    return Self(this);
  }
  std::string icon = "empty";
  if (const auto* row = Table::Manager::hero_base.GetItem(*captainKey)) {
    const auto* list = Table::Manager::hero_list.GetItem(row->LIST_KEY);
    icon = list ? list->ICON : std::string();
  }
  Extension::SetIconCaptain(spriteIconCaptain, icon);
  return Self(this);
}

void UiFleetIcon::GoToFleet(const std::shared_ptr<Data::Target::Fleet>& fleetInfo) {
  if (!fleetInfo) return;
  const std::string entityId = fleetInfo->EntityId();
  if (!entityId.empty()) {
    SelectFieldPosition(0, 0, entityId);
    return;
  }
  const std::string fleetId = fleetInfo->FleetId();
  // An entity id has already been ruled out, so the cell of the rally is used, with an empty
  // entity id to select by position.
  if (const RallyLookup rally = RallyOf(fleetId); rally.found) {
    // A rally whose start names no cell cannot be gone to.
    if (rally.start) SelectFieldPosition(rally.start->first, rally.start->second, std::string());
    return;
  }
  // The rally may not be on the board yet: ask for the board, then look again.
  using Call = Net::Web::Protocol::GuildWarStatus;
  // Sent only when no known rally holds the fleet. The answer handler captures the id alone, so it
  // needs neither the icon nor the fleet record to be alive.
  Zov::Scene::Ui::SendFor(Vantel::Framework::UI::Opening::None(), 
      std::make_shared<Call>(), nullptr,
      [fleetId](Call&) {
        // Looks once more and does not ask again, so a fleet still missing from the board ends the
        // attempt quietly.
        const RallyLookup rally = RallyOf(fleetId);
        if (rally.start) SelectFieldPosition(rally.start->first, rally.start->second, std::string());
      },
      nullptr, LockType::Force);
}

// Lists the same references as the registration and the copy constructor; a new reference member
// belongs in all three.
void UiFleetIcon::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(tweenpositionFleetIconRoot);
  v(buttonFleetIconRoot);
  v(spriteIconCaptain);
  v(tableGaugeRoot);
  v(progressbarTime);
  v(progressbarHp);
  v(spriteFilledHp);
  v(widgetIconRoot);
  v(widgetStation);
  v(widgetMoving);
  v(widgetReturn);
  v(widgetMining);
  v(widgetBattle);
  v(widgetTrade);
  v(widgetRescue);
  v(widgetEffectRoot);
}

}  // namespace Zov::Scene::Ui::Content
