/*
 * Turns the record of a building platform into what the player sees and can do: a name card, a
 * rising durability, a completion effect, HUDs and a command ring. OnSetEntity drives it: it takes
 * over the record's durability and, while the construction term runs, subscribes
 * OnConstructionSecond, which rewrites HP for the HUD and the status popup to read. The same pass
 * lets SetEffect decide on the completion effect and sets or closes the status icon. The small
 * queries read the record at the moment of the call and have a fallback for when there is none.
 * Ring actions end in popups, the departure setting or a web request, and none of them edits the
 * record. EndTimers cuts the subscriptions that call back into the object.
 */
#include "field/structures/occupation_planet_building.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/number/number.h"
#include "core/time/timer.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "core/util/text/value_format.h"
#include "data/records/fleet_records.h"
#include "data/records/map_entity_records.h"
#include "data/records/record_context.h"
#include "data/records/term.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "display/display_manager.h"
#include "field/world/sector_manager.h"
#include "net/protocol/planet/occupation_planet_building_calls.h"
#include "net/web_manager.h"
#include "platform/rx/frame_sources.h"
#include "field/hud/ui_field_object_hud.h"
#include "ui/content/occupation_planet/ui_popup_planet_building.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_lock.h"

namespace Zov::Scene::Field::Object {

namespace {
namespace P = Zov::Data::Source::Packet;
using Zov::Extension::ToLocalize;
using Vantel::Utility::Timer;

// How long the construction-complete show lasts and when the building shows
// again; the effect templates may give their own.
constexpr double kConstructCompleteSeconds = 2.0;
constexpr double kConstructCompleteObjectShowSeconds = 2.0;
constexpr const char* kConstructCompleteEffect = "fx_field_planet_building_resource_complete_mineral_e01";

// A missing term is not running, and neither is one that ends exactly now. Only the end is
// compared, the start plays no part.
bool TermRunning(const std::shared_ptr<P::Term>& term) { return term && term->EndTime() > Timer::Now(); }
}  // namespace

OccupationPlanetBuilding::~OccupationPlanetBuilding() { EndTimers(); }

int32_t OccupationPlanetBuilding::GuildID() const {
  auto e = MapEntity();
  return e ? e->GuildId() : 0;
}
bool OccupationPlanetBuilding::IsOwned() const {
  auto e = MapEntity();
  return e && e->IsAlliance();
}
bool OccupationPlanetBuilding::IsConstructed() const {
  auto e = MapEntity();
  return e && e->complete_construct;
}
// No record counts as empty, in line with BuildingState, whose fallback of 0 is also the empty
// state.
bool OccupationPlanetBuilding::IsEmpty() const {
  auto e = MapEntity();
  return !e || e->IsEmpty();
}
const Zov::Table::planet_buildingTableItem* OccupationPlanetBuilding::TableItem() const {
  auto e = MapEntity();
  return e ? e->TableItem() : nullptr;
}
// Without building information this gives `none`, and GetCommandButtons offers the four buildings
// for `resource` alone, so such a platform cannot be arranged.
OccupationPlanetBuilding::EPlatformType OccupationPlanetBuilding::PlatformType() const {
  auto e = MapEntity();
  return static_cast<EPlatformType>(e && e->planet_building_info ? e->planet_building_info->platform : 0);
}
// The flags are read as one whole number, not bit by bit: 16 is build_complete, while 17 would
// equal none of the named states and reach the default branch in GetCommandButtons.
OccupationPlanetBuilding::State OccupationPlanetBuilding::BuildingState() const {
  auto e = MapEntity();
  return static_cast<State>(e ? e->flags : 0);
}
bool OccupationPlanetBuilding::HasArrangePermission() const { return IsOwned() && MyGuildRank() > 3; }

std::string OccupationPlanetBuilding::PlatformName() const {
  return HasArrangePermission() && PlatformType() == EPlatformType::resource ? ToLocalize(kTextPlatform)
                                                                             : std::string();
}

std::string OccupationPlanetBuilding::Name() const {
  // The table's name wins. Without a row an officer still reads the platform's name, and everyone
  // else gets an empty string.
  if (const auto* row = TableItem()) return ToLocalize(row->NAME_);
  return HasArrangePermission() ? PlatformName() : std::string();
}

std::string OccupationPlanetBuilding::NameCard() const {
  // An empty platform has no colour prefix, and its card is an empty string for players without
  // the arrange permission. Otherwise the card is colour, name and, for the own guild's unfinished
  // building, the construction text in brackets.
  if (BuildingState() == State::empty) return PlatformName();
  std::string card = (IsOwned() ? NameColor::guild : NameColor::other) + Name();
  if (IsOwned() && !IsConstructed()) card += " [" + ToLocalize(kTextUnderConstruction) + "]";
  return card;
}

bool OccupationPlanetBuilding::IsWarRunning() const {
  auto e = MapEntity();
  return e && TermRunning(e->war_term);
}

// ---- record ----

void OccupationPlanetBuilding::EndTimers() {
  // Both members are emptied after Dispose, so a second call finds nothing to do. That matters
  // because deactivation, destruction and the destructor all come through here.
  if (_cancelableTimer) _cancelableTimer->Dispose();
  _cancelableTimer.reset();
  if (_cancelableConstructEffect) _cancelableConstructEffect->Dispose();
  _cancelableConstructEffect.reset();
}

bool OccupationPlanetBuilding::OnSetEntity(bool isActivated) {
  const bool made = FixedFieldObject::OnSetEntity(isActivated);
  // The old subscriptions go before new ones are made. Otherwise each further record during
  // construction would add another pair of handlers to the timer.
  if (_cancelableTimer) _cancelableTimer->Dispose();
  _cancelableTimer.reset();
  auto e = MapEntity();
  if (!e) return made;
  // The record's value is the starting point. During construction OnConstructionSecond replaces it
  // from the first tick on, otherwise it stands until the next record.
  HP = e->CurrentHP();
  if (TermRunning(e->conquer_term)) {
    Timer::SetOrCreateFromSeconds(_remain_timer, e->conquer_term->start_time, e->conquer_term->end_time);
    Engine::Ref<OccupationPlanetBuilding> self(this);
    const auto step = [self](const Vantel::Utility::ITimerPtr&) {
      if (self) self->OnConstructionSecond();
    };
    // The end runs the handler once more: the last whole second before it
    // leaves the durability a step short of the maximum.
    auto seconds = _remain_timer->ObservableOnEverySecond().Subscribe(step);
    auto end = _remain_timer->ObservableOnEnd().Subscribe(step);
    // Joins both subscriptions into one handle, so a single Dispose ends the ticks and the end
    // signal together.
    _cancelableTimer = Rx::Disposable::Create([seconds, end] {
      seconds.Dispose();
      end.Dispose();
    });
  } else if (_remain_timer) {
    // With no construction running the timer is dropped as well as stopped, so the HUD and
    // RemainTimer get none instead of a finished one.
    _remain_timer->Stop();
    _remain_timer.reset();
  }
  SetEffect();
  if (BuildingState() == State::empty && HasArrangePermission()) {
    SetStatusIcon(Engine::Vector3(), kStatusIcon);
  } else {
    CloseStatusIcon();
  }
  return made;
}

void OccupationPlanetBuilding::OnConstructionSecond() {
  // Guards against a tick that comes when the state has moved on or the timer is gone; HP then
  // keeps its last value.
  if (BuildingState() != State::building || !_remain_timer) return;
  auto e = MapEntity();
  if (!e) return;
  // The rate is the share of time still to go, 1 at the start and 0 at the end. A duration of 0
  // would divide by zero and is taken as finished.
  const double duration = _remain_timer->DurationSeconds();
  // A step past the end reads as the end: the durability never overshoots.
  const float rate = duration > 0 ? std::clamp(static_cast<float>(_remain_timer->RemainSeconds() / duration), 0.0f, 1.0f)
                                  : 0.0f;
  const float max = static_cast<float>(e->MaxHP());
  // Takes the missing durability away in step with the time left. With a maximum of 1000, a record
  // value of 200 and half the time left, this is 1000 - 800 * 0.5 = 600; at the end the rate is 0
  // and the full 1000 is reached. Fractions are cut off.
  HP = Zov::Number::TruncToInt32(max - (max - static_cast<float>(e->CurrentHP())) * rate);
}

void OccupationPlanetBuilding::SetEffect() {
  if (_cancelableConstructEffect) _cancelableConstructEffect->Dispose();
  _cancelableConstructEffect.reset();
  // A platform has no looping state effect.
  _effectName.clear();
  auto e = MapEntity();
  // Both the state and the construction flag must say finished, otherwise there is no completion
  // to show.
  if (!e || BuildingState() != State::build_complete || !e->complete_construct) return;
  // The model's effect settings, else the mineral building's effect for two seconds.
  double lifeTime = kConstructCompleteSeconds, showAfter = kConstructCompleteObjectShowSeconds;
  std::string effect = kConstructCompleteEffect;
  if (auto info = GetEffectInfo()) {
    lifeTime = info->ConstructCompleteDuration;
    showAfter = info->ConstructCompleteObjectShowTime;
    if (!info->ConstructComplete.empty()) effect = info->ConstructComplete;
  }
  // Age of the completion by the shared clock. With the default of 2 seconds, a record that
  // arrives 1.5 seconds after completion still plays the effect, while one that arrives at 2
  // seconds or later, such as a building finished long ago, shows at once.
  const double since = (Timer::Now() - P::RecordContext::ToDate(e->complete_time)).TotalSeconds();
  if (since >= lifeTime) return;
  // The finished building shows through its completion effect, then again.
  ShowRenderingObject(false);
  if (auto display = Zov::Scene::Display::DisplayManager::Instance()) {
    display->PlayEffect(effect, FxPivot(), static_cast<float>(lifeTime));
  }
  Engine::Ref<OccupationPlanetBuilding> self(this);
  // Kept in a member so that EndTimers or the next SetEffect can cancel the pending reappearance.
  _cancelableConstructEffect = Rx::Timer(showAfter).Subscribe([self](const int64_t&) {
    if (self) self->ShowRenderingObject(true);
  });
}

void OccupationPlanetBuilding::OnDeactivate() {
  EndTimers();
  // The timer goes too, so a later activation starts from its own record's term and not from a
  // leftover one.
  if (_remain_timer) _remain_timer->Stop();
  _remain_timer.reset();
  FixedFieldObject::OnDeactivate();
}

void OccupationPlanetBuilding::OnDestroy() {
  EndTimers();
  FixedFieldObject::OnDestroy();
}

// ---- HUD ----

Engine::Ref<ObjectHud> OccupationPlanetBuilding::OpenHud() {
  ShowStatusIcon(true);
  auto hud = TakeHud();
  if (hud) hud->SetName(NameCard())->Complete();
  return hud;
}

Engine::Ref<ObjectHud> OccupationPlanetBuilding::OpenHudOnCommand() {
  ShowStatusIcon(true);
  auto hud = TakeHud();
  if (!hud) return hud;
  hud->SetName(NameCard());
  if (BuildingState() != State::empty) {
    const auto* row = TableItem();
    // Without a table row the largest 32-bit number stands in, so the maximum is never 0.
    const int64_t maximum = row ? row->HP : std::numeric_limits<int32_t>::max();
    Engine::Ref<OccupationPlanetBuilding> self(this);
    // The HUD gets a function and not a number, so it can read the HP that OnConstructionSecond
    // has written since the HUD was opened.
    hud->SetGuildBuildingTimer(
        _remain_timer, [self]() -> int64_t { return self ? self->HP : 0; }, maximum,
        static_cast<int32_t>(BuildingState()));
    hud->SetHp(maximum, HP);
  }
  hud->Complete();
  return hud;
}

Engine::Ref<ObjectHud> OccupationPlanetBuilding::OpenHudOnBattle() {
  ShowStatusIcon(false);
  auto hud = KeptHud();
  if (hud) hud->SetName(NameCard())->Complete();
  return hud;
}

// ---- ring ----

Engine::Ref<CommandPage> OccupationPlanetBuilding::OnOpenCommand() {
  auto e = MapEntity();
  if (!e) return {};
  const bool inMySector = Sector::FieldPositionExtension::IsInMySector(e->FieldPosition());
  const bool empty = BuildingState() == State::empty;
  // Tells an officer why the ring stays shut. GetCommandButtons gives no buttons for an empty
  // platform during a war, so without this the tap would end without a word.
  if ((inMySector || empty) && IsOwned() && empty && MyGuildRank() >= 4 && IsWarRunning()) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextWarRunning));
    return {};
  }
  // An empty list means that this player has nothing to do here, so no ring is opened.
  if (GetCommandButtons().empty()) return {};
  return OpenCommandRing();
}

std::vector<ButtonContent> OccupationPlanetBuilding::GetCommandButtons() {
  auto e = MapEntity();
  if (!e) return {};
  Engine::Ref<OccupationPlanetBuilding> self(this);
  // Turns a member function into a button action. The action holds its own reference and tests it,
  // since the tap comes long after this method has returned.
  auto on = [this, self](void (OccupationPlanetBuilding::*action)()) {
    return Closing([self, action] {
      if (self) (self.Get()->*action)();
    });
  };
  const bool empty = BuildingState() == State::empty;
  const bool inMySector = Sector::FieldPositionExtension::IsInMySector(e->FieldPosition());
  // A building outside the player's sector can only be looked at. Empty platforms pass on to the
  // checks below whatever their sector.
  if (!inMySector && !empty) return {ButtonContent(ButtonType::view, on(&OccupationPlanetBuilding::OnClickInfo))};
  const int32_t rank = MyGuildRank();
  if (!IsOwned()) {
    if (empty) return {};
    return {ButtonContent(ButtonType::view, on(&OccupationPlanetBuilding::OnClickInfo))};
  }
  if (empty) {
    // The same rank limit as HasArrangePermission: 4 and above. War and a platform of another type
    // also leave the list empty.
    if (rank < 4 || IsWarRunning() || PlatformType() != EPlatformType::resource) return {};
    std::vector<ButtonContent> out;
    const ButtonType kinds[] = {ButtonType::planet_building_mineral, ButtonType::planet_building_metal,
                                ButtonType::planet_building_gas, ButtonType::planet_building_silver};
    // The building key is the place in `kinds` plus one, so key 2 takes kinds[1], metal. The order
    // of the array must therefore follow the keys that OnClickArrange passes on. The key is
    // captured by value, so each button keeps its own.
    for (int32_t key = 1; key <= 4; ++key) {
      out.emplace_back(kinds[key - 1], Closing([self, key] {
                         if (self) self->OnClickArrange(key);
                       }));
    }
    return out;
  }
  switch (BuildingState()) {
    case State::building:
      return {ButtonContent(ButtonType::view, on(&OccupationPlanetBuilding::OnClickInfo)),
              ButtonContent(ButtonType::status, on(&OccupationPlanetBuilding::OnClickStatus)),
              ButtonContent(ButtonType::build, on(&OccupationPlanetBuilding::OnClickBuild))};
    case State::build_complete: {
      std::vector<ButtonContent> out{ButtonContent(ButtonType::view, on(&OccupationPlanetBuilding::OnClickInfo))};
      // Members of lower rank may view the finished building but get no collect button.
      if (rank >= 4) out.emplace_back(ButtonType::planet_building_collect, on(&OccupationPlanetBuilding::OnClickCollect));
      return out;
    }
    default:
      return {};
  }
}

void OccupationPlanetBuilding::OnClickArrange(int32_t buildingKey) {
  auto e = MapEntity();
  if (!e) return;
  using Zov::Scene::Ui::Content::OccupationPlanet::UiPopupPlanetBuildingInfo;
  // Passing the platform's id along with the key is what sets this apart from OnClickInfo, which
  // opens the same popup with a key alone.
  if (auto popup = Zov::UI_::OpenPopUp<UiPopupPlanetBuildingInfo>(true, true)) popup->SetContents(buildingKey, e->id);
}

void OccupationPlanetBuilding::OnClickInfo() {
  auto e = MapEntity();
  if (!e) return;
  using Zov::Scene::Ui::Content::OccupationPlanet::UiPopupPlanetBuildingInfo;
  const int32_t key = e->planet_building_info ? e->planet_building_info->occupation_planet_building_key : 0;
  if (auto popup = Zov::UI_::OpenPopUp<UiPopupPlanetBuildingInfo>(true, true)) popup->SetContents(key);
}

void OccupationPlanetBuilding::OnClickStatus() {
  auto e = MapEntity();
  if (!e) return;
  using Zov::Scene::Ui::Content::OccupationPlanet::UiPopupPlanetBuildingStatus;
  auto popup = Zov::UI_::OpenPopUp<UiPopupPlanetBuildingStatus>(true, true);
  if (!popup) return;
  const int32_t key = e->planet_building_info ? e->planet_building_info->occupation_planet_building_key : 0;
  Engine::Ref<OccupationPlanetBuilding> self(this);
  // The HP passed here is the value at opening; the function given to the timer below supplies the
  // later ones. The popup's action leads to the same departure setting as the ring's build button.
  popup->SetContents(key, ToLocalize(kTextUnderConstruction), HP, e->FieldPosition().LocationInSector, e->id,
                     [self] {
                       if (self) self->OnClickBuild();
                     });
  popup->SetPlanetBuildingTimer(_remain_timer, [self]() -> std::string {
    if (!self) return std::string();
    const auto* row = self->TableItem();
    // Reads HP and the table maximum at the time of the call, so 600 of 1000 comes out as
    // 600/1,000 with the first number in green. Without a row the maximum reads 0.
    return Zov::Text::FormatValues("[00ff00]{0:N0}[-]/{1:N0}", int64_t{self->HP}, int64_t{row ? row->HP : 0});
  });
}

void OccupationPlanetBuilding::OnClickBuild() {
  OpenDepartSetting(kTextBuildTitle, Engine::Ref<FieldObject>(this), DepartAction::building, 0);
}

void OccupationPlanetBuilding::OnClickCollect() {
  auto e = MapEntity();
  if (!e) return;
  // A copy, so the answer to the box still has the right id if the record is replaced or the
  // object leaves the field meanwhile.
  const std::string id = e->id;
  Zov::UI::OpenMessageBoxYesNo("", Zov::Text::Format(ToLocalize(kTextCollect), Name()),
                               [id](Zov::Scene::Ui::Result result) {
                                 // Only a Yes sends the request; any other way out of the box
                                 // changes nothing.
                                 if (result != Zov::Scene::Ui::Result::Yes) return;
                                 Zov::Net::Web::Manager::Send(
                                     std::make_shared<Zov::Net::Web::Protocol::RetrieveOccupationPlanetBuilding>(id),
                                     Zov::Scene::Ui::LockType::Delayed);
                               });
}

}  // namespace Zov::Scene::Field::Object
