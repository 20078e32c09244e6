/*
 * Implements the structures that stand on the galaxy map, from resource planets, council seats and
 * guild buildings to enemy camps, monsters and visit objects. A server record reaches an object in
 * OnSetEntity, which brings its level, icons, frames, effects and timers into line with that
 * record; OnDeactivate takes them down again before the pooled object shows something else. A
 * touch opens either a ring, whose buttons GetCommandButtons picks from owner, guild, sector and
 * state, or, for PopupTarget and the kinds built on it, a popup. Click handlers read the record
 * anew and end in a web call, a dispatch page or a popup, some of these through StructureSeams
 * hooks. Callbacks that outlive a call hold an Engine::Ref and test it before use.
 */
#include "field/structures/structures.h"
#include "field/structures/occupation_planet_building.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <cmath>
#include <limits>

#include "core/number/number.h"
#include "core/time/timer.h"
#include "core/util/debug/debug.h"
#include "core/util/text/string_format.h"
#include "core/util/text/value_format.h"
#include "data/records/fleet_records.h"
#include "platform/widgets/player_text.h"
#include "ui/content/commander/ui_commander_use_experience_or_action_point_item.h"
#include "data/records/map_entity_records.h"
#include "data/records/record_context.h"
#include "data/tables/manager_decl.h"
#include "data/tables/battle_tables.h"
#include "core/data/module_type.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/field.h"
#include "data/store/account_state.h"
#include "data/store/data_helper.h"
#include "data/store/local/local_seams.h"
#include "data/tables/battle_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/reward_tables.h"
#include "core/x/x_date_time.h"
#include "core/util/scene/scene_object_extension.h"
#include "field/objects/field_ship.h"
#include "field/hud/ui_field_object_icons.h"
#include "field/hud/ui_field_object_text_effect.h"
#include "ui/framework/popup_content.h"
#include "data/state/base/fleet_targets.h"
#include "data/state/social/guild_targets.h"
#include "data/tables/enemy_tables.h"
#include "data/records/occupation_planet_records.h"
#include "data/state/social/planet_trade_targets.h"
#include "data/state/base/inventory_targets.h"
#include "data/records/resource_type.h"
#include "data/tables/game_config_table.h"
#include "data/tables/skill_tables.h"
#include "data/tables/captain_tables.h"
#include "data/store/categories/ability.h"
#include "net/protocol/guild/guild_action_calls.h"
#include "net/protocol/planet/occupation_planet_calls.h"
#include "platform/engine/legacy_animation.h"
#include "platform/engine/random.h"
#include "ui/framework/ui_extension_label.h"
#include "display/display_manager.h"
#include "display/effect/effect_pool.h"
#include "display/effect/fx_ui_frame_data.h"
#include "core/x/x_date_time.h"
#include "data/records/council_records.h"
#include "data/state/social/council_targets.h"
#include "data/store/categories/council.h"
#include "ui/content/council/ui_council_appointment.h"
#include "ui/content/council/ui_popup_council_info.h"
#include "ui/content/guild/guild_building/ui_guild_building_info.h"
#include "ui/content/guild/guild_building/ui_guild_building_maintenance.h"
#include "ui/content/guild/guild_building/ui_guild_building_storage.h"
#include "ui/content/guild/guild_building/ui_popup_guild_building_status.h"
#include "ui/content/occupation_planet/ui_occupation_planet_trade_list.h"
#include "ui/content/occupation_planet/ui_popup_occupation_planet_info.h"
#include "data/tables/guild_tables.h"
#include "data/tables/to_localize.h"
#include "data/records/path_records.h"
#include "field/objects/field_object_manager.h"
#include "field/structures/council_turret_controller.h"
#include "field/structures/term_effect.h"
#include "field/world/sector_manager.h"
#include "net/protocol/battle/battle_calls.h"
#include "net/protocol/guild/guild_territory_calls.h"
#include "data/tables/module_tables.h"
#include "data/state/base/inventory_targets.h"
#include "data/records/guild_war_records.h"
#include "net/protocol/council/council_calls.h"
#include "net/protocol/fleet/dispatch_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/transform.h"
#include "field/hud/ui_field_object_attachments.h"
#include "field/hud/ui_field_object_hud.h"
#include "core/ui/ui_seam.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Field::Object {

namespace {
namespace P = Zov::Data::Source::Packet;
namespace W = Zov::Net::Web::Protocol;
using Zov::Extension::ToLocalize;
using UI_ = Zov::UI_;
using Sector::FieldPositionExtension;
using StatusPopup = Engine::Ref<Zov::Scene::Ui::Content::Guild::GuildBuilding::UiPopupGuildBuildingStatus>;

// Ids of localised texts, some of them shared by unrelated dialogs: the return title also heads
// the information box of a free planet and the warning about a rival fleet, so a new value here
// changes those as well.
constexpr int32_t kStructuresTextReturnTitle = 101671;
constexpr int32_t kStructuresTextReturnMessage = 102191;
constexpr int32_t kStructuresTextAttack = 101661;
constexpr int32_t kTextAllyAttack = 102921;
constexpr int32_t kStructuresTextMyStation = 103052;
// The guild colour of resource planets, used where other kinds take NameColor::guild.
// PirateResourceBase::OwnerGuildName spells out the same value, so the two change together.
constexpr const char* kNameColorPlanetGuild = "[42C7FF]";
constexpr int32_t kStructuresTextActionPoint = 102192;
constexpr int32_t kTextGuildBuildingBuild = 100102;
constexpr int32_t kTextGuildStorageEmpty = 102947;
constexpr int32_t kTextGuildMineExhausted = 102258;
constexpr int32_t kStructuresTextLevelLimit = 101127;

// A click that runs `action` on the object while it lives.
template <class T>
std::function<void()> On(T* object, void (T::*action)()) {
  // Takes members without arguments. A handler that needs a value, such as
  // GuildBuilding::OnClickDispatch with its title, is wrapped in small members like OnClickBuild
  // so that it fits here.
  Engine::Ref<T> self(object);
  return [self, action] {
    if (self) ((*self.Get()).*action)();
  };
}

// A null record counts as not being in the player's sector, so callers may pass MapEntity()
// untested. ResourcePlanet::OnRefreshCommand relies on this and uses the record right after the
// check.
bool InMySector(const std::shared_ptr<P::MapEntity>& e) {
  return e && FieldPositionExtension::IsInMySector(e->FieldPosition());
}

// The page is reached through a hook that other code installs. SeamInstalled is asked first, and a
// hook that is not installed leaves the click without effect; the other StructureSeams calls below
// follow the same pattern.
void OpenObjectDetailInfo(const Engine::Ref<FixedFieldObjectBase>& target) {
  const auto& seam = StructureSeams().OpenObjectDetailInfo;
  if (Engine::SeamInstalled("Zov::Scene::Field::Object::StructureSeams().OpenObjectDetailInfo", seam)) seam(target);
}
}  // namespace

// ---- revolution station ----

bool RevolutionStation::OnSetEntity(bool isActivated) {
  // The level is set before the base takes the record, so the base's own work in this call already
  // sees level 0.
  Level(0);
  return FixedFieldObject::OnSetEntity(isActivated);
}

std::vector<ButtonContent> RevolutionStation::GetCommandButtons() {
  // The rebel event's pages; the ring stays open behind them.
  return {ButtonContent(ButtonType::revolution, [] { RunShortcut({"Zov.Shortcut.Node.OpenUiEventRebelStrikesBack", {}, "", {}}); })};
}

// ---- guild flag ----

void GuildFlag::VisitReferences(Engine::ReferenceVisitor& v) {
  FixedFieldObject::VisitReferences(v);
  v(_card);
}

// Opens the card with the first record that finds a HUD root and then keeps it; later records just
// refill it through Set. If the root is not there yet, _card stays null and the next record tries
// again.
bool GuildFlag::OnSetEntity(bool isActivated) {
  const bool made = FixedFieldObject::OnSetEntity(isActivated);
  if (!_card) {
    if (auto root = UI_::FieldObjectHudRoot()) {
      _card = root->OpenNewUiFrame<Zov::Scene::Ui::Content::Field::Hud::UiFieldGuildFlag>(false);
      // The flag's card has a pivot of its own on the flag's template.
      if (_card) _card->SetTarget(GetPivot("pivot_hud"), Engine::Vector3());
    }
  }
  if (_card) _card->Set(MapEntity());
  return made;
}

void GuildFlag::OnDeactivate() {
  // Clearing _card after the close makes the next activation open a fresh frame instead of filling
  // one that is already closed.
  Zov::Scene::Ui::Content::Field::CloseFieldFrame(_card);
  _card = {};
  FixedFieldObject::OnDeactivate();
}

// The HUD is completed without name, level or mark, because the flag's texts are on the separate
// card that OnSetEntity opens.
Engine::Ref<ObjectHud> GuildFlag::OpenHud() {
  auto hud = TakeHud();
  if (hud) hud->Complete();
  return hud;
}

// ---- resource planet ----

std::string ResourcePlanet::Name() const {
  // Without a table row the record's raw resource_type string serves as the name, for example
  // "gas", so the planet still shows something readable.
  auto e = MapEntity();
  if (!e) return std::string();
  const auto* row = Zov::Table::Manager::resource_planet.GetItem(e->TableKey());
  return row ? ToLocalize(row->NAME_) : e->resource_type;
}
std::string ResourcePlanet::GuildShortName() const {
  auto e = MapEntity();
  return e ? e->GuildShortName() : std::string();
}
int32_t ResourcePlanet::Level() const {
  auto e = MapEntity();
  return e ? e->level : 0;
}
bool ResourcePlanet::IsWreckedShip() const {
  auto e = MapEntity();
  return e && e->resource_type == "wrecked_ship";
}
namespace {
// One row holds the two touch sounds of a resource. The wreck has no occupied sound, so its second
// key is 0, the value PirateResourceBase::OnOpenCommand takes as nothing to play.
struct ResourceSounds {
  Zov::Data::EResourceType type;
  int32_t empty, mining;
};
// By resource: the touch of a free planet and of an occupied one.
constexpr ResourceSounds kResourceSounds[] = {{Zov::Data::EResourceType::mineral, 304008, 304019},
                                              {Zov::Data::EResourceType::metal, 304009, 304020},
                                              {Zov::Data::EResourceType::gas, 304010, 304021},
                                              {Zov::Data::EResourceType::silver, 304011, 304022},
                                              {Zov::Data::EResourceType::gold, 304034, 304033},
                                              {Zov::Data::EResourceType::wrecked_ship, 301058, 0}};
// Returns null for a type without a row, such as the `none` that ResType gives when there is no
// record; the callers turn that into key 0. The result points into a constant table, so it can be
// kept.
const ResourceSounds* SoundsOf(Zov::Data::EResourceType type) {
  for (const auto& s : kResourceSounds) {
    if (type == s.type) return &s;
  }
  return nullptr;
}
}  // namespace

Zov::Data::EResourceType ResourcePlanet::ResType() const {
  auto e = MapEntity();
  return e ? Zov::Data::EnumExtension::ToResourceType(e->resource_type) : Zov::Data::EResourceType::none;
}
int32_t ResourcePlanet::AudioKeyTouchEmpty() const {
  const auto* sounds = SoundsOf(ResType());
  return sounds ? sounds->empty : 0;
}
int32_t ResourcePlanet::AudioKeyTouchMining() const {
  const auto* sounds = SoundsOf(ResType());
  return sounds ? sounds->mining : 0;
}
// An empty account id means the planet is free. A mineral planet thus gives 304008 while free and
// 304019 once somebody occupies it.
int32_t ResourcePlanet::AudioKeyTouch() const {
  auto e = MapEntity();
  if (!e) return 0;
  return e->AccountId().empty() ? AudioKeyTouchEmpty() : AudioKeyTouchMining();
}
int64_t ResourcePlanet::CurrentAmount() const {
  auto e = MapEntity();
  return e ? int64_t{e->amount} : 0;
}
// The full stock comes from the table. Without a row the record's current amount is returned, so
// the planet then counts as full rather than as having a total of 0.
int64_t ResourcePlanet::TotalAmount() const {
  auto e = MapEntity();
  if (!e) return 0;
  const auto* row = Zov::Table::Manager::resource_planet.GetItem(e->TableKey());
  return row ? int64_t{row->AMOUNT} : int64_t{e->amount};
}
int64_t ResourcePlanet::HarvestStartTime() const {
  auto e = MapEntity();
  return e ? e->HarvestStartTime() : 0;
}
int64_t ResourcePlanet::HarvestEndTime() const {
  auto e = MapEntity();
  return e ? e->HarvestEndTime() : 0;
}
float ResourcePlanet::MiningPerSecond() const {
  auto e = MapEntity();
  return e ? e->mining_per_seconds : 0.0f;
}
// Strips the colour codes, since a bookmark is plain text. A planet named "Mineral" at level 5
// becomes "Mineral Lv5".
std::string ResourcePlanet::BookmarkName() const {
  return Zov::Text::Format("{0} Lv{1}", StripColorMarkup(Name()), Level());
}
// Gives an empty string for a free planet. The player's own planet is tested before the guild's:
// it also carries the player's guild id and would otherwise take the guild colour. The tag is used
// only with a guild id of at least 1, so a leftover short name without a guild does not show.
std::string ResourcePlanet::OwnerName() const {
  auto e = MapEntity();
  if (!e || e->AccountName().empty()) return std::string();
  const int32_t guild = e->GuildId();
  const std::string tag = guild >= 1 ? e->GuildShortName() : std::string();
  if (P::RecordContext::IsMe(e->AccountId())) return NameCardOf(NameColor::own, tag, e->AccountName());
  if (guild >= 1 && guild == MyGuildId()) return NameCardOf(kNameColorPlanetGuild, tag, e->AccountName());
  return NameCardOf("", tag, e->AccountName());
}

std::string ResourcePlanet::ResourceName() const {
  auto e = MapEntity();
  if (!e) return std::string();
  // "gold" and "credit" share one text. A type that is neither listed nor a wreck gives an empty
  // string, which then also appears in the level-limit toast. PirateResourceBase::ResourceName
  // holds the same list, so a new resource goes into both.
  const std::pair<const char*, int32_t> names[] = {{"mineral", 100194}, {"metal", 100195}, {"gas", 100196},
                                                   {"silver", 100197}, {"gold", 100198},  {"credit", 100198}};
  for (const auto& [type, text] : names) {
    if (e->resource_type == type) return ToLocalize(text);
  }
  // The wreck's name has no text of its own yet.
  return e->resource_type == "wrecked_ship" ? std::string("(no text: wrecked_ship)") : std::string();
}

bool ResourcePlanet::OnSetEntity(bool isActivated) {
  const bool made = FixedFieldObject::OnSetEntity(isActivated);
  auto e = MapEntity();
  if (!e) return made;
  // The qualified call names the base's setter directly. This class has a Level() getter of its
  // own that reads the record, while the base keeps the value written here.
  FixedFieldObjectBase::Level(e->level);
  if (e->AccountId().empty()) {
    // A free planet has to close the icon actively, since the record before this one may have had
    // an occupant whose icon is still up.
    CloseStatusIcon();
  } else {
    FieldObjectExtension::SetStatusIcon(*this, e->GuildId(), P::RecordContext::IsMe(e->AccountId()),
                                        Engine::Vector3(5.0f, 0.0f, 5.0f));
  }
  return made;
}

// Starts the gathering's countdown (or moves the running one to the term)
// and keeps in `endWatch` its end, which closes the object's ring. A term
// already over ends during the subscription, which closes the ring and
// forgets the timer: the watch is kept only while the timer is still ours.
template <class TObject>
void StructuresWatchHarvestEnd(const Engine::Ref<TObject>& self, Vantel::Utility::ITimerPtr& timer,
                               Rx::Disposable& endWatch, int64_t start, int64_t end) {
  // This call may put a new timer into the caller's member, so the copy in `watched` is taken only
  // afterwards. It serves as the mark by which the code below sees whether a callback has dropped
  // the timer in the meantime.
  Vantel::Utility::Timer::SetOrCreateFromSeconds(timer, start, end);
  // The previous watch ends before a new one is made. Otherwise a term moved by a later record
  // would leave two subscriptions, each of them closing the ring.
  endWatch.Dispose();
  const auto watched = timer;
  auto watch = watched ? watched->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
    if (self) self->CloseCommand(true);
  })
                       : Rx::Disposable();
  // For a term already over, Subscribe runs the callback at once, the ring closes, and
  // StopHarvestTimer resets `timer` to null. `watched` still holds the old timer, so the two
  // differ and the new watch is disposed; storing it would leave a subscription behind after the
  // clean-up has run.
  if (timer == watched) {
    endWatch = watch;
  } else {
    watch.Dispose();
  }
}

void ResourcePlanet::OnDeactivate() {
  // The pooled object must not keep a countdown whose end would close the
  // ring of the next planet it shows.
  StopHarvestTimer();
  FixedFieldObject::OnDeactivate();
}

// On the open field a planet shows its level and no name (a wreck its name).
Engine::Ref<ObjectHud> ResourcePlanet::OpenHud() {
  // The battle card hides the status icon, so the cards for the open field and for the ring have
  // to turn it on again.
  ShowStatusIcon(true);
  auto hud = TakeHud();
  if (hud) hud->SetName(Level(), IsWreckedShip() ? StripColorMarkup(Name()) : std::string())->Complete();
  return hud;
}

namespace {
// A resource's battle card: the HUD it showed without the name and the
// amount line, whose count would run on through the fight.
Engine::Ref<ObjectHud> StructuresResourceBattleCard(const Engine::Ref<ObjectHud>& hud) {
  if (hud) hud->HideName()->SetTimer(nullptr)->Complete();
  return hud;
}
}  // namespace

Engine::Ref<ObjectHud> ResourcePlanet::OpenHudOnBattle() {
  ShowStatusIcon(false);
  return StructuresResourceBattleCard(KeptHud());
}

Engine::Ref<ObjectHud> ResourcePlanet::OpenHudOnCommand() {
  ShowStatusIcon(true);
  auto hud = TakeHud();
  auto e = MapEntity();
  if (!hud || !e) return hud;
  hud->SetName(Level(), OwnerName());
  // On a free planet OnRefreshCommand has dropped _harvest_timer, so the timer passed here may be
  // null. The line then has the record's amount and rate but no running countdown.
  hud->SetResourcePlanetTimer(_harvest_timer, e->resource_type, CurrentAmount(), MiningPerSecond());
  // The description names the zone the planet lies in, with the ruling guild's tag in front when
  // the zone has a guild. A position without zone, or a zone without a planet row, leaves the card
  // without description.
  auto zone = Sector::Manager::GetAreaInfo(e->FieldPosition());
  const auto* planet = zone ? Zov::Table::Manager::planet_etc.GetItem(zone->planet_key) : nullptr;
  if (planet) {
    std::string desc = ToLocalize(planet->NAME_) + " " + ToLocalize(105299);
    if (zone->guild_id > 0) desc = GuildTagText(zone->guild_short_name) + " " + desc;
    hud->SetDesc(desc);
  }
  hud->Complete();
  return hud;
}

// The watch on the end goes first, so nothing the timer does while it stops can reach
// CloseCommand. Works without a timer too, and a second call changes nothing, which matters
// because both closing the ring and deactivation come here.
void ResourcePlanet::StopHarvestTimer() {
  _harvestEnd.Dispose();
  _harvestEnd = {};
  if (_harvest_timer) _harvest_timer->Stop();
  _harvest_timer.reset();
}

void ResourcePlanet::OnRefreshCommand(const Engine::Ref<CommandPage>&) {
  auto e = MapEntity();
  // Planets of other sectors get no countdown; their ring holds nothing but the view button.
  if (!InMySector(e)) return;
  // Without a gathering term there is nothing to count down (and a timer
  // over no span would end at once and shut the ring).
  if (e->AccountId().empty() || HarvestStartTime() <= 0 || HarvestEndTime() <= 0) {
    StopHarvestTimer();
    return;
  }
  StructuresWatchHarvestEnd(Engine::Ref<ResourcePlanet>(this), _harvest_timer, _harvestEnd, HarvestStartTime(),
                            HarvestEndTime());
}

void ResourcePlanet::OnCloseCommand(bool) { StopHarvestTimer(); }

// Compares the player's command centre with the row's LEVEL_LIMIT, a missing centre counting as
// level 0. With a limit of 8, level 8 passes and level 7 does not. A failure shows a toast, so
// this belongs in a click handler and not in the code that builds the buttons.
bool ResourcePlanet::PassesLevelLimit() const {
  auto e = MapEntity();
  const auto* row = e ? Zov::Table::Manager::resource_planet.GetItem(e->TableKey()) : nullptr;
  // A planet without table row sets no limit.
  const int32_t limit = row ? row->LEVEL_LIMIT : 0;
  const auto center = Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::commandcenter);
  if ((center ? center->Level() : 0) >= limit) return true;
  Zov::UI::ShowToastMessage(Zov::Text::Format(ToLocalize(kTextLevelLimit), limit, ResourceName()));
  return false;
}

// Looks for another player's fleet bound for this planet among the activated field objects, so a
// path that is not on the field now goes unnoticed. Objects whose record is no path, or is
// missing, fail the cast and are skipped.
bool ResourcePlanet::HasRivalOnTheWay() const {
  for (const auto& object : Manager::ActivatedObjects()) {
    if (!object) continue;
    auto path = std::dynamic_pointer_cast<P::path_MapEntity>(object->EntityData());
    if (!path || path->TargetType() != P::MapEntity::Type::resource_planet) continue;
    // Only a path known to be the player's own is passed over. One without owner data counts as a
    // rival, so the warning errs on the side of appearing.
    if (path->owner && P::RecordContext::IsMe(path->owner->account_id)) continue;
    if (path->target_object_id == Id) return true;
  }
  return false;
}

// The ring closes in both cases: either the dispatch page has opened, or PassesLevelLimit has
// shown its toast.
void ResourcePlanet::OnClickAttack() {
  if (PassesLevelLimit()) OpenDepartSetting(100257, Engine::Ref<FieldObject>(this), DepartAction::attack_resouce, 0);
  CloseCommand(true);
}

// A free planet carries its resource's name without colour. An occupied one carries its occupant's
// name, coloured by relation and tagged with the guild.
std::string ResourcePlanet::NameCard() const {
  auto e = MapEntity();
  if (!e || e->AccountId().empty()) return Name();
  const auto relation = RelationOf(e->AccountId(), e->GuildId());
  const char* color = relation == Relation::own     ? NameColor::own
                      : relation == Relation::guild ? kNameColorPlanetGuild
                                                    : NameColor::other;
  return NameCardOf(color, e->GuildShortName(), e->AccountName());
}

// The cases go from the narrowest ring to the widest: other sector, the player's own, a guild
// mate's, free, a rival's. The own planet is tested before the guild's because it also carries the
// player's guild id; the other way round it would lose its return button and show the view button
// alone.
std::vector<ButtonContent> ResourcePlanet::GetCommandButtons() {
  auto e = MapEntity();
  if (!e) return {};
  // This lambda uses the raw `this` only while the list is being built. The button it returns goes
  // through On, which holds a Ref.
  const auto view = [this](bool withSound) {
    return ButtonContent(ButtonType::view, withSound ? AudioKeyTouchMining() : 0, On(this, &ResourcePlanet::OnClickInfo));
  };
  if (!InMySector(e)) return {view(true)};
  const std::string occupant = e->AccountId();
  if (!occupant.empty() && P::RecordContext::IsMe(occupant)) {
    return {view(true), ButtonContent(ButtonType::back_resource_planet, On(this, &ResourcePlanet::OnClickReturn))};
  }
  if (!occupant.empty() && e->GuildId() >= 1 && e->GuildId() == MyGuildId()) return {view(true)};
  auto self = Engine::Ref<ResourcePlanet>(this);
  if (occupant.empty()) {
    const bool wreck = IsWreckedShip();
    return {view(false), wreck ? ButtonContent(ButtonType::rescue, On(this, &ResourcePlanet::OnClickRescue))
                               : ButtonContent(ButtonType::mining, On(this, &ResourcePlanet::OnClickHarvest))};
  }
  const std::string profile = e->ProfileImage();
  // The occupant, with its guild's tag when it has one.
  const std::string tag = e->GuildShortName();
  // With tag "ABC" and name "Pilot" this gives "[ABC] Pilot"; without a tag the bare name is used,
  // so no empty brackets appear.
  const std::string who = tag.empty() ? e->AccountName() : "[" + tag + "] " + e->AccountName();
  return {view(true), ButtonContent(ButtonType::scouting, [self, occupant, who, profile] {
            // The id, name and picture were copied when the ring was built, so the scouting page
            // names the occupant the player saw, even if a newer record has arrived since.
            if (!self) return;
            self->OpenScoutAs(occupant, who, profile, true);
            self->CloseCommand(true);
          }),
          ButtonContent(ButtonType::attack, On(this, &ResourcePlanet::OnClickAttack))};
}

void ResourcePlanet::OnClickInfo() {
  // The record is fetched before the ring closes, and the shared pointer keeps it alive through
  // whatever closing sets off.
  auto e = MapEntity();
  CloseCommand(true);
  if (!e) return;
  const std::string occupant = e->AccountId();
  if (occupant.empty()) {
    // A free planet has no page of its own, just a box with three lines: the resource in brackets,
    // the stock with thousands separators (12000 reads "12,000") and a fixed text. A wreck shows
    // one text instead, as its stock is not named.
    Zov::UI::OpenMessageBoxOk(ToLocalize(kStructuresTextReturnTitle),
                              IsWreckedShip() ? ToLocalize(106616)
                                              : "[" + ResourceName() + "]\n" +
                                                    Zov::Text::FormatValues("{0:N0}", int64_t{e->amount}) + "\n" +
                                                    ToLocalize(105878),
                              nullptr);
  } else if (P::RecordContext::IsMe(occupant)) {
    OpenObjectDetailInfo(Self());
  } else {
    ShowOtherCommander(occupant, e->server_id);
  }
}

void ResourcePlanet::OnClickReturn() {
  auto e = MapEntity();
  if (!e) return;
  auto self = Engine::Ref<ResourcePlanet>(this);
  // The id is copied before the box opens. The answer can come much later, when this pooled object
  // may already show another planet, and the recall must still go to the one asked about.
  const std::string id = e->id;
  Zov::UI::OpenMessageBoxOk(ToLocalize(kStructuresTextReturnTitle), ToLocalize(IsWreckedShip() ? 106620 : kStructuresTextReturnMessage),
                        [self, id](Zov::Scene::Ui::Result r) {
                          if (r == Zov::Scene::Ui::Result::Ok) {
                            Zov::Net::Web::Manager::Send(std::make_shared<W::HarvestFleetReturn>(id));
                          }
                          // Closes the ring after any answer, a refusal included.
                          // FieldOccupation::OnClickReturn differs here and keeps its ring open
                          // unless the answer is Ok.
                          if (self) self->CloseCommand(true);
                        });
}

void ResourcePlanet::OnClickHarvest() { GatherOrRescue(100257); }
void ResourcePlanet::OnClickRescue() { GatherOrRescue(106614); }

// Shared path of mining and rescue, which differ only in the title of the dispatch page. The order
// is level limit, planet held by the player's guild, rival on the way, dispatch; once there is a
// record, each of these ends by closing the ring.
void ResourcePlanet::GatherOrRescue(int32_t titleTextId) {
  auto e = MapEntity();
  if (!e) return;
  if (!PassesLevelLimit()) {
    CloseCommand(true);
    return;
  }
  // The ring offers mining and rescue only on a free planet, so this catches one that a guild mate
  // has taken since the ring was opened.
  if (!e->AccountId().empty() && P::RecordContext::IsGuildJoined() && P::RecordContext::IsMyGuild(e->GuildId())) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextOwnGuildPlanet));
    CloseCommand(true);
    return;
  }
  if (HasRivalOnTheWay()) {
    Zov::UI::OpenMessageBoxYesNo(ToLocalize(kStructuresTextReturnTitle), ToLocalize(kTextRivalOnTheWay),
                                 [target = HeldTarget(*this), titleTextId](Zov::Scene::Ui::Result r) {
                                   if (r != Zov::Scene::Ui::Result::Yes) return;
                                   // HeldTarget yields the object only while it still shows the
                                   // same target. The question may stay open for a while, and the
                                   // fleet must not be sent to whatever the pooled object shows by
                                   // then.
                                   if (auto self = target.Get()) OpenDepartSetting(titleTextId, self);
                                 });
  } else {
    OpenDepartSetting(titleTextId, Engine::Ref<FieldObject>(this));
  }
  CloseCommand(true);
}

// ---- field occupation ----

std::string FieldOccupation::Name() const {
  auto e = MapEntity();
  return e ? e->Name() : std::string();
}
std::string FieldOccupation::GuildShortName() const {
  auto e = MapEntity();
  return e ? e->GuildShortName() : std::string();
}
std::string FieldOccupation::AccountId() const {
  auto e = MapEntity();
  return e ? e->AccountId() : std::string();
}
int32_t FieldOccupation::GuildId() const {
  auto e = MapEntity();
  return e ? e->GuildId() : 0;
}
bool FieldOccupation::IsTradePort() const {
  auto e = MapEntity();
  return e && e->sub_type == "trade_port";
}
// The limit table keys trade ports by their sub type in capitals: "trade_port" becomes
// "TRADE_PORT". The record can be used untested below, because IsTradePort is true only when there
// is one.
std::string FieldOccupation::BattleLimitTableKey() const {
  if (!IsTradePort()) return FixedFieldObject::BattleLimitTableKey();
  std::string key = MapEntity()->sub_type;
  // std::toupper is undefined for negative values other than EOF, and a plain char may be
  // negative, hence the cast to unsigned char first.
  for (auto& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return key;
}
std::string FieldOccupation::NameCard() const {
  // The guild id decides the tag: an occupant without a guild keeps no short
  // name of a guild it left.
  const std::string tag = GuildId() >= 1 ? GuildShortName() : std::string();
  const auto relation = RelationOf(AccountId(), GuildId());
  // The player's own occupation shows a fixed text after its tag in place of the record's name.
  if (relation == Relation::own) return NameCardOf(NameColor::own, tag, "") + ToLocalize(kStructuresTextMyStation);
  return NameCardOf(relation == Relation::guild ? NameColor::guild : NameColor::other, tag, Name());
}

bool FieldOccupation::OnSetEntity(bool isActivated) {
  const bool made = FixedFieldObject::OnSetEntity(isActivated);
  if (!MapEntity()) return made;
  // The trade port is tested before the occupant, so it carries the trade icon whether or not
  // anyone holds it.
  if (IsTradePort()) {
    SetStatusIcon(Engine::Vector3(5.0f, 0.0f, 5.0f), "icon_occupation_planet_trade");
  } else if (AccountId().empty()) {
    CloseStatusIcon();
  } else {
    SetStatusIcon(Engine::Vector3(5.0f, 0.0f, 5.0f), "icon_occupation_occupy");
  }
  return made;
}

void FieldOccupation::OnDeactivate() {
  // The countdown belongs to the record shown so far and must not run on into the next object this
  // pooled instance stands for.
  StopRemainTimer();
  FixedFieldObject::OnDeactivate();
}

void FieldOccupation::StopRemainTimer() {
  if (_remain_timer) _remain_timer->Stop();
  _remain_timer.reset();
}

bool FieldOccupation::IsMyTradePort() const {
  auto e = MapEntity();
  return e && IsTradePort() && e->IsMine();
}

// An occupation shows no name line and no level badge.
Engine::Ref<ObjectHud> FieldOccupation::OpenHud() {
  ShowStatusIcon(true);
  auto hud = TakeHud();
  if (hud) hud->Complete();
  return hud;
}

Engine::Ref<ObjectHud> FieldOccupation::OpenHudOnBattle() {
  ShowStatusIcon(false);
  auto hud = KeptHud();
  if (hud) hud->Complete();
  return hud;
}

Engine::Ref<ObjectHud> FieldOccupation::OpenHudOnCommand() {
  ShowStatusIcon(true);
  auto hud = TakeHud();
  auto e = MapEntity();
  if (!hud || !e) return hud;
  // The gauge needs three things: the player's own trade port, a term in the record and the timer
  // that OnRefreshCommand made. TotalSeconds is the whole length that the remaining time is
  // measured against.
  if (IsMyTradePort() && e->trade_term && _remain_timer) {
    hud->SetTradeRemainTimeGauge(_remain_timer, static_cast<double>(e->trade_term->TotalSeconds()));
  }
  hud->Complete();
  return hud;
}

// The gauge runs over the trade term while the ring is open.
void FieldOccupation::OnRefreshCommand(const Engine::Ref<CommandPage>&) {
  auto e = MapEntity();
  // A term that ends no later than it starts, say 100 to 100, has no span to show and is treated
  // like no term at all. Dropping the timer also covers a port that has ceased to be the player's.
  if (!e || !IsMyTradePort() || !e->trade_term || e->trade_term->end_time <= e->trade_term->start_time) {
    StopRemainTimer();
    return;
  }
  const int64_t start = e->trade_term->start_time, end = e->trade_term->end_time;
  Vantel::Utility::Timer::SetOrCreateFromSeconds(_remain_timer, start, end);
}

void FieldOccupation::OnCloseCommand(bool) { StopRemainTimer(); }

// In the player's sector the own occupation gets view and return, and a foreign one view, scouting
// and attack. A guild mate's occupation and those in other sectors have the view button alone.
std::vector<ButtonContent> FieldOccupation::GetCommandButtons() {
  auto e = MapEntity();
  if (!e) return {};
  const bool inSector = InMySector(e);
  const std::string occupant = AccountId();
  const auto info = On(this, &FieldOccupation::OnClickInfo);
  if (inSector && !occupant.empty() && P::RecordContext::IsMe(occupant)) {
    return {ButtonContent(IsTradePort() ? ButtonType::trade_view : ButtonType::view, info),
            ButtonContent(ButtonType::back, On(this, &FieldOccupation::OnClickReturn))};
  }
  // A guild id below 1 is foreign by itself. Comparing the ids alone would make guild mates of two
  // players without a guild, since both ids could then be 0.
  if (inSector && (GuildId() < 1 || GuildId() != MyGuildId())) {
    auto self = Engine::Ref<FieldOccupation>(this);
    const std::string profile = e->ProfileImage();
    return {ButtonContent(ButtonType::view, info), ButtonContent(ButtonType::scouting, [self, occupant, profile] {
              if (!self) return;
              self->OpenScout(occupant, profile);
              self->CloseCommand(true);
            }),
            ButtonContent(ButtonType::attack, Closing([self] {
                            if (self) self->OpenAttack(kStructuresTextAttack);
                          }))};
  }
  return {ButtonContent(ButtonType::view, info)};
}

void FieldOccupation::OnClickInfo() {
  auto e = MapEntity();
  CloseCommand(true);
  if (!e) return;
  // The empty id is ruled out before IsMe is asked, so an occupation without occupant is not taken
  // for the player's own.
  if (!AccountId().empty() && P::RecordContext::IsMe(AccountId())) {
    if (IsTradePort()) {
      OpenTradeInfo();
    } else {
      OpenObjectDetailInfo(Self());
    }
  } else {
    ShowOtherCommander(AccountId(), e->server_id);
  }
}

namespace {
// A trade row's reward or bonus: the resource of the first column set, else
// the item key as text; the amount of that column, else the item count.
void StructuresTradeItem(const std::string& resource, int32_t resourceAmount, int32_t itemKey, std::string& id,
                         int32_t& amount) {
  // The amount comes from the same count column in both cases. An empty resource with item key 70
  // and count 3 gives id "70" and amount 3; resource "gas" with count 500 gives "gas" and 500.
  id = resource.empty() ? std::to_string(itemKey) : resource;
  amount = resourceAmount;
}
}  // namespace

// Puts the page's content together from the planet's row, the trade's row and the record. A part
// that cannot be found stays at its default and the page opens all the same.
void FieldOccupation::OpenTradeInfo() {
  auto e = MapEntity();
  if (!e) return;
  TradeDetail trade;
  if (e->trade_info) {
    if (const auto* planet = Zov::Table::Manager::planet_etc.GetItem(e->trade_info->planet_key)) {
      trade.planetName = planet->NAME();
    }
    if (!e->trade_info->guild_short_name.empty()) {
      trade.planetName = GuildTagText(e->trade_info->guild_short_name) + " " + trade.planetName;
    }
    int32_t key = 0;
    const auto& text = e->trade_info->trade_key;
    // Accepts digits only and at most nine of them. The largest such key, 999999999, fits into 32
    // bits, so std::stoi below cannot throw; an empty key, a sign or a tenth digit makes it
    // non-numeric.
    const bool numeric = !text.empty() && text.size() < 10 &&
                         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (numeric) key = std::stoi(text);
    if (const auto* row = numeric ? Zov::Table::Manager::planet_trade.GetItem(key) : nullptr) {
      StructuresTradeItem(row->RewardResource(), row->RewardItemCount(), row->RewardItemKey(), trade.rewardId,
                          trade.rewardAmount);
      StructuresTradeItem(row->BonusResource(), row->BonusItemCount(), row->BonusItemKey(), trade.bonusId,
                          trade.bonusAmount);
    } else {
      // A key that is no number and a number without row both end here. The page then opens
      // without reward and bonus.
      ZOV_LOG_WARNING("{0}", "[Zov.Scene.Field.Object.FieldOccupation] : no planet_trade row for the trade key \"" + text +
                        "\" of " + e->id + ".");
    }
  }
  // The name is a player's text. Escaping it lets codes typed into it appear as characters instead
  // of being read as markup.
  const std::string name = Widgets::EscapeMarkup(Name());
  trade.ownerName = GuildShortName().empty() ? name
                                             : GuildTagText(GuildShortName()) + " " + name;
  if (e->trade_term) {
    trade.startTime = e->trade_term->start_time;
    trade.endTime = e->trade_term->end_time;
  }
  trade.targetId = e->id;
  trade.targetCell = e->FieldPosition().LocationInSector;
  const auto& seam = StructureSeams().OpenTradeDetailInfo;
  if (Engine::SeamInstalled("Zov::Scene::Field::Object::StructureSeams().OpenTradeDetailInfo", seam)) seam(trade);
}

void FieldOccupation::OnClickReturn() {
  auto e = MapEntity();
  if (!e) return;
  auto self = Engine::Ref<FieldOccupation>(this);
  const std::string id = e->id;
  const auto at = e->FieldPosition().LocationInSector;
  Zov::UI::OpenMessageBoxOk(ToLocalize(kStructuresTextReturnTitle), ToLocalize(IsTradePort() ? 106672 : kStructuresTextReturnMessage),
                        [self, id, at](Zov::Scene::Ui::Result r) {
                          // Any answer but Ok leaves the ring open and sends nothing.
                          if (r != Zov::Scene::Ui::Result::Ok) return;
                          if (self) self->CloseCommand(true);
                          // The call needs the cell as well as the id. Both were copied before the
                          // question opened, so they stay those of the occupation the player asked
                          // about.
                          Zov::Net::Web::Manager::Send(
                              std::make_shared<W::FieldOccupationReturn>(id, W::FieldPoint{at.x, at.y}));
                        });
}

// ---- council ----

namespace {
// What the council information popup shows of a seat or a turret.
struct StructuresCouncilView {
  int32_t flags = 0;
  // Epoch time of the conquest's end; 0 stands for no term and reaches the popup as
  // DateTime::MinValue.
  int64_t conquerEnd = 0;
  std::string guildMark, guildName, profileImage, ownerName;
  P::MapEntity::Type type{};
  Zov::FieldPosition position;
};

// The popup opens whatever the call's answer: a failure has shown its own
// reaction and the popup shows what the record holds.
void StructuresOpenCouncilInfo(int32_t sectorId, const StructuresCouncilView& view) {
  // The view travels into the callback as a copy. The popup therefore shows the record as it was
  // at the click and does not need the object to be there still.
  Zov::Scene::Ui::SendFor(Zov::Scene::Ui::OpeningOfMode(), std::make_shared<W::CouncilInformation>(int64_t{sectorId}),
                               [view](W::CouncilInformation&) {
                                 using Zov::Scene::Ui::Content::Field::Popup::UiPopupCouncilInfo;
                                 auto popup = UI_::OpenPopUp<UiPopupCouncilInfo>(true, true);
                                 if (!popup) return;
                                 popup->SetContent(view.flags,
                                                   view.conquerEnd > 0 ? XDateTime::EpochToDateTime(view.conquerEnd)
                                                                       : Engine::DateTime::MinValue(),
                                                   view.guildMark, view.guildName, view.profileImage, view.ownerName,
                                                   view.type, view.position);
                               });
}

template <class TEntity>
StructuresCouncilView StructuresCouncilViewOf(const TEntity& e) {
  // Serves both the seat's and the turret's record, which need nothing in common here but these
  // accessors.
  StructuresCouncilView view;
  view.flags = e.flags;
  view.conquerEnd = e.ConquerEndTime();
  view.guildMark = e.GuildMark();
  view.guildName = e.GuildName();
  view.profileImage = e.ProfileImage();
  view.ownerName = e.OwnerName();
  view.type = e.EnumType();
  view.position = e.FieldPosition();
  return view;
}

// The defence-support page of a target the player's side holds, once the
// server told its supporters; a failure or a refusal opens nothing, and an
// empty list opens the dispatch page instead when `emptyOpensDepart`.
void StructuresAskDefenceSupport(const Engine::Ref<FixedFieldObjectBase>& self, DefenceSupportView view,
                                 bool emptyOpensDepart) {
  if (!self) return;
  // The dispatch page of an empty list aims at the object only while it
  // still shows the target asked about.
  Zov::Scene::Ui::SendFor(Zov::Scene::Ui::OpeningOfMode(),
      std::make_shared<W::GetDefenseSupportersOther>(view.targetId),
      [target = HeldTarget(*self.Get()), view, emptyOpensDepart](W::GetDefenseSupportersOther& answer) mutable {
        // Stops on a failed call, on an answer without body and on a body whose reason is not 0,
        // so the code below may rely on the list.
        if (!answer.IsSuccess() || !answer.Receive || answer.Receive->reason != 0) return;
        if (emptyOpensDepart && answer.Receive->defence_supporter_list.empty()) {
          if (auto self = target.Get()) OpenDepartSetting(kTextAllyAttack, self);
          return;
        }
        const auto& seam = StructureSeams().OpenDefenceSupport;
        if (!Engine::SeamInstalled("Zov::Scene::Field::Object::StructureSeams().OpenDefenceSupport", seam)) return;
        // Completes the callback's own copy of the view with what only the server knows, which is
        // why the lambda is mutable.
        view.supporters = std::make_shared<std::vector<P::FleetInfo>>(answer.Receive->defence_supporter_list);
        view.maxShipCount = answer.Receive->max_ship_count;
        seam(kTextAllyAttack, view);
      });
}

DefenceSupportView StructuresDefenceViewOf(FixedFieldObjectBase& object, const P::MapEntity& e, bool isOwner) {
  // Fills in what is known before the server answers; supporters and ship limit follow in
  // StructuresAskDefenceSupport. The tag is that of the player's own guild from the store, or
  // empty without guild data, and is not read from the target's record.
  DefenceSupportView view;
  view.targetId = e.id;
  auto guild = Zov::Data::Manager::Guild::GuildData();
  view.guildShortName = guild ? guild->short_name : std::string();
  view.ownerName = object.Name();
  view.location = e.FieldPosition().LocationInSector;
  view.typeName = object.TypeName();
  view.isOwner = isOwner;
  return view;
}
}  // namespace

// For callers that know just the sector: the popup opens with an empty view, without owner, guild
// or term.
void CouncilBase::OpenCouncilInfo(int32_t sectorId) { StructuresOpenCouncilInfo(sectorId, StructuresCouncilView{}); }

namespace {
// The buttons of a council seat or turret in battle.
// `openFirst`: the page or popup of attack, the rallies and scouting opens
// before the ring closes (the turret's order); otherwise the ring closes
// first (the seat's).
template <class T>
void BattleButtons(T* object, bool ownSide, const std::string& ownerId, bool rally, std::vector<ButtonContent>& out,
                   bool openFirst = false) {
  // The own side gets defence support and a defence rally, the other side attack, an attack rally
  // and, if the owner is known, scouting. The button for joining a rally is added for both sides
  // when the caller passes `rally`.
  Engine::Ref<T> self(object);
  // Runs `open` and closes the ring in this object's order.
  auto inOrder = [openFirst](const Engine::Ref<T>& owner, const std::function<void()>& open) {
    if (!openFirst) owner->CloseCommand(true);
    open();
    // The object is tested a second time because whatever `open` ran may have removed it from the
    // map.
    if (openFirst && owner) owner->CloseCommand(true);
  };
  const int32_t guildId = object->MapEntity() ? object->MapEntity()->GuildId() : 0;
  if (ownSide) {
    // Does not go through inOrder: the ring closes first for the seat and the turret alike, since
    // the page appears only after the server has answered.
    out.emplace_back(ButtonType::defense_support, [self] {
      if (!self) return;
      self->CloseCommand(true);
      // A player without a guild has no supporters to ask the server about, so the dispatch page
      // opens straight away.
      if (MyGuildId() < 1) {
        OpenDepartSetting(kStructuresTextAttack, self);
        return;
      }
      auto e = self->MapEntity();
      if (!e) return;
      StructuresAskDefenceSupport(self, StructuresDefenceViewOf(*self.Get(), *e, P::RecordContext::IsMe(e->OwnerId())),
                                  false);
    });
    out.emplace_back(ButtonType::gather_defense, [self, inOrder] {
      if (!self) return;
      inOrder(self, [self] { self->OpenCreateAssemble(); });
    });
  } else {
    const int32_t title = guildId > 0 && guildId == MyGuildId() ? kTextAllyAttack : kStructuresTextAttack;
    out.emplace_back(ButtonType::attack, [self, title, inOrder] {
      if (!self) return;
      inOrder(self, [self, title] { OpenDepartSetting(title, self); });
    });
    out.emplace_back(ButtonType::gather_attack, [self, inOrder] {
      if (!self) return;
      inOrder(self, [self] { self->OpenCreateAssemble(); });
    });
    if (!ownerId.empty()) {
      auto e = object->MapEntity();
      const std::string profile = e ? e->ProfileImage() : std::string();
      // Scouting does not use inOrder either: its page opens before the ring closes, whatever
      // `openFirst` says.
      out.emplace_back(ButtonType::scouting, [self, ownerId, profile] {
        if (!self) return;
        self->OpenScout(ownerId, profile);
        self->CloseCommand(true);
      });
    }
  }
  if (rally) {
    out.emplace_back(ButtonType::join_assemble, [self] {
      if (!self) return;
      self->CloseCommand(true);
      ShortcutRun run;
      run.node = "Zov.Shortcut.Node.Guild.OpenUiGuildBattle";
      // The guild battle page receives the target's id as its name, so that it can bring up the
      // rallies on this object.
      run.name = self->Id;
      run.values = {2};  // sort by target
      RunShortcut(run);
    });
  }
}

// Both tests rule out the empty value first. Without that, a target with no occupant, or a guild
// id of 0 on either side, might pass as the player's own.
bool OwnSide(const std::string& accountId, int32_t guildId) {
  return (!accountId.empty() && P::RecordContext::IsMe(accountId)) || (guildId >= 1 && P::RecordContext::IsMyGuild(guildId));
}
}  // namespace

CenterCouncil::~CenterCouncil() {
  // Covers an object destroyed without having been deactivated: the end watch, the timer and the
  // pending shield steps must not call into it any more.
  _battle_end_disposible.Dispose();
  if (_remain_timer) _remain_timer->Stop();
  if (_cancelableEffects) _cancelableEffects->Clear();
}

void CenterCouncil::VisitReferences(Engine::ReferenceVisitor& v) {
  // Reports the base's references and then the two HUD frames and the shield's anchor. The pooled
  // effects are held by shared pointers and returned by hand, so they are not part of this walk.
  FixedFieldObject::VisitReferences(v);
  v(_councilStatus);
  v(_councilNotice);
  v(_fxShield);
}

std::string CenterCouncil::Name() const {
  auto e = MapEntity();
  const std::string owner = e ? e->OwnerName() : std::string();
  return owner.empty() ? ToLocalize(kTextNoOwner) : owner;
}

bool CenterCouncil::OnSetEntity(bool isActivated) {
  const bool made = FixedFieldObject::OnSetEntity(isActivated);
  auto e = MapEntity();
  if (!e) return made;
  // The timer follows the conquest term in each state of the council. Only during a battle does
  // its end matter here, see the subscription below.
  Vantel::Utility::Timer::SetOrCreateFromSeconds(_remain_timer, e->ConquerStartTime(), e->ConquerEndTime());
  // A battle's term running out shows its end over the seat.
  _battle_end_disposible.Dispose();
  _battle_end_disposible = {};
  // The subscription is made anew with each record, because the timer object may have been
  // replaced and the council may have left the battle since.
  if (e->IsBattleState() && _remain_timer) {
    Engine::Ref<CenterCouncil> self(this);
    _battle_end_disposible = _remain_timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
      if (self) self->ShowBattleEndFx();
    });
  }
  RefreshAssembleIcon();
  if (!_fxShield) {
    // The model can mark the place of its shield with a child named fx_shield; without a model or
    // such a child the object's own transform is used. The result is kept until OnDeactivate, so
    // the search does not run for each record.
    auto rendering = RenderingObject();
    auto child = rendering ? rendering->transform()->Find("fx_shield") : Engine::Ref<Engine::Transform>();
    _fxShield = child ? child : transform();
  }
  // The seat shows whose it is only while it is fought over. Outside a battle, or without an
  // owner, an icon left by an earlier record is closed.
  if (e->IsBattleState() && !e->OwnerId().empty()) {
    FieldObjectExtension::SetStatusIcon(*this, e->GuildId(), P::RecordContext::IsMe(e->OwnerId()),
                                        Engine::Vector3(15.0f, 0.0f, 15.0f));
  } else {
    CloseStatusIcon();
  }
  auto root = UI_::FieldObjectHudRoot();
  // The frame is opened once and refilled with each record; only OnDeactivate closes it.
  if (!_councilStatus && root) {
    _councilStatus = root->OpenNewUiFrame<Zov::Scene::Ui::Content::Field::Hud::UiFieldObjectCouncilStatus>(false);
  }
  if (_councilStatus) {
    _councilStatus->Set(e->flags, e->ConquerStartTime(), e->ConquerEndTime(), false, true);
    _councilStatus->SetTarget(transform(), Engine::Vector3(25.0f, 0.0f, 25.0f));
  }
  RefreshNotice();
  // A new shield term runs anew; the same term again keeps a shield that is up.
  Engine::Ref<CenterCouncil> self(this);
  FollowTermEffect(_cancelableEffects, _shieldTerm, {e->ShieldStartTime(), e->ShieldEndTime()}, [self](bool on) {
    if (self) self->SetShield(on);
  });
  return made;
}

// Needs a record: OnSetEntity calls it after its own null check, and the code below uses the
// entity untested. Text 0 means there is nothing to announce.
void CenterCouncil::RefreshNotice() {
  auto e = MapEntity();
  int32_t text = 0;
  if (e->IsBuildWaitState()) {
    text = 106199;
  } else if (e->IsBuildState()) {
    // The three notices exclude one another and the first match wins. A protected seat has one
    // only when it has both an occupant guild and an owner; in battle none of the branches is
    // meant to supply a text of its own.
    text = 100698;
  } else if (e->IsProtectState() && e->OccupantGuildId() >= 1 && !e->OwnerId().empty()) {
    text = 103713;
  }
  if (text == 0) {
    // Closing and clearing _councilNotice here lets a later state with a notice open a new frame.
    Zov::Scene::Ui::Content::Field::CloseFieldFrame(_councilNotice);
    _councilNotice = {};
    return;
  }
  auto root = UI_::FieldObjectHudRoot();
  if (!_councilNotice && root) {
    _councilNotice = root->OpenNewUiFrame<Zov::Scene::Ui::Content::Field::Hud::UiFieldObjectCouncilNotice>(false);
  }
  if (!_councilNotice) return;
  _councilNotice->SetTarget(transform(), Engine::Vector3(-25.0f, 0.0f, -25.0f));
  _councilNotice->SetNotice(ToLocalize(text));
}

void CenterCouncil::SetShield(bool show) {
  // Hiding works from any state, so OnDeactivate may call it without knowing whether the shield is
  // up. The handle goes back to the pool before it is dropped, as the pool would otherwise never
  // see the effect again.
  if (!show) {
    if (_pooledShieldEffect) _pooledShieldEffect->RestoreToPool();
    _pooledShieldEffect.reset();
    _shieldShown = false;
    return;
  }
  // Records repeat while a shield is up. Without this guard each of them would play a further
  // effect and lose the handle of the one before.
  if (_shieldShown) return;
  _shieldShown = true;
  auto display = Zov::Scene::Display::DisplayManager::Instance();
  if (display && _fxShield) _pooledShieldEffect = display->PlayEffect("fx_fieldmap_shield01", _fxShield, 0.0f);
}

void CenterCouncil::OnDeactivate() {
  // The callbacks are cancelled first and the shield is lowered afterwards. In the other order a
  // term step could raise the shield again on an object that is about to return to the pool.
  if (_remain_timer) _remain_timer->Stop();
  _battle_end_disposible.Dispose();
  _battle_end_disposible = {};
  if (_cancelableEffects) _cancelableEffects->Clear();
  _cancelableEffects.reset();
  SetShield(false);
  Zov::Scene::Ui::Content::Field::CloseFieldFrame(_councilStatus);
  _councilStatus = {};
  Zov::Scene::Ui::Content::Field::CloseFieldFrame(_councilNotice);
  _councilNotice = {};
  _remain_timer.reset();
  // An end effect still playing would otherwise stay attached to a pivot that is about to belong
  // to another object.
  if (_handler_battle_end_effect) _handler_battle_end_effect->RestoreToPool();
  _handler_battle_end_effect.reset();
  // The anchor is a part of the current model. Forgetting it makes the next activation search the
  // model it then has.
  _fxShield = {};
  FixedFieldObject::OnDeactivate();
}

Engine::Ref<ObjectHud> CenterCouncil::OpenHud() {
  ShowStatusIcon(true);
  auto hud = TakeHud();
  auto e = MapEntity();
  if (!hud || !e) return hud;
  hud->SetName(NameCard())->SetGuildMark(e->GuildMark())->SetFlag(e->nation)->Complete();
  return hud;
}

Engine::Ref<ObjectHud> CenterCouncil::OpenHudOnBattle() {
  ShowStatusIcon(false);
  // A HUD that is already open loses its guild mark and name. If there is none, a bare one is
  // taken, so the battle still has a card to write on.
  if (auto hud = CurrentHud()) {
    hud->SetGuildMark(std::string())->HideName()->Complete();
    return hud;
  }
  auto hud = TakeHud();
  if (hud) hud->Complete();
  return hud;
}
std::string CenterCouncil::GuildShortName() const {
  auto e = MapEntity();
  return e ? e->GuildShortName() : std::string();
}
// The colour depends on the battle. In peace another guild's owner is shown with its tag and no
// colour; in battle the same owner is hostile, or in the guild colour if the player belongs to
// that guild.
std::string CenterCouncil::NameCard() const {
  auto e = MapEntity();
  if (!e || e->OwnerId().empty()) return ToLocalize(kTextNoOwner);
  const std::string name = e->OwnerName(), tag = e->GuildShortName();
  const bool joined = P::RecordContext::IsGuildJoined(), battle = e->IsBattleState();
  // The tag is dropped on the player's own card when the player is in no guild now, even if the
  // record still names one.
  if (P::RecordContext::IsMe(e->OwnerId())) return NameCardOf(NameColor::own, joined ? tag : std::string(), name, true);
  if (e->GuildId() < 1) return NameCardOf(battle ? NameColor::hostile : "", "", name);
  if (!battle) return NameCardOf("", tag, name, true);
  const bool mine = joined && e->GuildId() == MyGuildId();
  return NameCardOf(mine ? NameColor::guild : NameColor::hostile, tag, name, true);
}

std::vector<ButtonContent> CenterCouncil::GetCommandButtons() {
  auto e = MapEntity();
  if (!e) return {};
  // During construction the ring has just the view button, in battle the fighting buttons join it,
  // and under protection the government button does if the seat has an owner. In the player's
  // sector a state outside these three gives an empty ring, the view button included.
  std::vector<ButtonContent> out;
  out.emplace_back(ButtonType::view, Closing(On(this, &CenterCouncil::OnClickView)));
  const auto governs = [&] {
    out.emplace_back(ButtonType::goverment, Closing(On(this, &CenterCouncil::OnClickGoverment)));
  };
  if (!InMySector(e)) {
    if (e->IsProtectState()) governs();
    return out;
  }
  if (e->IsBuildState()) return out;
  if (e->IsBattleState()) {
    // Own side is decided by account and guild, while scouting needs the owner's id. The last
    // value asks whether the player's guild has a rally open on this seat.
    BattleButtons(this, OwnSide(e->AccountId(), e->GuildId()), e->OwnerId(), e->GetAssembleCount(MyGuildId()) >= 1,
                  out);
    return out;
  }
  if (e->IsProtectState()) {
    if (!e->OwnerId().empty()) governs();
    return out;
  }
  return {};
}

void CenterCouncil::OnClickView() {
  auto e = MapEntity();
  if (e) StructuresOpenCouncilInfo(e->server_id, StructuresCouncilViewOf(*e));
}

// The appointment page opens only on the council the store then holds for
// the sector, titled with its name and id.
void CenterCouncil::OnClickGoverment() {
  auto e = MapEntity();
  if (!e) return;
  // The callback keeps only the sector number, so the page opens even if the council has left the
  // view while the call was under way.
  const int64_t sector = e->server_id;
  Zov::Scene::Ui::SendFor(Zov::Scene::Ui::OpeningOfMode(), std::make_shared<W::CouncilInformation>(sector), [sector](W::CouncilInformation&) {
    // The answer itself is not read. What counts is the council the store has for the sector after
    // the call, so a failed call can still open the page on data received earlier.
    auto councils = Zov::Data::Manager::Council::CouncilInfo();
    auto info = councils ? councils->Get(sector) : nullptr;
    if (!info) return;
    using Zov::Scene::Ui::Content::Council::UiCouncilAppointment;
    // A server named "Alpha" in sector 12 gives the title "Alpha#12". The name is escaped because
    // a title may contain markup.
    const std::string title = Zov::Text::Format("{0}#{1}", Widgets::EscapeMarkup(info->server_name), sector);
    if (auto page = UI_::OpenContent<UiCouncilAppointment>(title)) page->SetContent(sector);
  });
}

bool CenterCouncil::IsBattleEndFxPlaying() const {
  return _handler_battle_end_effect && _handler_battle_end_effect->IsPlaying();
}

void CenterCouncil::ShowBattleEndFx() {
  // The timer's end may be reported again while the animation runs; the one already playing then
  // goes on undisturbed.
  if (IsBattleEndFxPlaying()) return;
  using Zov::Effect::EffectFrame::EffectPool;
  auto effect = EffectPool::Get<Zov::Effect::EffectFrame::Frames::EffectParticlePlayData>(
      "fx_fieldmap_council_battle_close_e01", true);
  if (!effect || !effect->IsValid()) return;
  // The handle is stored before the effect starts, so IsBattleEndFxPlaying finds it and
  // OnDeactivate can return it to the pool.
  _handler_battle_end_effect = effect;
  effect->SetParent(FxPivot(), Engine::Vector3::zero(), Engine::Quaternion::identity());
  Engine::Ref<CenterCouncil> self(this);
  // The effect owns the callback added below. A shared pointer inside that callback would make the
  // effect keep itself alive, hence the weak one.
  std::weak_ptr<Zov::Effect::EffectFrame::EffectHandlerCore> held = effect;
  effect->AddOnEnd(Zov::Effect::EffectFrame::Frames::MakeFrameCallback([self, held] {
    // Drops the handle only if it still belongs to this effect. If a later one has taken its
    // place, that one keeps its handle.
    if (self && self->_handler_battle_end_effect == held.lock()) self->_handler_battle_end_effect.reset();
  }));
  effect->Play();
  using Zov::Effect::EffectFrame::FrameData::FxFieldmapCouncilBattleCloseE01;
  if (auto data = effect->GetEffectFrameData<FxFieldmapCouncilBattleCloseE01>()) data->SetMessage(ToLocalize(kTextBattleClose));
}

CouncilTurret::~CouncilTurret() {
  // As with the council seat, this covers a turret destroyed without a preceding OnDeactivate.
  if (_remain_timer) _remain_timer->Stop();
  if (_cancelableEffects) _cancelableEffects->Clear();
}

void CouncilTurret::VisitReferences(Engine::ReferenceVisitor& v) {
  FixedFieldObject::VisitReferences(v);
  v(_controller);
  v(_fxShield);
}

std::string CouncilTurret::Name() const {
  auto e = MapEntity();
  const std::string owner = e ? e->OwnerName() : std::string();
  return owner.empty() ? ToLocalize(kTextNoOccupant) : owner;
}

void CouncilTurret::OnRefreshRenderingObject(const Engine::Ref<Engine::SceneObject>& object) {
  FixedFieldObject::OnRefreshRenderingObject(object);
  // A new model brings its own controller and its own shield anchor. Clearing _fxShield makes
  // OnSetEntity search the new model instead of attaching the shield to a part of the old one.
  _controller = object ? object->GetComponentInChildren<CouncilTurretController>(true)
                       : Engine::Ref<CouncilTurretController>();
  _fxShield = {};
}

void CouncilTurret::OnClickView() {
  auto e = MapEntity();
  if (e) StructuresOpenCouncilInfo(e->server_id, StructuresCouncilViewOf(*e));
}

bool CouncilTurret::OnSetEntity(bool isActivated) {
  const bool made = FixedFieldObject::OnSetEntity(isActivated);
  auto e = MapEntity();
  if (!e) return made;
  Vantel::Utility::Timer::SetOrCreateFromSeconds(_remain_timer, e->ConquerStartTime(), e->ConquerEndTime());
  RefreshAssembleIcon();
  if (!_fxShield) {
    // The same search as for the council seat. It runs again after a change of model, because
    // OnRefreshRenderingObject clears the anchor.
    auto rendering = RenderingObject();
    auto child = rendering ? rendering->transform()->Find("fx_shield") : Engine::Ref<Engine::Transform>();
    _fxShield = child ? child : transform();
  }
  // An occupied turret shows whose it is in peace too.
  if (!e->OwnerId().empty()) {
    FieldObjectExtension::SetStatusIcon(*this, e->GuildId(), P::RecordContext::IsMe(e->OwnerId()),
                                        Engine::Vector3(5.0f, 0.0f, 5.0f));
  } else {
    CloseStatusIcon();
  }
  // Most records of a turret bring the same shield term (a hit, a rally):
  // a shield that is up stays up, its effect not played again.
  Engine::Ref<CouncilTurret> self(this);
  FollowTermEffect(_cancelableEffects, _shieldTerm, {e->ShieldStartTime(), e->ShieldEndTime()}, [self](bool on) {
    if (self) self->SetShield(on);
  });
  return made;
}

void CouncilTurret::SetShield(bool show) {
  if (!show) {
    if (_pooledShieldEffect) _pooledShieldEffect->RestoreToPool();
    _pooledShieldEffect.reset();
    _shieldShown = false;
    return;
  }
  // Works with the shield-term follower in OnSetEntity: a repeated request to show leaves the
  // running effect as it is.
  if (_shieldShown) return;
  _shieldShown = true;
  auto display = Zov::Scene::Display::DisplayManager::Instance();
  if (display && _fxShield) _pooledShieldEffect = display->PlayEffect("fx_fieldmap_shield01", _fxShield, 0.0f);
}

void CouncilTurret::OnDeactivate() {
  // Pending shield steps are dropped before the shield is lowered, so none of them can raise it
  // again afterwards.
  if (_cancelableEffects) _cancelableEffects->Clear();
  _cancelableEffects.reset();
  if (_remain_timer) _remain_timer->Stop();
  _remain_timer.reset();
  SetShield(false);
  _fxShield = {};
  FixedFieldObject::OnDeactivate();
}

Engine::Ref<ObjectHud> CouncilTurret::OpenHud() {
  ShowStatusIcon(true);
  auto hud = TakeHud();
  auto e = MapEntity();
  if (!hud || !e) return hud;
  hud->SetName(NameCard())->SetGuildMark(e->GuildMark())->Complete();
  return hud;
}

Engine::Ref<ObjectHud> CouncilTurret::OpenHudOnBattle() {
  ShowStatusIcon(false);
  // Strips the open HUD down for the fight and takes a bare one only if none is open.
  if (auto hud = CurrentHud()) {
    hud->SetGuildMark(std::string())->HideName()->Complete();
    return hud;
  }
  auto hud = TakeHud();
  if (hud) hud->Complete();
  return hud;
}
std::string CouncilTurret::GuildShortName() const {
  auto e = MapEntity();
  return e ? e->GuildShortName() : std::string();
}
std::string CouncilTurret::NameCard() const {
  auto e = MapEntity();
  if (!e || e->OwnerId().empty()) return ToLocalize(kTextNoOccupant);
  const std::string name = e->OwnerName(), tag = e->GuildShortName();
  const bool joined = P::RecordContext::IsGuildJoined();
  if (P::RecordContext::IsMe(e->OwnerId())) return NameCardOf(NameColor::own, joined ? tag : std::string(), name, true);
  // Unlike on the council seat, the colour does not depend on a battle: an owner outside the
  // player's guild is hostile in peace too.
  if (e->GuildId() < 1) return NameCardOf(NameColor::hostile, "", name);
  const bool mine = joined && e->GuildId() == MyGuildId();
  return NameCardOf(mine ? NameColor::guild : NameColor::hostile, tag, name, true);
}

std::vector<ButtonContent> CouncilTurret::GetCommandButtons() {
  auto e = MapEntity();
  if (!e) return {};
  std::vector<ButtonContent> out;
  out.emplace_back(ButtonType::view, Closing(On(this, &CouncilTurret::OnClickView)));
  // A turret offers more than its information only in the player's sector and during a battle.
  if (!InMySector(e) || !e->IsBattleState()) return out;
  // The final `true` makes attack and rallies open their page before the ring closes, where the
  // council seat closes the ring first.
  BattleButtons(this, OwnSide(e->AccountId(), e->GuildId()), e->OwnerId(), e->GetAssembleCount(MyGuildId()) >= 1,
                out, true);
  return out;
}

// ---- occupation planet ----

namespace {
constexpr int32_t kPlanetTextNoGuild = 105317;
constexpr int32_t kPlanetTextNoCapacity = 104067;
constexpr int32_t kPlanetTextGradeLocked = 106103;
constexpr int32_t kPlanetTextGradeFull = 106104;
constexpr int32_t kPlanetTextCapacityFull = 103922;
constexpr int32_t kPlanetTextTradeClosed = 106635;
constexpr int32_t kPlanetTextTradeBusy = 106636;
constexpr int32_t kPlanetTextTradeDone = 106733;
constexpr int32_t kPlanetTextTradeLocked = 106703;
constexpr int32_t kPlanetTextTradeNoSlot = 106704;
constexpr int32_t kPlanetTextTradeNoPort = 106705;
constexpr int32_t kPlanetTextTradeTitle = 106647;
constexpr int32_t kPlanetTextTradeListClosed = 106711;
constexpr int32_t kPlanetTextTradeListTitle = 106637;
// Row of the guild skill whose name and highest level fill the toast that CheckAttackable shows
// when the player has no capacity at all.
constexpr int32_t kPlanetGuildSkillCapacity = 1008;

const Zov::Table::planet_etcTableItem* StructuresPlanetRow(const std::string& key) {
  return Zov::Table::Manager::planet_etc.GetItem(key);
}

// The first offer of an open trade, checked against what the player may
// trade now; the dispatch page opens on it.
void StructuresStartPlanetTrade(const P::OccupationPlanetTradeInfo& offer) {
  using Zov::Data::EnumExtension;
  // An offer that asks for no resource leaves the enum at its zero value; the check on the reward
  // below uses that to tell such offers apart.
  const auto need = offer.need_resource_info ? EnumExtension::ToResourceType(offer.need_resource_info->type)
                                             : Zov::Data::EResourceType{};
  // The key is the server's text: one that is no 32-bit number names no row.
  int32_t tradeKey = 0;
  // std::from_chars neither throws nor skips blanks. "12x" stops short of the end, " 12" does not
  // start, and "99999999999" is out of range, so all three leave isKey false.
  const char* keyEnd = offer.trade_key.data() + offer.trade_key.size();
  const auto parsed = std::from_chars(offer.trade_key.data(), keyEnd, tradeKey);
  const bool isKey = !offer.trade_key.empty() && parsed.ec == std::errc{} && parsed.ptr == keyEnd;
  const auto* row = isKey ? Zov::Table::Manager::planet_trade.GetItem(tradeKey) : nullptr;
  const auto reward = row ? EnumExtension::ToResourceType(row->RewardResource()) : Zov::Data::EResourceType{};
  const auto commandCenter = Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::commandcenter);
  const int32_t level = commandCenter ? commandCenter->Level() : 0;
  using Zov::Data::Target::Resources;
  // The needed resource must be open at the command centre's level. The reward is tested as well,
  // but only when the offer names a need; an offer without one passes or fails on the first test
  // alone.
  if (!Resources::IsOpenResource(need, level) ||
      (need != Zov::Data::EResourceType{} && !Resources::IsOpenResource(reward, level))) {
    Zov::UI::ShowToastMessage(ToLocalize(kPlanetTextTradeLocked));
    return;
  }
  // Without the trading history the number of free slots is unknown and counts as none.
  const auto history = Zov::Data::Manager::Common::MyTradingHistory();
  if (!history || history->LeftTradeSlotCount() <= 0) {
    Zov::UI::ShowToastMessage(ToLocalize(kPlanetTextTradeNoSlot));
    return;
  }
  // The ports belong to the planet and the slots above to the player; the trade needs one of each,
  // and the player's side is reported first.
  if (offer.planet_avail_port_count <= 0) {
    Zov::UI::ShowToastMessage(ToLocalize(kPlanetTextTradeNoPort));
    return;
  }
  const auto& seam = StructureSeams().OpenDepartForPlanetTrade;
  if (Engine::SeamInstalled("Zov::Scene::Field::Object::StructureSeams().OpenDepartForPlanetTrade", seam)) {
    seam(kPlanetTextTradeTitle, offer);
  }
}
}  // namespace

std::string OccupationPlanet::GuildShortName() const {
  auto e = MapEntity();
  return e ? e->GuildShortName() : std::string();
}
OccupationPlanet::~OccupationPlanet() {
  if (occupation_remain_timer) occupation_remain_timer->Stop();
  // The sub-model is borrowed from a pool. This function gives it back, which has to happen even
  // if the planet is destroyed while still active.
  if (_restoreSubRenderingObject) _restoreSubRenderingObject();
}

void OccupationPlanet::VisitReferences(Engine::ReferenceVisitor& v) {
  FixedFieldObject::VisitReferences(v);
  v(_councilStatus);
  v(_fxShield);
  v(_templateTopRoot);
  v(_pooledSubRenderingObject);
}

std::string OccupationPlanet::OwnerID() const {
  auto e = MapEntity();
  return e ? e->AccountId() : std::string();
}
// The occupant goes before the owner. Occupant guild 7 with owner guild 3 gives 7; with no
// occupant guild, an id of 0, the result is 3.
int32_t OccupationPlanet::GuildID() const { return OccupantGuildID() >= 1 ? OccupantGuildID() : OwnerGuildID(); }
int32_t OccupationPlanet::OwnerGuildID() const {
  auto e = MapEntity();
  return e && e->owner ? e->owner->guild_id : 0;
}
std::string OccupationPlanet::OwnerGuildShortName() const {
  auto e = MapEntity();
  return e && e->owner ? e->owner->guild_short_name : std::string();
}
std::string OccupationPlanet::OwnerGuildName() const {
  auto e = MapEntity();
  return e && e->owner ? e->owner->guild_name : std::string();
}
std::string OccupationPlanet::OccupantAccountID() const {
  auto e = MapEntity();
  return e ? e->OccupantId() : std::string();
}
int32_t OccupationPlanet::OccupantGuildID() const {
  auto e = MapEntity();
  return e ? e->OccupantGuildId() : 0;
}
std::string OccupationPlanet::OccupantGuildShortName() const {
  auto e = MapEntity();
  return e && e->occupant ? e->occupant->guild_short_name : std::string();
}
std::string OccupationPlanet::OccupantGuildName() const {
  auto e = MapEntity();
  return e && e->occupant ? e->occupant->guild_name : std::string();
}
std::string OccupationPlanet::OccupantGuildMark() const {
  auto e = MapEntity();
  return e && e->occupant ? e->occupant->guild_emblem : std::string();
}

int32_t OccupationPlanet::MaxOccupationCapacity() const {
  // The ability is the server's: cut through the number helpers, the sum held to 32 bits.
  return Zov::Number::ClampTo<int32_t>(int64_t{Zov::Table::Manager::game_config.GetInt("MAX_PLANET_BASE")} +
                                       Zov::Number::TruncToInt32(Zov::Data::Ability::MAX_PLANET()));
}

bool OccupationPlanet::IsPlanetActivate() const {
  auto e = MapEntity();
  // True only when the record has a term with both ends set. OnSetEntity builds on this and uses
  // conquer_term untested after the call.
  return e && e->conquer_term && e->conquer_term->start_time > 0 && e->conquer_term->end_time > 0;
}

// Tests guild, check time, capacity as such, the grade 5 quota and finally free capacity, and
// stops at the first that fails. Most failures show a toast, so this is for clicks and not for
// deciding which buttons to offer.
bool OccupationPlanet::CheckAttackable() const {
  if (MyGuildId() < 1) {
    Zov::UI::ShowToastMessage(ToLocalize(kPlanetTextNoGuild));
    return false;
  }
  if (!Zov::Data::Manager::Guild::IsPassedOccupationPlanetCheckTime()) return false;
  const int32_t capacity = MaxOccupationCapacity();
  if (capacity < 1) {
    // The toast tells the player which guild skill raises the capacity and how far it goes. If the
    // row is missing, the level reads 0 and the name stays empty.
    const auto* skill = Zov::Table::Manager::skill_guild.GetItem(kPlanetGuildSkillCapacity);
    Zov::UI::ShowToastMessage(Zov::Text::Format(ToLocalize(kPlanetTextNoCapacity), skill ? skill->MAX_LEVEL : 0,
                                                skill ? ToLocalize(skill->NAME_) : std::string()));
    return false;
  }
  auto e = MapEntity();
  const auto* row = e ? StructuresPlanetRow(e->TableKey()) : nullptr;
  if (row && row->GRADE == 5) {
    // Planets of grade 5 have a quota besides the general capacity. With a quota of 2, holding one
    // such planet passes on to the capacity test, while holding two is refused because 2 <= 2.
    const float grade5 = Zov::Data::Ability::PLANET_GRADE5();
    if (grade5 <= 0.0f) {
      Zov::UI::ShowToastMessage(ToLocalize(kPlanetTextGradeLocked));
      return false;
    }
    const auto held = Zov::Data::Manager::Guild::GuildOccupiedPlanetCount();
    if (grade5 <= static_cast<float>(held ? held->Grade5PlanetCount() : 0)) {
      Zov::UI::ShowToastMessage(
          Zov::Text::Format(ToLocalize(kPlanetTextGradeFull), Zov::Number::TruncToInt32(grade5)));
      return false;
    }
  }
  const auto held = Zov::Data::Manager::Guild::GuildOccupiedPlanetCount();
  // Strictly less, since the new planet needs a place: with a capacity of 5, four held planets
  // pass and five do not. Missing counts read as none held.
  if ((held ? held->planet_count : 0) < capacity) return true;
  Zov::UI::ShowToastMessage(Zov::Text::Format(ToLocalize(kPlanetTextCapacityFull), capacity));
  return false;
}

void OccupationPlanet::ReleaseSubRenderingObject() {
  // The name is cleared along with the object, because CreateSubRenderingObject looks at both to
  // decide whether the current topping still fits.
  if (_restoreSubRenderingObject) _restoreSubRenderingObject();
  _restoreSubRenderingObject = nullptr;
  _pooledSubRenderingObject = {};
  _subTemplateName.clear();
}

void OccupationPlanet::CreateSubRenderingObject() {
  if (!_templateTopRoot) {
    // The topping hangs under the child top_root, or else under TemplateRoot, or else under the
    // planet's own transform. The choice is made once and then kept.
    auto top = transform()->Find("top_root");
    _templateTopRoot = top ? top : (TemplateRoot ? TemplateRoot : transform());
  }
  auto e = MapEntity();
  const std::string name = e ? e->SubTemplateName() : std::string();
  // A record that names no sub-template leaves the topping as it is.
  if (name.empty()) return;
  // Most records do not change the topping. Keeping it avoids a round trip through the pool and a
  // new random heading for each of them.
  if (_pooledSubRenderingObject && _subTemplateName == name) return;
  ReleaseSubRenderingObject();
  const auto& take = FieldObjectSeamsOf().TakePooled;
  if (!Engine::SeamInstalled("Zov::Scene::Field::Object::FieldObjectSeamsOf().TakePooled", take)) return;
  auto taken = take(std::string(RenderingBundleKind()), name);
  // The old topping has already gone back at this point, so if the pool has nothing to give, the
  // planet stands without one until a later record succeeds.
  if (!taken || !taken->object) return;
  _pooledSubRenderingObject = taken->object;
  // Kept beside the object, since the pool's own function is the way to hand the sub-model back.
  _restoreSubRenderingObject = taken->restore;
  _subTemplateName = name;
  auto object = taken->object;
  object->transform()->SetParent(_templateTopRoot, false);
  object->transform()->localPosition(Engine::Vector3(0, 0, 0));
  object->transform()->localRotation(Engine::Quaternion::identity());
  if (auto root = TemplateRoot ? TemplateRoot : Engine::Ref<Engine::Transform>()) {
    // Turns the template's root, not the topping, to a random heading if the planet may rotate.
    // This is reached only for a newly taken topping, so the planet does not jump with each
    // record.
    root->localRotation(IsRotatable ? Engine::Quaternion::Euler(0.0f, Engine::Random::Range(0.0f, 360.0f), 0.0f)
                                    : Engine::Quaternion::identity());
  }
  object->SetActive(true);
  // The topping's own marks count as the model's (a topping may turn).
  OnRefreshRenderingObject(object);
}

bool OccupationPlanet::OnSetEntity(bool isActivated) {
  const bool made = FixedFieldObject::OnSetEntity(isActivated);
  auto e = MapEntity();
  if (!e) return made;
  // Flags of 0 or below are normal. Above that, bit 0x1000 decides: 0x1001 is occupation_war and
  // 0x0001 is peace.
  war_state = e->flags <= 0 ? EState::normal : ((e->flags & 0x1000) != 0 ? EState::occupation_war : EState::peace);
  const auto* row = StructuresPlanetRow(e->TableKey());
  planet_name = row ? row->NAME() : std::string();
  // Comes before the shield below, since placing the topping also refreshes the model's marks.
  CreateSubRenderingObject();
  // No term controls this shield, unlike those of the council: it is up whenever there is no
  // battle and goes down when one starts.
  if (!e->IsBattleState()) {
    if (!_fxShield) {
      auto rendering = RenderingObject();
      auto child = rendering ? rendering->transform()->Find("fx_shield") : Engine::Ref<Engine::Transform>();
      _fxShield = child ? child : transform();
    }
    SetShield(true);
  } else {
    SetShield(false);
  }
  RefreshAssembleIcon();
  // Whose planet it is gets an icon only while it is fought over and somebody occupies it. The
  // guild comes from GuildID, which prefers the occupant.
  if (e->IsBattleState() && !e->OccupantId().empty()) {
    FieldObjectExtension::SetStatusIcon(*this, GuildID(), P::RecordContext::IsMe(e->OccupantId()),
                                        Engine::Vector3(10.0f, 0.0f, 10.0f));
  } else {
    CloseStatusIcon();
  }
  if (IsPlanetActivate()) {
    auto root = UI_::FieldObjectHudRoot();
    if (!_councilStatus && root) {
      _councilStatus = root->OpenNewUiFrame<Zov::Scene::Ui::Content::Field::Hud::UiFieldObjectCouncilStatus>(false);
    }
    if (_councilStatus) {
      // conquer_term may be used here because IsPlanetActivate has just confirmed it.
      _councilStatus->Set(e->flags, e->conquer_term->start_time, e->conquer_term->end_time, e->IsBattleState(), false);
      _councilStatus->SetTarget(transform(), Engine::Vector3(20.0f, 0.0f, 20.0f));
      if (e->flags >= 1) _councilStatus->SetOwner(OwnerGuildShortName(), OwnerGuildName());
    }
  } else {
    Zov::Scene::Ui::Content::Field::CloseFieldFrame(_councilStatus);
    _councilStatus = {};
  }
  // The occupation needs a set time in all; what was done before counts.
  if (e->occupant && e->IsBattleState()) {
    const int64_t need = Zov::Table::Manager::game_config.GetLong("PLANET_OCCUPY_NEED_TIME");
    // The server's times: the end is held to the 64-bit range, and the timer
    // holds one past its tick range at that end (a countdown that runs on).
    const int64_t done = e->occupied_time;
    const int64_t start = e->occupy_start_time;
    // With a start of 1000, a need of 600 and 200 already done, the end is 1400. The smallest
    // 64-bit value has no positive counterpart and negating it would overflow, so the largest one
    // is taken in its place.
    const int64_t end = Zov::Number::Sum(
        {start, need, done == std::numeric_limits<int64_t>::min() ? std::numeric_limits<int64_t>::max() : -done});
    Vantel::Utility::Timer::SetOrCreateFromSeconds(occupation_remain_timer, start, end);
  } else {
    // Without a running occupation the old countdown must go, because OpenHud passes this timer to
    // the gauge.
    if (occupation_remain_timer) occupation_remain_timer->Stop();
    occupation_remain_timer.reset();
  }
  return made;
}

void OccupationPlanet::SetShield(bool show) {
  if (!show) {
    if (_pooledShieldEffect) _pooledShieldEffect->RestoreToPool();
    _pooledShieldEffect.reset();
    _shieldShown = false;
    return;
  }
  // OnSetEntity asks for the shield with each record in peace; this keeps the effect already
  // playing.
  if (_shieldShown) return;
  _shieldShown = true;
  auto display = Zov::Scene::Display::DisplayManager::Instance();
  if (display && _fxShield) _pooledShieldEffect = display->PlayEffect("fx_fieldmap_shield01", _fxShield, 0.0f);
}

void OccupationPlanet::OnDeactivate() {
  CloseAssembleIcon();
  // The timer, the frame, the shield and the borrowed topping all belong to the record shown so
  // far. They are taken down before the base finishes the deactivation.
  if (occupation_remain_timer) occupation_remain_timer->Stop();
  occupation_remain_timer.reset();
  Zov::Scene::Ui::Content::Field::CloseFieldFrame(_councilStatus);
  _councilStatus = {};
  SetShield(false);
  _fxShield = {};
  ReleaseSubRenderingObject();
  FixedFieldObject::OnDeactivate();
}

Engine::Ref<ObjectHud> OccupationPlanet::OpenHud() {
  ShowStatusIcon(true);
  auto hud = TakeHud();
  auto e = MapEntity();
  if (!hud || !e) return hud;
  // The row may be missing: the grade is then passed as -1 and the trade mark stays off. The gauge
  // gets the seconds already done beside the timer, since the timer counts only what is left.
  const auto* row = StructuresPlanetRow(e->TableKey());
  hud->SetName(NameCard())
      ->SetGuildMark(e->GuildMark())
      ->SetGrade(row ? row->GRADE : -1)
      ->SetTradeMark(row && row->IS_TRADE > 0)
      ->SetDesc(Name())
      ->SetOccupyRemainGauge(occupation_remain_timer, static_cast<double>(e->occupied_time))
      ->Complete();
  return hud;
}

Engine::Ref<ObjectHud> OccupationPlanet::OpenHudOnBattle() {
  ShowStatusIcon(false);
  // The gauge, grade and marks stay on the card through the fight.
  auto hud = KeptHud();
  if (hud) hud->SetName(NameCard())->Complete();
  return hud;
}

std::string OccupationPlanet::NameCard() const {
  // Only an occupant guild makes a name card; the planet's own name appears in the description
  // line instead.
  if (OccupantGuildID() < 1) return std::string();
  return NameCardOf("", OccupantGuildShortName(), OccupantGuildName(), true);
}

void OccupationPlanet::OnClickView() {
  using Zov::Scene::Ui::Content::OccupationPlanet::UiPopupOccupationPlanetInfo;
  auto e = MapEntity();
  if (!e) return;
  if (auto popup = Zov::UI_::OpenPopUp<UiPopupOccupationPlanetInfo>(true, true)) {
    // The popup has an EState of its own and the cast carries over the bare number, so the two
    // enums must keep the same values.
    popup->SetContents(*e, e->TableKey(), static_cast<UiPopupOccupationPlanetInfo::EState>(WarState()));
  }
}

void OccupationPlanet::OnClickAttack() {
  if (CheckAttackable()) OpenDepartSetting(kStructuresTextAttack, Self());
}

void OccupationPlanet::OnClickGather() {
  auto e = MapEntity();
  if (!e) return;
  // For a planet of the player's alliance the rally is a defence and needs just the check time. A
  // rally against a foreign planet has to pass all the conditions of an attack.
  const bool go = e->IsAlliance() ? Zov::Data::Manager::Guild::IsPassedOccupationPlanetCheckTime() : CheckAttackable();
  if (go) OpenCreateAssemble();
}

void OccupationPlanet::OnClickDefenseSupport() {
  auto e = MapEntity();
  if (!e) return;
  // Without a guild there are no supporters to list, so the dispatch page opens directly.
  if (MyGuildId() < 1) {
    OpenDepartSetting(kStructuresTextAttack, Self());
    return;
  }
  if (!Zov::Data::Manager::Guild::IsPassedOccupationPlanetCheckTime()) return;
  // The final `true` makes an empty supporter list open the dispatch page, so the first defender
  // does not meet an empty page.
  StructuresAskDefenceSupport(Self(), StructuresDefenceViewOf(*this, *e, P::RecordContext::IsMe(OccupantAccountID())),
                              true);
}

void OccupationPlanet::OnClickScouting() {
  if (MyGuildId() < 1) {
    Zov::UI::ShowToastMessage(ToLocalize(kPlanetTextNoGuild));
    return;
  }
  if (!Zov::Data::Manager::Guild::IsPassedOccupationPlanetCheckTime()) return;
  OpenScout(std::string(), std::string());
}

void OccupationPlanet::OnClickJoinAssemble() {
  if (!Zov::Data::Manager::Guild::IsPassedOccupationPlanetCheckTime()) return;
  // The object's id goes in as the name and the 2 sorts by target, as for the rallies on the
  // council's objects.
  RunShortcut({"Zov.Shortcut.Node.Guild.OpenUiGuildBattle", {}, Id, {2}});
}

void OccupationPlanet::OnClickTrade() {
  auto e = MapEntity();
  if (!e) return;
  using TradeListCall = W::GetOccupationPlanetTradeList;
  Zov::Scene::Ui::SendFor(Zov::Scene::Ui::OpeningOfMode(),
      std::make_shared<TradeListCall>(std::optional<std::string>(e->TableKey())),
      std::function<void(TradeListCall&)>([](TradeListCall& call) {
        // A refusal's body reads as state 0: it is no state.
        if (!call.IsSuccess() || !call.Receive) return;
        // Only state 1 leads further, with the first offer of the list; an empty list does
        // nothing. The other known states explain themselves with a toast, and an unknown one is
        // ignored. The callback captures nothing, so the planet may be gone by then.
        switch (call.Receive->trade_avail_state) {
          case 0:
            Zov::UI::ShowToastMessage(ToLocalize(kPlanetTextTradeClosed));
            return;
          case 1:
            if (!call.Receive->trade_list.empty()) StructuresStartPlanetTrade(call.Receive->trade_list.front());
            return;
          case 2:
            Zov::UI::ShowToastMessage(ToLocalize(kPlanetTextTradeBusy));
            return;
          case 3:
            Zov::Scene::Ui::Content::OccupationPlanet::ToastTradeListWait(call.Receive->trade_list_reset_time);
            return;
          case 4:
            Zov::UI::ShowToastMessage(ToLocalize(kPlanetTextTradeDone));
            return;
          default:
            return;
        }
      }));
}

void OccupationPlanet::OnClickTradeList() {
  using TradeListCall = W::GetOccupationPlanetTradeList;
  // The same call as in OnClickTrade, but with no planet named.
  Zov::Scene::Ui::SendFor(Zov::Scene::Ui::OpeningOfMode(),
      std::make_shared<TradeListCall>(std::nullopt), std::function<void(TradeListCall&)>([](TradeListCall& call) {
        if (!call.IsSuccess() || !call.Receive) return;
        switch (call.Receive->trade_avail_state) {
          case 0:
            Zov::UI::ShowToastMessage(ToLocalize(kPlanetTextTradeListClosed));
            return;
          case 1:
            // The list that came with the answer is not passed on here; the page is opened with
            // nothing but its title.
            UI_::OpenContent(std::type_index(typeid(Zov::Scene::Ui::Content::OccupationPlanet::UiOccupationPlanetTradeList)),
                             UI_::ContentDataOf(ToLocalize(kPlanetTextTradeListTitle), UI_::EContentType::information));
            return;
          case 2:
            Zov::UI::ShowToastMessage(ToLocalize(kPlanetTextTradeBusy));
            return;
          case 3:
            Zov::Scene::Ui::Content::OccupationPlanet::ToastTradeListWait(call.Receive->trade_list_reset_time);
            return;
          default:
            return;
        }
      }));
}

std::vector<ButtonContent> OccupationPlanet::GetCommandButtons() {
  auto e = MapEntity();
  if (!e) return {};
  std::vector<ButtonContent> out;
  out.emplace_back(ButtonType::view, Closing(On(this, &OccupationPlanet::OnClickView)));
  if (!InMySector(e)) return out;
  // The guild id is tested first, so a player without a guild is not offered a rally counted under
  // guild 0.
  const bool rally = MyGuildId() >= 1 && e->GetAssembleCount(MyGuildId()) >= 1;
  if (e->IsBattleState()) {
    // Allies defend and everybody else attacks or scouts. OnClickGather serves both rally buttons
    // and tells the two cases apart itself.
    if (e->IsAlliance()) {
      out.emplace_back(ButtonType::defense_support, Closing(On(this, &OccupationPlanet::OnClickDefenseSupport)));
      out.emplace_back(ButtonType::gather_defense, Closing(On(this, &OccupationPlanet::OnClickGather)));
    } else {
      out.emplace_back(ButtonType::attack, Closing(On(this, &OccupationPlanet::OnClickAttack)));
      out.emplace_back(ButtonType::gather_attack, Closing(On(this, &OccupationPlanet::OnClickGather)));
      out.emplace_back(ButtonType::scouting, Closing(On(this, &OccupationPlanet::OnClickScouting)));
    }
    if (rally) out.emplace_back(ButtonType::join_assemble, Closing(On(this, &OccupationPlanet::OnClickJoinAssemble)));
    return out;
  }
  const auto* row = StructuresPlanetRow(e->TableKey());
  // The trade button needs a row that allows trade, while the list of trades is offered on each
  // planet of the player's sector outside a battle.
  if (row && row->IS_TRADE >= 1) {
    out.emplace_back(ButtonType::trade, Closing(On(this, &OccupationPlanet::OnClickTrade)));
  }
  out.emplace_back(ButtonType::trade_list, Closing(On(this, &OccupationPlanet::OnClickTradeList)));
  return out;
}

// ---- shared by the kinds that leave the map with an effect ----

namespace {

// The end effect of a structure leaving the map, free in the world at the
// effect pivot; the played instance's transform, or none.
Engine::Ref<Engine::Transform> StructuresPlayEndEffect(FieldObject& object, const std::string& name, float lifeTime,
                                                       bool ignoreRotation) {
  auto pivot = object.FxPivot();
  auto display = Zov::Scene::Display::DisplayManager::Instance();
  // Any of the three missing means no effect, and the caller gets an empty reference. An empty
  // name is a normal case: a model without a disappearance effect, for example.
  if (name.empty() || !pivot || !display) return {};
  // Position, rotation and scale are copied from the pivot and the effect is not attached to it,
  // so it plays on after the object has left the map.
  auto played = display->PlayEffect(name, pivot->position(),
                                    ignoreRotation ? Engine::Quaternion::identity() : pivot->rotation(),
                                    pivot->lossyScale(), lifeTime);
  auto target = played ? played->Target() : Engine::Ref<Engine::SceneObject>();
  // The transform lets a speech bubble follow the effect after the object itself has gone.
  return target ? target->transform() : Engine::Ref<Engine::Transform>();
}

// The destruction of the model's effect information, or the default explosion.
Engine::Ref<Engine::Transform> StructuresPlayDestruction(FieldObject& object) {
  auto info = object.GetEffectInfo();
  // A model without effect information gets the default explosion for 4 seconds, turned as the
  // pivot is.
  return StructuresPlayEndEffect(object, info ? info->Destruction : std::string(HostileCamp::kDefaultDestruction),
                                 info ? info->DestructionDuration : 4.0f,
                                 info && info->IgnoreDesturctionPivotRotation);
}

int64_t StructuresNowEpoch() { return ::XDateTime::DateTimeToEpoch(Vantel::Utility::Timer::Now()); }

std::string StructuresUpper(std::string text) {
  for (auto& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::optional<std::vector<int32_t>> StructuresRewardItems(const Zov::Table::enemy_groupTableItem* row) {
  const auto* reward = row ? Zov::Table::Manager::item_group_reward.GetItem(row->REWARD) : nullptr;
  // An empty optional means that there is no reward row, which is different from a row with an
  // empty item list.
  if (!reward) return std::nullopt;
  return reward->GetRewardItemKeyList();
}

// The skills of a hostile group's leading captain, ABILITY1 to ABILITY5, less
// the empty and "none" keys and those without a row.
std::vector<const Zov::Table::skill_heroTableItem*> StructuresHeroSkills(const Zov::Table::enemy_groupTableItem* row) {
  std::vector<const Zov::Table::skill_heroTableItem*> skills;
  const auto* hero = row ? Zov::Table::Manager::hero_base.GetItem(row->HERO_CODE) : nullptr;
  if (!hero) return skills;
  // The order of the hero's skills is kept, so a gap closes up rather than leaving an empty place.
  for (const auto& key : hero->Skills()) {
    if (const auto* skill = Zov::Table::Manager::skill_hero.GetItem(key)) skills.push_back(skill);
  }
  return skills;
}

// A popup's life-time countdown toward `end` (epoch seconds), whose end
// closes the object's command; `end` below 1 stops it.
template <class TObject>
void StructuresLifeTimer(TObject* object, Vantel::Utility::ITimerPtr& timer, Rx::Disposable& endWatch, int64_t end) {
  // No limit in the record means no countdown, and a timer left from an earlier record is dropped
  // along with its watch.
  if (end < 1) {
    endWatch.Dispose();
    endWatch = {};
    if (timer) timer->Stop();
    timer.reset();
    return;
  }
  // The term starts now and not when the object appeared, so the timer's full length is what is
  // left at the moment of opening: an end 300 seconds ahead gives a countdown of 300.
  StructuresWatchHarvestEnd(Engine::Ref<TObject>(object), timer, endWatch, StructuresNowEpoch(), end);
}

void StructuresStopTimer(Vantel::Utility::ITimerPtr& timer, Rx::Disposable& endWatch) {
  endWatch.Dispose();
  endWatch = {};
  if (timer) timer->Stop();
  timer.reset();
}

Engine::Ref<Zov::Scene::Ui::PopupContent> StructuresOpenHostileInfo(const HostileTargetInfo& info) {
  const auto& seam = StructureSeams().OpenHostileInfo;
  // An empty popup is a valid result; the callers pass it on and PopupTarget then simply has
  // nothing to close.
  if (!Engine::SeamInstalled("Zov::Scene::Field::Object::StructureSeams().OpenHostileInfo", seam)) return {};
  return seam(info);
}

// Rallies on a target: whether the player leads one already, and whether
// the guild has more open than the player has fleets bound there.
struct StructuresRallyFacts {
  bool created = false;
  bool canJoin = false;
};
StructuresRallyFacts StructuresRallyOn(const P::MapEntity& target) {
  StructuresRallyFacts facts;
  auto slots = Zov::Data::Manager::Common::FleetInfoList();
  const int32_t guild = MyGuildId();
  facts.created = slots && slots->IsDuplicateCreateAssemble(target.id);
  // With three open rallies and one fleet of the player's already bound for the target, 1 < 3 and
  // joining is offered; with three fleets it is not. A missing fleet list counts as no fleets.
  facts.canJoin = guild >= 1 && (slots ? slots->GetFleetCountToTarget(target.id) : 0) < target.GetAssembleCount(guild);
  return facts;
}

}  // namespace

// ---- guild building ----

namespace {
// Rallies need the player's control centre.
bool RalliesAllowed() {
  auto control = Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::controlcenter);
  return control && control->Level() >= 1;
}
}  // namespace

GuildBuilding::~GuildBuilding() {
  // The callbacks of the term go first, then the wait for the completion effect, then the looping
  // effect returns to its pool.
  StopTermTimer();
  _cancelableConstructEffect.Dispose();
  ReleaseEffect();
}

std::string GuildBuilding::Name() const {
  auto e = MapEntity();
  // A missing row leaves just the tag in brackets, followed by a blank.
  const auto* row = e ? e->TableItem() : nullptr;
  return "[" + GuildShortName() + "] " + (row ? ToLocalize(row->NAME_) : std::string());
}
std::string GuildBuilding::GuildShortName() const {
  auto e = MapEntity();
  return e ? e->GuildShortName() : std::string();
}
int32_t GuildBuilding::GuildID() const {
  auto e = MapEntity();
  return e ? e->GuildId() : 0;
}
int32_t GuildBuilding::OccupantGuildID() const {
  auto e = MapEntity();
  return e ? e->OccupantGuildId() : 0;
}
bool GuildBuilding::IsMine() const { return MapEntity() && GuildID() == MyGuildId(); }
bool GuildBuilding::IsContructed() const {
  auto e = MapEntity();
  return e && e->complete_construct;
}
GuildBuilding::State GuildBuilding::BuildingState() const {
  auto e = MapEntity();
  // The record's flags are read as one state number here and not as a set of bits. The cast does
  // not check the range, so a switch over the state should keep its default.
  return static_cast<State>(e ? e->flags : 0);
}
int32_t GuildBuilding::BuildingKind() const {
  auto e = MapEntity();
  return e && e->guild_building_info ? e->guild_building_info->kind : 0;
}
int64_t GuildBuilding::ConquerStartTime() const {
  auto e = MapEntity();
  return e ? e->ConquerStartTime() : 0;
}
int64_t GuildBuilding::ConquerEndTime() const {
  auto e = MapEntity();
  return e ? e->ConquerEndTime() : 0;
}
Engine::DateTime GuildBuilding::EpochConquerStartTime() const {
  auto e = MapEntity();
  return e && e->conquer_term ? e->conquer_term->StartTime() : Engine::DateTime::MinValue();
}
Engine::DateTime GuildBuilding::EpochConquerEndTime() const {
  auto e = MapEntity();
  return e && e->conquer_term ? e->conquer_term->EndTime() : Engine::DateTime::MinValue();
}
const std::vector<P_::FleetInfo>* GuildBuilding::FleetList() const {
  auto e = MapEntity();
  // Points into the current record and is null without building data. Use it at once: the list
  // goes away with the record when a newer one replaces it.
  return e && e->guild_building_info ? &e->guild_building_info->fleets : nullptr;
}
bool GuildBuilding::IsAbleMining() const {
  auto e = MapEntity();
  const auto* row = e ? e->TableItem() : nullptr;
  // A mine counts only once it is finished, so OnTermUpdate treats one still being built like any
  // other construction site.
  return row && row->KIND == static_cast<int32_t>(Kind::Resource) && IsContructed();
}
std::string GuildBuilding::ResourceTypeString() const {
  auto e = MapEntity();
  const auto* row = e ? e->TableItem() : nullptr;
  if (!row || !IsAbleMining()) return std::string();
  // The rows 4001 to 4004 are the four mines. OnClickMining relies on the same numbering when it
  // subtracts 4000.
  switch (row->KEY) {
    case 4001: return "mineral";
    case 4002: return "metal";
    case 4003: return "gas";
    case 4004: return "silver";
    default: return std::string();
  }
}

std::string GuildBuilding::NameCard() const {
  auto e = MapEntity();
  const auto* row = e ? e->TableItem() : nullptr;
  const bool mine = IsMine();
  const State state = BuildingState();
  // The card is the tag, the building's name and a state text in brackets. The text appears on
  // buildings of the player's guild and on a foreign fortress that this guild is attacking; suffix
  // 0 means none.
  int32_t suffix = 0;
  bool alarm = false;
  if (mine && e) {
    const bool empty = e->IsEmpty();
    const int32_t kind = row ? row->KIND : 0;
    // Construction is tested before the kind, since all kinds share its text.
    if (state == State::CONSTRUCT) {
      suffix = 102252;
    } else if (!row) {
      suffix = 0;
    } else if (kind == static_cast<int32_t>(Kind::Fortress)) {
      if (empty) {
        // An empty fortress in need of repair is an alarm; empty in any other state, it just reads
        // as unmanned with the same text an empty maintenance building gets.
        alarm = state == State::NEED_REPAIR;
        suffix = alarm ? 101993 : 102920;
      } else if (state == State::ATTACKED) {
        alarm = true;
        suffix = 102262;
      } else if (state == State::REPAIRING) {
        suffix = 100494;
      } else if (state == State::NORMAL) {
        suffix = 102921;
      }
    } else if (kind == static_cast<int32_t>(Kind::Storage)) {
      suffix = 102949;
    } else if (kind == static_cast<int32_t>(Kind::Mainternance)) {
      suffix = empty ? 102920 : 100661;
    } else if (kind == static_cast<int32_t>(Kind::Resource)) {
      suffix = empty ? 102080 : 102975;
    }
  } else if (e && e->IsMyGuildAttack() && row && row->KIND == static_cast<int32_t>(Kind::Fortress) &&
             state == State::ATTACKED) {
    alarm = true;
    suffix = 102262;
  }
  std::string card = mine ? NameColor::guild : NameColor::other;
  card += GuildTagText(GuildShortName()) + " " + (row ? ToLocalize(row->NAME_) : std::string());
  if (suffix != 0) {
    const std::string text = ToLocalize(suffix);
    // In an alarm the leading "[-]" ends the card's own colour before the red one starts. The text
    // "Attacked" thus becomes " [-][FE6161][Attacked][-]", and " [Attacked]" without the alarm.
    card += alarm ? " [-][FE6161][" + text + "][-]" : " [" + text + "]";
  }
  return card;
}

bool GuildBuilding::OnSetEntity(bool isActivated) {
  const bool made = FixedFieldObject::OnSetEntity(isActivated);
  // Comes before the check for a record, so updates of the old term can no longer write their
  // values over those of the new record.
  _cancelableTimer.Dispose();
  _cancelableTimer = {};
  auto e = MapEntity();
  if (!e) return made;
  // Both values start from the record and are then moved on by OnTermUpdate while a term is
  // running. Without a term they stay as the server sent them.
  _hp = e->CurrentHp();
  _remainResourceAmount = e->guild_building_info ? e->guild_building_info->amount : 0;
  RefreshAssembleIcon();
  const int64_t now = StructuresNowEpoch();
  // A term that is already over gets no timer. The record's values stand as they are, instead of
  // being pushed to their end value.
  if (e->conquer_term && e->ConquerEndTime() > now) {
    Vantel::Utility::Timer::SetOrCreateFromSeconds(_remain_timer, e->ConquerStartTime(), e->ConquerEndTime());
    Engine::Ref<GuildBuilding> self(this);
    if (_remain_timer) {
      // The end applies the term's end value: a long frame may step past the last update.
      auto updates = _remain_timer->ObservableOnUpdate().Subscribe([self](const Vantel::Utility::ITimerPtr& t) {
        if (self) self->OnTermUpdate(t);
      });
      auto end = _remain_timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr& t) {
        if (self) self->OnTermUpdate(t);
      });
      // Bundles the two subscriptions, so that one Dispose ends both and neither can be forgotten.
      _cancelableTimer = Rx::Disposable::Create([updates, end] {
        updates.Dispose();
        end.Dispose();
      });
    }
  } else {
    StopTermTimer();
  }
  // Comes last and also without a term, since the effect depends only on the building's state and
  // its completion time.
  SetEffect();
  return made;
}

// Durability drains while the building is held by an attacker, rises while it
// is built or repaired; a mine's stock runs down by its rate.
void GuildBuilding::OnTermUpdate(const Vantel::Utility::ITimerPtr& timer) {
  auto e = MapEntity();
  if (!e || !timer) return;
  // A step past the term's end reads as its end: the values never overshoot
  // their end value (below 0, above the maximum).
  const float duration = static_cast<float>(timer->DurationSeconds());
  // The part of the term still ahead, 1 at the start and 0 at the end. With 25 of 100 seconds left
  // it is 0.25; a term without length gives 0, so its end value applies at once and nothing is
  // divided by 0.
  const float share =
      duration > 0.0f ? std::clamp(static_cast<float>(timer->RemainSeconds()) / duration, 0.0f, 1.0f) : 0.0f;
  const float passed = std::clamp(static_cast<float>(timer->PassedSeconds()), 0.0f, std::max(duration, 0.0f));
  // The record's values are the server's: differences are taken in 64 bits
  // and the products reach integers through the number helpers, so an
  // extreme value holds at the end of its field's range instead of wrapping.
  if (BuildingState() == State::ATTACKED) {
    // Falls in a straight line from the record's value to 0: 1000 points with a share of 0.25 left
    // give 250.
    _hp = Zov::Number::TruncToInt32(static_cast<float>(e->CurrentHp()) * share);
  } else if (IsAbleMining()) {
    const auto& info = e->guild_building_info;
    const int64_t amount = info ? info->amount : 0;
    const float dps = info ? info->dps : 0.0f;
    // The stock is counted from the time passed and the rate, not from the share: 5000 at 2.5 per
    // second leaves 4750 after 100 seconds. The next line stops it at 0.
    const int64_t left = Zov::Number::Add(amount, -Zov::Number::TruncToInt64(passed * dps));
    _remainResourceAmount = left > 0 ? left : 0;
  } else {
    const int64_t maxHp = e->MaxHp();
    // Building and repair close the gap to the maximum as the term runs down. With a maximum of
    // 1000, a record of 400 and a share of 0.25, the gap of 600 has shrunk to 150 and the value is
    // 850.
    const int64_t lost = maxHp - int64_t{e->CurrentHp()};
    _hp = Zov::Number::ClampTo<int32_t>(maxHp - Zov::Number::TruncToInt64(static_cast<float>(lost) * share));
  }
}

void GuildBuilding::StopTermTimer() {
  // The update subscriptions end before the timer stops, so stopping it cannot change the shown
  // values any more.
  _cancelableTimer.Dispose();
  _cancelableTimer = {};
  if (_remain_timer) _remain_timer->Stop();
  _remain_timer.reset();
}

void GuildBuilding::ReleaseEffect() {
  if (_pooledEffect) _pooledEffect->RestoreToPool();
  _pooledEffect.reset();
  // The name has to go with the effect: SetEffect compares it to decide whether the right one is
  // already playing.
  _effectName.clear();
}

void GuildBuilding::SetEffect() {
  _cancelableConstructEffect.Dispose();
  _cancelableConstructEffect = {};
  auto e = MapEntity();
  if (!e) return;
  const State state = BuildingState();
  // Only repair and attack have a lasting effect; in any other state the name is empty and
  // whatever is playing is released further down.
  const std::string name = state == State::REPAIRING ? kEffectRepair : state == State::ATTACKED ? kEffectFire : "";
  auto display = Zov::Scene::Display::DisplayManager::Instance();
  if (state == State::NORMAL && e->complete_construct) {
    auto info = GetEffectInfo();
    const float lifeTime = info ? info->ConstructCompleteDuration : 2.0f;
    const std::string effect = info && !info->ConstructComplete.empty() ? info->ConstructComplete : std::string(kEffectComplete);
    // Seconds since the completion. With a life time of 2, a building finished 1 second ago still
    // plays its effect, while one finished long ago just shows its model.
    const double passed = static_cast<double>(StructuresNowEpoch() - e->complete_time);
    if (passed < static_cast<double>(lifeTime)) {
      // The model stays hidden while its completion plays, then shows again.
      ShowRenderingObject(false);
      if (display && FxPivot()) display->PlayEffect(effect, FxPivot(), lifeTime);
      // A one-shot timer of the life time itself, in ticks: rounding it up
      // to whole seconds would keep the model hidden past its effect.
      Engine::Ref<GuildBuilding> self(this);
      const auto ticks = static_cast<int64_t>(static_cast<double>(lifeTime) * Engine::TimeSpan::TicksPerSecond);
      auto timer = Vantel::Utility::Timer::Create(ticks, int64_t{0}, false);
      if (timer) {
        // The callback also holds the timer, which is a local variable that nothing else in this
        // function keeps once it returns.
        _cancelableConstructEffect = timer->ObservableOnEnd().Subscribe([self, timer](const Vantel::Utility::ITimerPtr&) {
          if (self) self->ShowRenderingObject(true);
        });
        // Started only after the subscription is in place, so even a very short run cannot end
        // unnoticed and leave the model hidden.
        timer->Start();
      }
    }
  }
  if (name.empty()) {
    ReleaseEffect();
    return;
  }
  // Records repeat the same state often; the effect then plays on instead of starting over.
  if (name == _effectName) return;
  ReleaseEffect();
  _effectName = name;
  if (display && FxPivot()) _pooledEffect = display->PlayEffect(name, FxPivot(), 0.0f);
}

void GuildBuilding::OnDeactivate() {
  FixedFieldObject::OnDeactivate();
  _cancelableConstructEffect.Dispose();
  _cancelableConstructEffect = {};
  ReleaseEffect();
  StopTermTimer();
}

Engine::Ref<ObjectHud> GuildBuilding::OpenHud() {
  ShowStatusIcon(true);
  auto hud = TakeHud();
  if (hud) hud->SetName(NameCard())->Complete();
  return hud;
}

Engine::Ref<ObjectHud> GuildBuilding::OpenHudOnCommand() {
  ShowStatusIcon(true);
  auto hud = TakeHud();
  if (!hud) return hud;
  hud->SetName(NameCard());
  auto e = MapEntity();
  // Without building data there is neither an amount nor a durability to show, and the name alone
  // is set.
  if (!e || !e->guild_building_info) return hud;
  const auto& info = e->guild_building_info;
  if (IsAbleMining()) {
    hud->SetResourcePlanetTimer(_remain_timer, ResourceTypeString(), info->amount, static_cast<double>(info->dps));
  } else {
    const auto* row = e->TableItem();
    // Without a row the largest 32-bit value is used as the maximum, so the gauge always has
    // something above 0 to divide by.
    const int64_t maximum = row ? row->HP : 2147483647;
    Engine::Ref<GuildBuilding> self(this);
    // The gauge asks for the value through this function while it runs, so it shows what
    // OnTermUpdate has worked out rather than the number in the record. Once the building is gone
    // it reads 0.
    hud->SetGuildBuildingTimer(
        _remain_timer, [self] { return self ? int64_t{self->HP()} : int64_t{0}; }, maximum,
        static_cast<int32_t>(BuildingState()));
    hud->SetHp(maximum, info->current_hp);
  }
  hud->Complete();
  return hud;
}

Engine::Ref<ObjectHud> GuildBuilding::OpenHudOnBattle() {
  ShowStatusIcon(false);
  auto hud = KeptHud();
  if (hud) hud->SetName(NameCard())->Complete();
  return hud;
}

int32_t GuildBuilding::MyHarvestFleets() const {
  auto slots = Zov::Data::Manager::Common::FleetInfoList();
  return slots ? slots->GetFleetCountToTargetForHarvest(Id) : 0;
}

void GuildBuilding::OnClickReturn() {
  // Asked again at the click, since the fleets may have come home after the ring was opened.
  if (!IsAbleMining() || MyHarvestFleets() < 1) return;
  const std::string id = Id;
  Zov::UI::OpenMessageBoxOk(ToLocalize(kStructuresTextReturnTitle), ToLocalize(kStructuresTextReturnMessage),
                            [id](Zov::Scene::Ui::Result result) {
                              if (result != Zov::Scene::Ui::Result::Ok) return;
                              Zov::Net::Web::Manager::Send(std::make_shared<W::HarvestFleetReturn>(id));
                            });
}

void GuildBuilding::OnClickDispatch(int32_t titleTextId) {
  auto e = MapEntity();
  if (!e) return;
  // An empty building, or an attack that the player's guild has not begun, leads straight to the
  // dispatch page; otherwise the fleets already there are shown first. The title ids also select
  // the path here, so passing another id changes the behaviour and not just the caption.
  if (e->IsEmpty() || (titleTextId == kStructuresTextAttack && !e->IsMyGuildAttack())) {
    if (titleTextId == kTextGuildBuildingBuild) {
      // A fortress is built by a normal dispatch, the other kinds by a building one.
      if (BuildingKind() == static_cast<int32_t>(Kind::Fortress)) {
        OpenDepartSetting(titleTextId, Engine::Ref<FieldObject>(this));
      } else {
        OpenDepartSetting(titleTextId, Engine::Ref<FieldObject>(this), DepartAction::building, 0);
      }
      return;
    }
    OpenDepartSetting(titleTextId, Engine::Ref<FieldObject>(this));
  } else {
    Engine::Ref<GuildBuilding> self(this);
    // The popup is not opened now but by this function, once the answer has arrived and is good.
    SendFleetStatus(Zov::Scene::Ui::OpeningOfMode(), [self] { return self ? self->OpenStatus() : StatusPopup(); });
  }
}

namespace {
// The status popup's rows from a web answer: one shared copy of each record,
// in the answer's order. A keyed answer's keys (the members' account ids)
// are not shown.
template <class Record, class Answer>
std::vector<std::shared_ptr<Record>> GuildBuildingStatusRows(const Answer& answer) {
  std::vector<std::shared_ptr<Record>> rows;
  for (const auto& entry : answer) {
    // Decided at compile time: an entry of a keyed answer has a member `second` holding the
    // record, an entry of a list is the record itself. A record type with a member called `second`
    // would be mistaken for a keyed one.
    if constexpr (requires { entry.second; }) {
      rows.push_back(std::make_shared<Record>(entry.second));
    } else {
      rows.push_back(std::make_shared<Record>(entry));
    }
  }
  return rows;
}
}  // namespace

// What the status popup reads of the building, bound to it while it lives.
Zov::Scene::Ui::Content::Guild::GuildBuilding::GuildBuildingStatusSource GuildBuilding::StatusSource() {
  Zov::Scene::Ui::Content::Guild::GuildBuilding::GuildBuildingStatusSource out;
  auto e = MapEntity();
  // Without a record the popup gets a source of default values, in which the functions below are
  // not set.
  if (!e) return out;
  Engine::Ref<GuildBuilding> self(this);
  const auto* row = e->TableItem();
  // Values such as key, state and cell are copied as they are now. Those that move with the timer
  // are read through functions further down, and `reload` fetches a fresh source when the record
  // has changed.
  out.entityId = e->id;
  out.buildingKey = e->guild_building_info ? e->guild_building_info->guild_building_key : std::string();
  out.kind = BuildingKind();
  out.state = static_cast<int32_t>(BuildingState());
  out.own = IsMine();
  // The guild's tag is a player's text.
  out.name = Widgets::EscapedTag(GuildShortName()) + " " + (row ? ToLocalize(row->NAME_) : std::string());
  const auto cell = e->FieldPosition().LocationInSector;
  out.posX = cell.x;
  out.posY = cell.y;
  out.conquerEndTime = ConquerEndTime();
  out.isEmpty = e->IsEmpty();
  out.isMyGuildAttack = e->IsMyGuildAttack();
  out.ableMining = IsAbleMining();
  out.maxHp = e->MaxHp();
  out.remainTimer = _remain_timer;
  // Both must hold: the object may live on in its pool after its record is gone.
  out.alive = [self] { return self && self->MapEntity() != nullptr; };
  out.hp = [self]() -> int64_t { return self ? self->HP() : 0; };
  out.currentHp = [self]() -> int64_t {
    auto entity = self ? self->MapEntity() : nullptr;
    return entity ? entity->CurrentHp() : 0;
  };
  out.remainAmount = [self]() -> int64_t { return self ? self->RemainResourceAmount() : 0; };
  // `building` chooses the dispatch that erects a building; without it the fleet is sent in the
  // ordinary way.
  out.dispatch = [self](int32_t title, bool building) {
    if (!self) return;
    if (building) {
      OpenDepartSetting(title, Engine::Ref<FieldObject>(self), DepartAction::building, 0);
    } else {
      OpenDepartSetting(title, Engine::Ref<FieldObject>(self));
    }
  };
  out.reload = [self](const Vantel::Framework::UI::Opening& opening, StatusPopup popup) {
    if (!self) return;
    // Sends the call that fits the building's state at that time and refills the popup that is
    // already open, instead of putting a second one over it.
    self->SendStatus(opening, [self, popup]() -> StatusPopup {
      // A building gone from the field has nothing more to tell.
      if (!self || !popup || !self->MapEntity()) return {};
      popup->SetContent(self->StatusSource());
      return popup;
    });
  };
  return out;
}

Engine::Ref<Zov::Scene::Ui::Content::Guild::GuildBuilding::UiPopupGuildBuildingStatus> GuildBuilding::OpenStatus() {
  using Zov::Scene::Ui::Content::Guild::GuildBuilding::UiPopupGuildBuildingStatus;
  // The record may have gone while the server was answering; no popup opens then.
  if (!MapEntity()) return {};
  auto popup = Zov::UI_::OpenPopUp<UiPopupGuildBuildingStatus>(false, true);
  if (popup) popup->SetContent(StatusSource());
  return popup;
}

// `popupFor` is asked for the popup only after a good answer has come. It either opens a new one,
// as for OnClickStatus, or returns the one to be refilled, as for `reload`; a failed call thus
// changes nothing on the screen.
void GuildBuilding::SendFleetStatus(const Vantel::Framework::UI::Opening& opening, StatusPopupFor popupFor) {
  Engine::Ref<GuildBuilding> self(this);
  Zov::Scene::Ui::SendFor(opening, std::make_shared<W::GetGuildBuildingFleetInfo>(Id),
                          [self, popupFor](W::GetGuildBuildingFleetInfo& answer) {
                            if (self) self->OnRecvFleetInfo(answer, popupFor);
                          });
}

void GuildBuilding::OnRecvFleetInfo(W::GetGuildBuildingFleetInfo& answer, const StatusPopupFor& popupFor) {
  if (!answer.IsSuccess() || !answer.Receive) return;
  auto popup = popupFor ? popupFor() : StatusPopup();
  if (!popup) return;
  auto fleets = GuildBuildingStatusRows<P_::FleetInfo>(answer.Receive->fleet_list);
  int64_t ships = 0;
  for (const auto& fleet : fleets) {
    // Adds up the ships of all kinds over all fleets in 64 bits: fleets with 10 and 5 ships and
    // with 20 ships give 35 for two members. The cast to void only marks the key as used.
    for (const auto& [key, count] : fleet->departure_ships) (void)key, ships += count;
  }
  popup->SetFleetsInfo(fleets);
  popup->SetMemberAndShipCount(static_cast<int32_t>(fleets.size()), ships, answer.Receive->max_ship_count);
}

void GuildBuilding::OnClickStatus() {
  Engine::Ref<GuildBuilding> self(this);
  SendStatus(Zov::Scene::Ui::OpeningOfMode(), [self] { return self ? self->OpenStatus() : StatusPopup(); });
}

void GuildBuilding::SendStatus(const Vantel::Framework::UI::Opening& opening, StatusPopupFor popupFor) {
  auto e = MapEntity();
  const auto* row = e ? e->TableItem() : nullptr;
  // A building without a table row has no known kind, and so there is no call to choose.
  if (!row) return;
  Engine::Ref<GuildBuilding> self(this);
  // During construction the popup shows the fleets at work whatever the kind, so the state is
  // tested before the kind. After that each kind has a call of its own, and a kind not listed
  // sends nothing.
  if (BuildingState() == State::CONSTRUCT || row->KIND == static_cast<int32_t>(Kind::Fortress)) {
    SendFleetStatus(opening, std::move(popupFor));
  } else if (row->KIND == static_cast<int32_t>(Kind::Storage)) {
    Zov::Scene::Ui::SendFor(opening, std::make_shared<W::GetGuildStorageStatus>(Id),
                            [self, popupFor](W::GetGuildStorageStatus& answer) {
                              if (self) self->OnRecvGuildStorageStatus(answer, popupFor);
                            });
  } else if (row->KIND == static_cast<int32_t>(Kind::Mainternance)) {
    Zov::Scene::Ui::SendFor(opening, std::make_shared<W::GetGuildMaintenanceStatus>(Id),
                            [self, popupFor](W::GetGuildMaintenanceStatus& answer) {
                              if (self) self->OnRecvGuildMaintenanceStatus(answer, popupFor);
                            });
  } else if (row->KIND == static_cast<int32_t>(Kind::Resource)) {
    Zov::Scene::Ui::SendFor(opening, std::make_shared<W::GetGuildResourceMiningStatus>(Id),
                            [self, popupFor](W::GetGuildResourceMiningStatus& answer) {
                              if (self) self->OnRecvGuildResourceStatus(answer, popupFor);
                            });
  }
}

void GuildBuilding::OnRecvGuildStorageStatus(W::GetGuildStorageStatus& answer, const StatusPopupFor& popupFor) {
  if (!answer.IsSuccess() || !answer.Receive) return;
  // Asked only after the answer has been checked, for here the popup may be opened for the first
  // time.
  auto popup = popupFor ? popupFor() : StatusPopup();
  if (!popup) return;
  popup->SetGuildStorageInfo(GuildBuildingStatusRows<P_::GuildStorageInfo>(answer.Receive->guild_storage_status));
}

void GuildBuilding::OnRecvGuildMaintenanceStatus(W::GetGuildMaintenanceStatus& answer,
                                                 const StatusPopupFor& popupFor) {
  if (!answer.IsSuccess() || !answer.Receive) return;
  auto popup = popupFor ? popupFor() : StatusPopup();
  if (!popup) return;
  popup->SetGuildMaintenanceInfo(GuildBuildingStatusRows<P_::GuildMaintenanceInfo>(answer.Receive->guild_maintenance_status));
}

void GuildBuilding::OnRecvGuildResourceStatus(W::GetGuildResourceMiningStatus& answer,
                                              const StatusPopupFor& popupFor) {
  if (!answer.IsSuccess() || !answer.Receive) return;
  const auto& info = answer.Receive->mining_info;
  std::vector<std::shared_ptr<P_::FleetInfo>> fleets;
  // Without mining data the popup still opens, with zero times and speeds and an empty list.
  if (info) {
    for (const auto& fleet : info->fleet_list) fleets.push_back(std::make_shared<P_::FleetInfo>(fleet));
    // The player's first fleet leads the list; the others keep the server's order.
    auto own = std::find_if(fleets.begin(), fleets.end(),
                            [](const auto& fleet) { return P_::RecordContext::IsMe(fleet->account_id); });
    // Moves one element to the front and shifts those before it by one: fleets A, B, own, C become
    // own, A, B, C.
    if (own != fleets.end()) std::rotate(fleets.begin(), own, own + 1);
  }
  auto popup = popupFor ? popupFor() : StatusPopup();
  if (!popup) return;
  Engine::Ref<GuildBuilding> self(this);
  popup->SetGuildResourceMiningInfo(info ? info->start_time : 0, info ? info->end_time : 0,
                                    info ? info->mining_account_speed : 0.0f, info ? info->mining_station_speed : 0.0f,
                                    [self] {
                                      // The popup's button takes the same way as the ring's, so
                                      // the checks on resource level and remaining stock apply
                                      // there too.
                                      if (self) self->OnClickMining();
                                    },
                                    fleets);
}

namespace {
// The storage page, to put resources in or to carry them out.
template <class Personal>
void OpenStoragePage(bool isSave, const std::string& id, Engine::Vector2Int cell, const Personal& personal) {
  using Zov::Scene::Ui::Content::Guild::GuildBuilding::UiGuildBuildingStorage;
  auto page = UI_::OpenContent(std::type_index(typeid(UiGuildBuildingStorage)),
                               UI_::ContentDataOf(ToLocalize(isSave ? 102939 : 102944)))
                  .As<UiGuildBuildingStorage>();
  if (page && personal) {
    page->SetContent(isSave ? UiGuildBuildingStorage::ActionType::Save : UiGuildBuildingStorage::ActionType::Return, id,
                     cell, *personal);
  }
}
}  // namespace

void GuildBuilding::OnClickStorage() { SendStoragePersonalStatus(true); }
void GuildBuilding::OnClickCarryout() { SendStoragePersonalStatus(false); }

// The flag goes to the server with the call and also picks the handler of the answer. Id and cell
// are copied, because the handlers are given no object to ask.
void GuildBuilding::SendStoragePersonalStatus(bool isSave) {
  auto e = MapEntity();
  if (!e) return;
  const std::string id = Id;
  const auto cell = e->FieldPosition().LocationInSector;
  // The answer opens its page whether or not the building is still in view.
  Zov::Scene::Ui::SendFor(Zov::Scene::Ui::OpeningOfMode(), std::make_shared<W::GetGuildStoragePersonalStatus>(Id, isSave),
                          [isSave, id, cell](W::GetGuildStoragePersonalStatus& answer) {
                            if (isSave) {
                              OnRecvGuildStoragePersonalStatusForSave(answer, id, cell);
                            } else {
                              OnRecvGuildStoragePersonalStatusForReturn(answer, id, cell);
                            }
                          });
}

void GuildBuilding::OnRecvGuildStoragePersonalStatusForSave(W::GetGuildStoragePersonalStatus& answer,
                                                            const std::string& id, Engine::Vector2Int cell) {
  if (!answer.IsSuccess() || !answer.Receive) return;
  OpenStoragePage(true, id, cell, answer.Receive->guild_storage_personal);
}

void GuildBuilding::OnRecvGuildStoragePersonalStatusForReturn(W::GetGuildStoragePersonalStatus& answer,
                                                              const std::string& id, Engine::Vector2Int cell) {
  if (!answer.IsSuccess() || !answer.Receive) return;
  // The stock is summed over all resources: 100 of one and 50 of another make 150 and the page
  // opens. A missing personal record leaves 0 and counts as nothing stored.
  double stock = 0.0;
  if (const auto& personal = answer.Receive->guild_storage_personal) {
    for (const auto& [resource, amount] : personal->stock_data) stock += amount;
  }
  // Nothing stored: nothing to carry out.
  if (stock <= 0.0) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextGuildStorageEmpty));
    return;
  }
  OpenStoragePage(false, id, cell, answer.Receive->guild_storage_personal);
}

void GuildBuilding::OnClickMaintenance() {
  const std::string id = Id;
  Zov::Scene::Ui::SendFor(Zov::Scene::Ui::OpeningOfMode(),
      std::make_shared<W::GetGuildMaintenancePersonalStatus>(Id), [id](W::GetGuildMaintenancePersonalStatus& answer) {
        if (!answer.IsSuccess() || !answer.Receive) return;
        const auto& personal = answer.Receive->guild_maintenance_personal;
        // The clock has fractions of a second; it is cut to whole seconds to be compared with the
        // server's end time.
        const auto now = Zov::Number::TruncToInt64(Vantel::Utility::Timer::SynchronizedSecond());
        using Zov::Scene::Ui::Content::Guild::GuildBuilding::UiGuildBuildingMaintenance;
        using Zov::Scene::Ui::Content::Guild::GuildBuilding::UiPopupGuildMaintenance;
        // A repair still under way opens the small popup with its ships and an action to complete
        // it; otherwise the page for a new repair opens. An end time below 1 means that none was
        // started, and one equal to now counts as finished.
        if (personal && personal->end_time >= 1 && now < personal->end_time) {
          int64_t ships = 0;
          for (const auto& [key, count] : personal->repair_ships) (void)key, ships += count;
          if (auto popup = Zov::UI_::OpenPopUp<UiPopupGuildMaintenance>(true, true)) {
            popup->SetContents(personal->end_time, ships, [id] {
              Zov::Net::Web::Manager::Send(std::make_shared<W::GuildMaintenanceRepairComplete>(id, true));
            });
          }
        } else {
          auto page = UI_::OpenContent(std::type_index(typeid(UiGuildBuildingMaintenance)),
                                       UI_::ContentDataOf(ToLocalize(UiGuildBuildingMaintenance::kTextTitle)))
                          .As<UiGuildBuildingMaintenance>();
          if (page) page->SetContent(id);
        }
      });
}

void GuildBuilding::OnClickMining() {
  auto e = MapEntity();
  const auto* row = e ? e->TableItem() : nullptr;
  if (!row) return;
  auto center = Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::commandcenter);
  const int32_t centerLevel = center ? center->Level() : 0;
  // Turns rows 4001 to 4004 into 1 to 4, which are used directly as EResourceType values. The
  // numbering of table and enum must therefore stay in step.
  const int32_t kind = row->KEY - 4000;
  if (!Zov::Data::Target::Resources::IsOpenResource(static_cast<Zov::Data::EResourceType>(kind), centerLevel)) {
    // This row belongs to none of the four resources, so there is no mine whose level a toast
    // could name.
    if (row->KEY == 4000) return;
    int32_t level = 0;
    const Zov::Table::IModuleCommonTableItem* mine = nullptr;
    switch (row->KEY) {
      // The first row of each mine names the module it needs, and the level in that key is what
      // the toast tells the player to reach.
      case 4001: mine = Zov::Table::Manager::module_mine_1.GetItem("mine_1_00"); break;
      case 4002: mine = Zov::Table::Manager::module_mine_2.GetItem("mine_2_00"); break;
      case 4003: mine = Zov::Table::Manager::module_mine_3.GetItem("mine_3_00"); break;
      case 4004: mine = Zov::Table::Manager::module_mine_4.GetItem("mine_4_00"); break;
      default: break;
    }
    if (mine) {
      Zov::Data::EModuleType type{};
      Zov::Data::EResourceType resource{};
      // Only `level` is used afterwards; `type` and `resource` are there because the function
      // fills all three.
      Zov::Data::Helper::ParseModuleKey(mine->NEED_MODULE1_(), type, level, resource);
    }
    Zov::UI::ShowToastMessage(Zov::Text::Format(ToLocalize(kStructuresTextLevelLimit), level,
                                                Zov::Scene::Ui::Extension::ToResourceText(kind)));
    return;
  }
  // Takes the running value that OnTermUpdate keeps and not the record's amount, so a mine that
  // has run dry since the last record is refused.
  if (_remainResourceAmount > 0) {
    OpenDepartSetting(100257, Engine::Ref<FieldObject>(this));
  } else {
    Zov::UI::ShowToastMessage(ToLocalize(kTextGuildMineExhausted));
  }
}

void GuildBuilding::OnClickInfo() {
  using Zov::Scene::Ui::Content::Guild::GuildBuilding::UiGuildBuildingInfo;
  auto entity = MapEntity();
  const auto* row = entity ? entity->TableItem() : nullptr;
  if (!row) return;
  auto page = UI_::OpenContent(std::type_index(typeid(UiGuildBuildingInfo)), UI_::ContentDataOf(ToLocalize(row->NAME_)))
                  .As<UiGuildBuildingInfo>();
  if (page) page->SetContent(*row);
}

void GuildBuilding::OnClickBuild() { OnClickDispatch(kTextGuildBuildingBuild); }
void GuildBuilding::OnClickDeployment() { OnClickDispatch(102921); }
void GuildBuilding::OnClickAttack() { OnClickDispatch(kStructuresTextAttack); }
void GuildBuilding::OnClickRepair() { OnClickDispatch(103021); }
void GuildBuilding::OnClickAssemble() { OpenCreateAssemble(); }
void GuildBuilding::OnClickJoinAssemble() { RunShortcut({"Zov.Shortcut.Node.Guild.OpenUiGuildBattle", {}, Id, {2}}); }

void GuildBuilding::OnClickScout() {
  auto record = MapEntity();
  const auto* row = record ? record->TableItem() : nullptr;
  OpenScoutAs(record ? record->OwnerId() : std::string(), Name(), row ? row->IMAGE : std::string(), false);
  // The button for this handler is not wrapped in Closing, so the ring is closed here, after the
  // scouting page has opened.
  CloseCommand(true);
}

void GuildBuilding::SetMyGuildFortressButtons(std::vector<ButtonContent>& out) {
  // Needs a record, and `out` must already hold the view and status buttons in that order, as
  // GetCommandButtons has put them there.
  const bool rallied = MapEntity()->GetAssembleCount(MyGuildId()) >= 1;
  switch (BuildingState()) {
    case State::CONSTRUCT: out.emplace_back(ButtonType::build, Closing(On(this, &GuildBuilding::OnClickBuild))); break;
    case State::NORMAL:
      out.emplace_back(ButtonType::defense_support, Closing(On(this, &GuildBuilding::OnClickDeployment)));
      break;
    case State::ATTACKED:
      // Removes the view button, which is the first entry, so an attacked fortress shows status
      // and the fighting buttons. Calling this with an empty list would be undefined.
      out.erase(out.begin());
      // The player's own guild attacks here because the building is held by somebody else: the
      // fleets are sent to win it back.
      out.emplace_back(ButtonType::attack, Closing(On(this, &GuildBuilding::OnClickAttack)));
      if (RalliesAllowed()) out.emplace_back(ButtonType::gather_attack, Closing(On(this, &GuildBuilding::OnClickAssemble)));
      if (rallied) out.emplace_back(ButtonType::join_assemble, Closing(On(this, &GuildBuilding::OnClickJoinAssemble)));
      break;
    case State::NEED_REPAIR:
    case State::REPAIRING: out.emplace_back(ButtonType::repair, Closing(On(this, &GuildBuilding::OnClickRepair))); break;
    default: break;
  }
}

void GuildBuilding::SetMyGuildStorageButtons(std::vector<ButtonContent>& out) {
  // A store can take or give nothing before it is finished, so construction offers the build
  // button alone.
  if (BuildingState() == State::CONSTRUCT) {
    out.emplace_back(ButtonType::build, Closing(On(this, &GuildBuilding::OnClickBuild)));
    return;
  }
  out.emplace_back(ButtonType::resorce_save, Closing(On(this, &GuildBuilding::OnClickStorage)));
  out.emplace_back(ButtonType::resorce_return, Closing(On(this, &GuildBuilding::OnClickCarryout)));
}

void GuildBuilding::SetMyGuildMaintenanceButtons(std::vector<ButtonContent>& out) {
  if (BuildingState() == State::CONSTRUCT) {
    out.emplace_back(ButtonType::build, Closing(On(this, &GuildBuilding::OnClickBuild)));
  } else {
    out.emplace_back(ButtonType::repair_ship, Closing(On(this, &GuildBuilding::OnClickMaintenance)));
  }
}

void GuildBuilding::SetMyGuildResourceButtons(std::vector<ButtonContent>& out) {
  const State state = BuildingState();
  // A mine with no state at all is treated like one under construction.
  if (state == State::CONSTRUCT || state == State::NONE) {
    out.emplace_back(ButtonType::build, Closing(On(this, &GuildBuilding::OnClickBuild)));
  } else if (IsAbleMining() && MyHarvestFleets() >= 1) {
    out.emplace_back(ButtonType::back, Closing(On(this, &GuildBuilding::OnClickReturn)));
  } else {
    out.emplace_back(ButtonType::mining, Closing(On(this, &GuildBuilding::OnClickMining)));
  }
}

void GuildBuilding::SetOtherGuildFortressButtons(std::vector<ButtonContent>& out) {
  auto e = MapEntity();
  // Either the player's guild is attacking the fortress or the player is its occupant. Fleets then
  // come as support, so the same two handlers appear under other buttons and scouting is left out.
  const bool ours = e->IsMyGuildAttack() || (!e->OccupantId().empty() && P::RecordContext::IsMe(e->OccupantId()));
  const bool rallies = MyGuildId() >= 1 && RalliesAllowed();
  if (ours) {
    out.emplace_back(ButtonType::ship_support, Closing(On(this, &GuildBuilding::OnClickAttack)));
    if (rallies) out.emplace_back(ButtonType::gather_ship, Closing(On(this, &GuildBuilding::OnClickAssemble)));
  } else {
    out.emplace_back(ButtonType::attack, Closing(On(this, &GuildBuilding::OnClickAttack)));
    if (rallies) out.emplace_back(ButtonType::gather_attack, Closing(On(this, &GuildBuilding::OnClickAssemble)));
    out.emplace_back(ButtonType::scouting, On(this, &GuildBuilding::OnClickScout));
  }
  if (e->GetAssembleCount(MyGuildId()) >= 1) {
    out.emplace_back(ButtonType::join_assemble, Closing(On(this, &GuildBuilding::OnClickJoinAssemble)));
  }
}

std::vector<ButtonContent> GuildBuilding::GetCommandButtons() {
  auto e = MapEntity();
  if (!e) return {};
  const auto info = Closing(On(this, &GuildBuilding::OnClickInfo));
  // Outside the player's sector a building can be looked at and nothing more.
  if (!InMySector(e)) return {ButtonContent(ButtonType::view, info)};
  const auto* row = e->TableItem();
  const int32_t kind = row ? row->KIND : 0;
  std::vector<ButtonContent> out;
  if (IsMine()) {
    // The view button has to stay the first entry, because the fortress case removes it by its
    // position while under attack.
    out.emplace_back(ButtonType::view, info);
    out.emplace_back(ButtonType::status, Closing(On(this, &GuildBuilding::OnClickStatus)));
    if (kind == static_cast<int32_t>(Kind::Fortress)) {
      SetMyGuildFortressButtons(out);
    } else if (kind == static_cast<int32_t>(Kind::Storage)) {
      SetMyGuildStorageButtons(out);
    } else if (kind == static_cast<int32_t>(Kind::Mainternance)) {
      SetMyGuildMaintenanceButtons(out);
    } else if (kind == static_cast<int32_t>(Kind::Resource)) {
      SetMyGuildResourceButtons(out);
    }
    return out;
  }
  // Of another guild's buildings only a fortress can be fought over; the other kinds offer just
  // their information.
  if (kind != static_cast<int32_t>(Kind::Fortress)) return {ButtonContent(ButtonType::view, info)};
  // A foreign fortress gets the status button in place of the view button.
  out.emplace_back(ButtonType::status, Closing(On(this, &GuildBuilding::OnClickStatus)));
  SetOtherGuildFortressButtons(out);
  return out;
}

void GuildBuilding::ShowDestroyEffect(const std::shared_ptr<P_::MapEntity>&) { StructuresPlayDestruction(*this); }
// The platforms of an occupation planet leave the map the same way: defined
// here, beside the destruction helper no header offers.
void OccupationPlanetBuilding::ShowDestroyEffect(const std::shared_ptr<P_::MapEntity>&) {
  StructuresPlayDestruction(*this);
}

// ---- pirate resource base ----

Engine::Ref<CommandPage> PirateResourceBase::OnOpenCommand() {
  auto e = MapEntity();
  // Without a record no ring opens, since there would be no buttons to put on it.
  if (!e) return {};
  // The base plays its own touch sound: the free or the occupied form.
  const auto* sounds = e->resource_type == "wrecked_ship" ? nullptr : SoundsOf(Zov::Data::EnumExtension::ToResourceType(e->resource_type));
  // A gas base sounds 304010 while free and 304021 once occupied. A wreck, or a resource without a
  // row, gives 0 and stays silent.
  const int32_t key = sounds ? (e->AccountId().empty() ? sounds->empty : sounds->mining) : 0;
  const auto& play = StructureSeams().PlaySoundUI;
  if (key != 0 && Engine::SeamInstalled("Zov::Scene::Field::Object::StructureSeams().PlaySoundUI", play)) play(key);
  return OpenCommandRing();
}

bool PirateResourceBase::OnSetEntity(bool isActivated) {
  const bool made = FixedFieldObject::OnSetEntity(isActivated);
  auto e = MapEntity();
  // The icon goes by the guild and not by the account: a base that no guild holds shows none.
  if (!e || e->GuildId() < 1) {
    CloseStatusIcon();
  } else {
    FieldObjectExtension::SetStatusIcon(*this, e->GuildId(), P::RecordContext::IsMe(e->AccountId()),
                                        Engine::Vector3(10.0f, 0.0f, 10.0f));
  }
  return made;
}

void PirateResourceBase::StopHarvestTimer() {
  // The watch is dropped before the timer stops, so stopping it cannot close the ring.
  _disposable.Dispose();
  _disposable = {};
  if (_harvest_timer) _harvest_timer->Stop();
  _harvest_timer.reset();
}

void PirateResourceBase::OnDeactivate() {
  StopHarvestTimer();
  FixedFieldObject::OnDeactivate();
}

Engine::Ref<ObjectHud> PirateResourceBase::OpenPirateHud(bool onCommand) {
  ShowStatusIcon(true);
  auto hud = TakeHud();
  auto e = MapEntity();
  if (!hud || !e) return hud;
  hud->SetName(Level(), e->Name());
  // The amount line counts down only on the ring's card, because the timer runs only while the
  // ring is open.
  if (onCommand) hud->SetResourcePlanetTimer(_harvest_timer, e->resource_type, CurrentAmount(), MiningPerSecond());
  if (e->GuildId() > 0) hud->SetDesc(OwnerGuildName());
  hud->Complete();
  return hud;
}
Engine::Ref<ObjectHud> PirateResourceBase::OpenHud() { return OpenPirateHud(false); }
Engine::Ref<ObjectHud> PirateResourceBase::OpenHudOnBattle() {
  ShowStatusIcon(false);
  return StructuresResourceBattleCard(KeptHud());
}
Engine::Ref<ObjectHud> PirateResourceBase::OpenHudOnCommand() { return OpenPirateHud(true); }

void PirateResourceBase::OnRefreshCommand(const Engine::Ref<CommandPage>&) {
  auto e = MapEntity();
  if (!InMySector(e)) return;
  // Needs an occupant and a start time. In any other case the countdown of an earlier record is
  // stopped instead.
  if (!e->AccountId().empty() && HarvestStartTime() > 0) {
    StructuresWatchHarvestEnd(Engine::Ref<PirateResourceBase>(this), _harvest_timer, _disposable, HarvestStartTime(),
                              HarvestEndTime());
    return;
  }
  StopHarvestTimer();
}

void PirateResourceBase::OnCloseCommand(bool) { StopHarvestTimer(); }

std::string PirateResourceBase::NameCard() const {
  auto e = MapEntity();
  return e ? e->NameCard() : std::string();
}
int32_t PirateResourceBase::Level() const {
  auto e = MapEntity();
  return e ? e->level : 0;
}
int64_t PirateResourceBase::CurrentAmount() const {
  auto e = MapEntity();
  return e ? int64_t{e->amount} : 0;
}
int64_t PirateResourceBase::TotalAmount() const {
  auto e = MapEntity();
  const auto* row = e ? Zov::Table::Manager::pirate_resource_planet.GetItem(e->TableKey()) : nullptr;
  // Without a row the total is 0, whereas ResourcePlanet falls back on the record's amount. A
  // negative value from the table is raised to 0.
  return row ? std::max<int64_t>(0, row->TotalAmount()) : 0;
}
int32_t PirateResourceBase::GuildId() const {
  auto e = MapEntity();
  return e ? e->GuildId() : 0;
}
bool PirateResourceBase::IsMyGuild() const { return GuildId() >= 1 && P::RecordContext::IsMyGuild(GuildId()); }
int64_t PirateResourceBase::HarvestStartTime() const {
  auto e = MapEntity();
  return e ? e->HarvestStartTime() : 0;
}
int64_t PirateResourceBase::HarvestEndTime() const {
  auto e = MapEntity();
  return e ? e->HarvestEndTime() : 0;
}
float PirateResourceBase::MiningPerSecond() const {
  auto e = MapEntity();
  return e ? e->mining_per_seconds() : 0.0f;
}
std::string PirateResourceBase::OwnerGuildName() const {
  auto e = MapEntity();
  if (!e || e->GuildId() < 1) return std::string();
  // The player's own guild and any other differ by colour. The guild's name is a text chosen by
  // players and is escaped to keep its characters from acting as markup.
  return std::string(IsMyGuild() ? "[42C7FF]" : "[FF0000]") + GuildTagText(e->GuildShortName()) +
         Widgets::EscapeMarkup(e->GuildName());
}
std::string PirateResourceBase::BookmarkName() const {
  return Zov::Text::Format("{0} Lv{1}", StripColorMarkup(Name()), Level());
}

std::vector<ButtonContent> PirateResourceBase::GetCommandButtons() {
  auto e = MapEntity();
  if (!e) return {};
  auto self = Engine::Ref<PirateResourceBase>(this);
  // The occupied form of the base's touch sound rides on its view button.
  const auto* sounds = e->resource_type == "wrecked_ship" ? nullptr : SoundsOf(Zov::Data::EnumExtension::ToResourceType(e->resource_type));
  const int32_t mining = sounds ? sounds->mining : 0;
  // Captures by reference and is used only within this call; the action it creates holds its own
  // Ref.
  const auto view = [&](bool withSound) {
    return ButtonContent(ButtonType::view, withSound ? mining : 0, Closing([self] {
                           if (self) self->OnClickInfo();
                         }));
  };
  if (!InMySector(e)) return {view(true)};
  // A base held by the player's guild can be mined but not attacked, so it gets neither the attack
  // nor the rally button.
  if (e->GuildId() >= 1 && P::RecordContext::IsMyGuild(e->GuildId())) {
    return {view(true), ButtonContent(ButtonType::mining, Closing([self] {
                          if (self) self->OnClickHarvest();
                        }))};
  }
  // The view button of a free base is silent; one held by another guild plays the occupied sound.
  std::vector<ButtonContent> out{view(e->GuildId() >= 1)};
  out.emplace_back(ButtonType::attack, Closing([self] {
                     // The conditions are tested at the click and not while the ring is built,
                     // because a failed one opens a message.
                     if (self && self->PassesAttackChecks()) {
                       OpenDepartSetting(kStructuresTextAttack, self, DepartAction::attack_resouce, 0);
                     }
                   }));
  out.emplace_back(ButtonType::gather_attack, Closing([self] {
                     if (self && self->PassesAttackChecks()) self->OpenCreateAssemble();
                   }));
  out.emplace_back(ButtonType::scouting, Closing([self] {
                     if (self) self->OnClickScout();
                   }));
  return out;
}

void PirateResourceBase::OnClickInfo() {
  auto e = MapEntity();
  if (!e) return;
  // A free base needs no call: the box tells the resource and its amount straight from the record.
  // One that a guild holds asks the server for the fleets there.
  if (e->GuildId() < 1) {
    // What lies there and how much of it: the resource's name, not the base's.
    Zov::UI::OpenMessageBoxOk(Zov::Text::Format(ToLocalize(106654), ResourceName(),
                                                Zov::Scene::Ui::Extension::ToNumberWithComma(CurrentAmount())),
                              nullptr);
    return;
  }
  auto self = Engine::Ref<FixedFieldObjectBase>(this);
  Zov::Scene::Ui::SendFor(Zov::Scene::Ui::OpeningOfMode(), std::make_shared<W::GetPirateResourcePlanetInfo>(e->id),
                               [self](W::GetPirateResourcePlanetInfo& answer) {
                                 // The page shows the base itself beside the fleets, so it opens
                                 // only if the object is still there when the answer arrives.
                                 if (!answer.IsSuccess() || !self) return;
                                 const auto& seam = StructureSeams().OpenPirateBaseInfo;
                                 if (!Engine::SeamInstalled(
                                         "Zov::Scene::Field::Object::StructureSeams().OpenPirateBaseInfo", seam)) {
                                   return;
                                 }
                                 if (!answer.Receive) return;
                                 std::vector<std::shared_ptr<P::FleetInfo>> fleets;
                                 for (const auto& fleet : answer.Receive->fleet_list) {
                                   fleets.push_back(std::make_shared<P::FleetInfo>(fleet));
                                 }
                                 seam(self, answer.Receive->max_member_count, answer.Receive->max_ship_count, fleets);
                               });
}

std::string PirateResourceBase::ResourceName() const {
  auto e = MapEntity();
  if (!e) return std::string();
  // The same list as in ResourcePlanet::ResourceName; a new resource has to be added to both.
  const std::pair<const char*, int32_t> names[] = {{"mineral", 100194}, {"metal", 100195}, {"gas", 100196},
                                                   {"silver", 100197}, {"gold", 100198},  {"credit", 100198}};
  for (const auto& [type, text] : names) {
    if (e->resource_type == type) return ToLocalize(text);
  }
  // The wreck's name has no text of its own yet.
  return e->resource_type == "wrecked_ship" ? std::string("(no text: wrecked_ship)") : std::string();
}

bool PirateResourceBase::PassesLevelLimit() const {
  auto e = MapEntity();
  const auto* row = e ? Zov::Table::Manager::pirate_resource_planet.GetItem(e->TableKey()) : nullptr;
  const int32_t limit = row ? row->LEVEL_LIMIT : 0;
  const auto center = Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::commandcenter);
  // A base without a row has the limit 0, which even a missing command centre meets.
  if ((center ? center->Level() : 0) >= limit) return true;
  Zov::UI::ShowToastMessage(Zov::Text::Format(ToLocalize(kTextLevelLimit), limit, ResourceName()));
  return false;
}

bool PirateResourceBase::PassesAttackChecks() const {
  // The guild is tested first, since without one the question of how many bases it holds has no
  // meaning. Each failure shows its own message, and only the first one is reported.
  if (MyGuildId() < 1) {
    Zov::UI::OpenMessageBoxOk(ToLocalize(kTextNoGuild), nullptr);
    return false;
  }
  // A guild holds one pirate base at a time.
  auto held = Zov::Data::Manager::Guild::GuildPirateResourceBaseCount();
  if (held && held->Count >= 1) {
    Zov::UI::OpenMessageBoxOk(ToLocalize(kTextOneBaseHeld), nullptr);
    return false;
  }
  return PassesLevelLimit();
}

void PirateResourceBase::OnClickHarvest() {
  auto e = MapEntity();
  if (!e) return;
  if (MyGuildId() < 1) {
    Zov::UI::OpenMessageBoxOk(ToLocalize(kTextNoGuild), nullptr);
    return;
  }
  if (!PassesLevelLimit()) return;
  auto slots = Zov::Data::Manager::Common::FleetInfoList();
  // A fleet already assigned to this base blocks a second one.
  if (slots && slots->GetFleet(e->id)) {
    Zov::UI::OpenMessageBoxOk(ToLocalize(kTextAlreadyMining), nullptr);
    return;
  }
  OpenDepartSetting(100257, Engine::Ref<FieldObject>(this));
}

void PirateResourceBase::OnClickScout() {
  auto e = MapEntity();
  if (!e) return;
  // Only members of a guild may scout a base; the page that follows is given the occupant's
  // account and the name card.
  if (MyGuildId() < 1) {
    Zov::UI::OpenMessageBoxOk(ToLocalize(100815), nullptr);
    return;
  }
  const auto* row = Zov::Table::Manager::pirate_resource_planet.GetItem(e->TableKey());
  OpenScoutAs(e->AccountId(), NameCard(), row ? row->ICON : std::string(), false);
}

// ---- popup targets ----


Engine::Ref<CommandPage> PopupTarget::OnOpenCommand() {
  // Returns no page on purpose: these objects answer a touch with a popup in place of the ring.
  // The popup is kept in _popup so that OnCloseCommand can close it.
  if (!EntityData()) return {};
  _popup = OpenPopup();
  return {};
}

void PopupTarget::OnCloseCommand(bool) { ClosePopup(); }

bool PopupTarget::CheckActionPoint() const {
  // Not a silent test: when the points fall short, HasActionPoints also opens the page for
  // refilling them.
  return HasActionPoints(Zov::Table::Manager::battle_limit.GetAP(BattleLimitTableKey()));
}

void PopupTarget::SetRallyButtons(HostileTargetInfo& info, const P::MapEntity& record) {
  const auto rally = StructuresRallyOn(record);
  Engine::Ref<PopupTarget> self(this);
  info.explanation = ToLocalize(kTextRallyExplanation);
  if (rally.created) {
    // The player's own rally is under way: the button only says so.
    info.blueText = ToLocalize(kTextRallyCreated);
  } else {
    info.blueText = ToLocalize(kTextRallyCreate);
    // No blue action is set in the branch above, so the button that reports the player's own rally
    // has nothing to run. If the object is gone by the time of the click, the action returns true
    // and does nothing else.
    info.blueAction = [self] { return self ? self->OnClickCreateAssemble() : true; };
  }
  // The red text stays empty when there is no further rally to join, while the red action is set
  // either way.
  if (rally.canJoin) info.redText = ToLocalize(kTextRallyJoin);
  info.redAction = [self] { return self ? self->OnClickJoinAssemble() : true; };
}

bool PopupTarget::OnClickCreateAssemble() {
  // The points are tested before anything closes. If they are short, the popup stays open behind
  // the refill page and the player can go on from there.
  if (!CheckActionPoint()) return false;
  CloseCommand(true);
  OpenCreateAssemble();
  return true;
}

bool PopupTarget::OnClickJoinAssemble() {
  if (!CheckActionPoint()) return false;
  RunShortcut({"Zov.Shortcut.Node.Guild.OpenUiGuildBattle", {}, Id, {2}});
  return true;
}

void PopupTarget::OnDeactivate() {
  // The name was kept for records without a table row; it must not pass to the next object this
  // pooled instance shows.
  _keptName.clear();
  FixedFieldObjectBase::OnDeactivate();
}

void PopupTarget::ClosePopup() {
  // _popup is cleared before Close is called. If closing leads back here, the second call finds no
  // popup and ends at once.
  auto popup = _popup;
  _popup = {};
  if (popup && popup->IsOpened()) popup->Close();
}

bool PopupTarget::HasActionPoints(int64_t needAP) {
  // Exactly enough is enough: 10 points pass for a need of 10. If they do not suffice, the page
  // for using items opens, already set to action points.
  if (Zov::Data::Manager::Commander::CurrentActionPoint() >= needAP) return true;
  using Zov::Scene::Ui::Content::Commander::UiCommanderUseExperienceOrActionPointItem;
  auto page = UI_::OpenContent<UiCommanderUseExperienceOrActionPointItem>(ToLocalize(kStructuresTextActionPoint));
  if (page) page->SetUseItemType(UiCommanderUseExperienceOrActionPointItem::Type::ActionPoint);
  return false;
}

// ---- enemy speech ----

const Zov::Table::enemy_group_dialogueTableItem* EnemySpeech::DialogueRow() const {
  const auto* row = SpeakerRow();
  // Null without a speaker, for a DIALOGUE below 1 and for a number without a row. The five
  // getters below turn each of these into an empty string.
  if (!row || row->DIALOGUE < 1) return nullptr;
  return Zov::Table::Manager::enemy_group_dialogue.GetItem(row->DIALOGUE);
}

bool EnemySpeech::IsSpeechable() const {
  const auto* row = SpeakerRow();
  return row && row->DIALOGUE > 0;
}
std::string EnemySpeech::BattleStartDialog() const {
  const auto* d = DialogueRow();
  return d ? d->BattleStart() : std::string();
}
std::string EnemySpeech::SkillUseDialog() const {
  const auto* d = DialogueRow();
  return d ? d->Skill() : std::string();
}
std::string EnemySpeech::BattleIngDialog() const {
  const auto* d = DialogueRow();
  return d ? d->Battle() : std::string();
}
std::string EnemySpeech::BattleEndWinDialog() const {
  const auto* d = DialogueRow();
  return d ? d->BattleEndWin() : std::string();
}
std::string EnemySpeech::BattleEndLoseDialog() const {
  const auto* d = DialogueRow();
  return d ? d->BattleEndLose() : std::string();
}

void EnemySpeech::ShowSpeechBubble(const std::string& dialog, const Engine::Ref<Engine::Transform>& followTarget) {
  auto root = UI_::FieldObjectHudRoot();
  if (!root) return;
  auto bubble = root->OpenNewUiFrame<Zov::Scene::Ui::Content::Field::Hud::UiFieldObjectSpeechBubble>(false);
  // The frame is not kept in any member; it follows `followTarget`, which may be an effect that
  // outlives the speaker.
  if (bubble) bubble->SetContens(dialog, -1.0f)->SetTarget(followTarget);
}

// ---- enemy camps ----

HostileCamp::~HostileCamp() { ReleaseEffect(); }

std::optional<std::vector<int32_t>> HostileCamp::DropItemList() const { return StructuresRewardItems(GroupRow()); }

bool HostileCamp::OnSetEntity(bool isActivated) {
  const bool made = PopupTarget::OnSetEntity(isActivated);
  // Without a record neither name, level nor effect is touched.
  if (!EntityData()) return made;
  // A later record without row keeps the last name and level.
  if (const auto* row = GroupRow()) {
    KeepName(row->NAME());
    Level(row->LEVEL);
  }
  SetEffect();
  return made;
}

void HostileCamp::OnDeactivate() {
  // The effect goes back to its pool first, while its pivot on the model is still there.
  ReleaseEffect();
  PopupTarget::OnDeactivate();
}

void HostileCamp::ReleaseEffect() {
  if (_pooledEffect) _pooledEffect->RestoreToPool();
  _pooledEffect.reset();
  _hpEffectName.clear();
}

void HostileCamp::SetEffect() {
  auto info = GetEffectInfo();
  auto e = EntityData();
  const auto hp = e ? HpOf(*e) : std::nullopt;
  if (!info || info->HPEffectList.empty() || !hp) {
    // Without effect information, without listed effects or without known hit points there is no
    // band to choose from, so the effect now playing is taken down.
    ReleaseEffect();
    return;
  }
  // Read through value_or, not ->: g++ 12 at -O2 warns falsely
  // (-Wmaybe-uninitialized) on the optional's pair read after the check.
  const auto [maxHp, currentHp] = hp.value_or(std::pair<int64_t, int64_t>{});
  // The share of hit points left: 500 of 2000 give 0.25, for which the model's list names the
  // effect. A maximum of 0 gives the rate 0 and avoids a division by zero.
  const float rate = maxHp > 0 ? static_cast<float>(static_cast<double>(currentHp) / static_cast<double>(maxHp)) : 0.0f;
  const std::string name = info->GetHPEffectName(rate);
  // The band's effect keeps playing while the rate stays in it.
  if (name.empty() || name == _hpEffectName) return;
  // The model can name a pivot of its own for damage effects; without one they play at the general
  // effect pivot.
  auto parent = info->HpPivot ? info->HpPivot : FxPivot();
  if (_pooledEffect) _pooledEffect->RestoreToPool();
  _pooledEffect.reset();
  auto display = Zov::Scene::Display::DisplayManager::Instance();
  if (display && parent) _pooledEffect = display->PlayEffect(name, parent, 0.0f);
  // Remembered so that the next record in the same band leaves the effect playing.
  _hpEffectName = name;
}

void HostileCamp::ShowDestroyEffect(const std::shared_ptr<P_::MapEntity>& record) {
  // A record of another type yields no hit points, and the camp then leaves without any effect.
  if (!record || !HpOf(*record)) return;
  Engine::Ref<Engine::Transform> played;
  // IsDestroyedBy separates a camp that was beaten from one whose time ran out. The first
  // explodes, the second uses the fading effect of its model.
  if (IsDestroyedBy(*record)) {
    played = StructuresPlayDestruction(*this);
  } else if (auto info = GetEffectInfo()) {
    // A camp that vanishes with hit points left fades out, if its model says how.
    played = StructuresPlayEndEffect(*this, info->Disappearance, info->DisappearanceDuration,
                                     info->IgnoreDisappearancePivotRotation);
  }
  // Only an effect that really played is handed on, as FreeCamp hangs its speech bubble on it.
  if (played) OnEndEffect(played);
}

Engine::Ref<ObjectHud> HostileCamp::OpenHud() {
  auto hud = TakeHud();
  auto e = EntityData();
  const auto hp = e ? HpOf(*e) : std::nullopt;
  if (!hud) return hud;
  hud->SetName(HudLevel(), NameCard());
  // The pair holds the maximum first and the current value second; all users of HpOf keep to this
  // order.
  if (hp) hud->SetHp(hp->first, hp->second);
  hud->Complete();
  return hud;
}

Engine::Ref<ObjectHud> HostileCamp::OpenHudOnBattle() {
  auto hud = CurrentHud();
  if (hud) {
    // The open card stays in use for the fight with its hit points set to 0 of 0; the level is
    // written again below without the name.
    hud->SetHp(0, 0);
  } else {
    hud = TakeHud();
  }
  if (!hud) return hud;
  // The level badge without a name.
  hud->SetName(HudLevel(), std::string());
  hud->Complete();
  return hud;
}

HostileTargetInfo HostileCamp::BaseInfo() const {
  // The part shared by the popups of free and event camps. What the record or the row cannot
  // supply keeps its default, and the caller adds the texts, the actions and the timer.
  HostileTargetInfo info;
  auto e = EntityData();
  if (e) info.position = e->FieldPosition();
  if (const auto* row = GroupRow()) {
    info.level = row->LEVEL;
    info.nameKey = row->NAME_;
    info.descriptionKey = row->DESC_;
    info.voiceKey = row->VOICE;
    info.portrait = row->IMAGE;
    info.attackPoint = row->BattlePoint();
  }
  if (const auto hp = e ? HpOf(*e) : std::nullopt) {
    info.fullHp = hp->first;
    info.hp = hp->second;
  }
  info.dropItems = DropItemList();
  // Read under BattleLimitTableKey, the same key that the click tests later, so the cost shown and
  // the cost demanded agree.
  info.needAP = Zov::Table::Manager::battle_limit.GetAP(BattleLimitTableKey());
  info.skills = StructuresHeroSkills(GroupRow());
  return info;
}

const Zov::Table::enemy_groupTableItem* FreeCamp::GroupRow() const {
  auto e = std::dynamic_pointer_cast<P::free_camp_MapEntity>(EntityData());
  return e ? e->TableItem() : nullptr;
}

std::optional<std::pair<int64_t, int64_t>> FreeCamp::HpOf(const P_::MapEntity& record) const {
  // Reads the record passed in and not the object's own, because ShowDestroyEffect asks about the
  // record with which the camp leaves.
  const auto* camp = dynamic_cast<const P::free_camp_MapEntity*>(&record);
  if (!camp) return std::nullopt;
  return std::make_pair(int64_t{camp->max_hp}, int64_t{camp->current_hp});
}

int32_t FreeCamp::PermissionSkillGroup(int32_t campLevel) {
  // Maps a camp's level to the skill group that unlocks it, so a level 3 camp leads to group 148.
  // Levels outside 1 to 4 give 0.
  switch (campLevel) {
    case 1: return 140;
    case 2: return 145;
    case 3: return 148;
    case 4: return 153;
    default: return 0;
  }
}

Engine::Ref<Zov::Scene::Ui::PopupContent> FreeCamp::OpenPopup() {
  auto info = BaseInfo();
  info.explanation = ToLocalize(kTextExplanation);
  info.blueText = ToLocalize(kStructuresTextAttack);
  Engine::Ref<FreeCamp> self(this);
  // Returns true if the camp is gone by the time of the click; otherwise the result of
  // OnClickAttack is passed through.
  info.blueAction = [self] { return self ? self->OnClickAttack() : true; };
  return StructuresOpenHostileInfo(info);
}

bool FreeCamp::OnClickAttack() {
  const int32_t level = Level();
  // Compares the level the player may attack with the camp's. A permission of 2 against a camp of
  // level 3 opens the question, and Yes leads to the laboratory at group 148.
  if (Zov::Data::Helper::GetFreeCampAttackPermissionLevel() < level) {
    Engine::Ref<FreeCamp> self(this);
    Zov::UI::OpenMessageBoxYesNo(
        ToLocalize(kTextPermissionTitle), Zov::Text::Format(ToLocalize(kTextPermission), level),
        [self, level](Zov::Scene::Ui::Result result) {
          if (result != Zov::Scene::Ui::Result::Yes) return;
          // The popup closes before the shortcut runs, so it does not stay over the laboratory
          // page.
          if (self) self->ClosePopup();
          const auto& run = Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo;
          if (Engine::SeamInstalled("Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo", run)) {
            run(Zov::Data::Helper::kLaboratorySelectSkillNode, std::to_string(PermissionSkillGroup(level)));
          }
        },
        ToLocalize(kTextPermissionYes), ToLocalize(kTextPermissionNo), true, true, 0, 0);
    // False tells the caller that no attack was started and the question is still open.
    return false;
  }
  // True is returned even if the points did not suffice; in that case the refill page has opened
  // instead of the attack.
  if (HasActionPoints(Zov::Table::Manager::battle_limit.GetAP(BattleLimitTableKey()))) OpenAttack(kStructuresTextAttack);
  return true;
}

// A destroyed camp's last word rides on its explosion.
void FreeCamp::OnEndEffect(const Engine::Ref<Engine::Transform>& effect) {
  if (DialogueRow()) ShowSpeechBubble(BattleEndLoseDialog(), effect);
}

EventCamp::~EventCamp() { StopRemainTimer(); }

const Zov::Table::enemy_groupTableItem* EventCamp::GroupRow() const {
  auto e = std::dynamic_pointer_cast<P::event_camp_MapEntity>(EntityData());
  return e ? e->TableItem() : nullptr;
}

std::string EventCamp::Name() const {
  const auto* row = GroupRow();
  return row ? row->NAME() : std::string();
}

std::string EventCamp::BattleLimitTableKey() const {
  auto e = std::dynamic_pointer_cast<P::event_camp_MapEntity>(EntityData());
  // An event camp without a sub type uses the general key of camps; with one, the sub type in
  // capitals is the key.
  if (!e || e->sub_type.empty()) return HostileCamp::BattleLimitTableKey();
  return StructuresUpper(e->sub_type);
}

std::optional<std::pair<int64_t, int64_t>> EventCamp::HpOf(const P_::MapEntity& record) const {
  const auto* camp = dynamic_cast<const P::event_camp_MapEntity*>(&record);
  if (!camp) return std::nullopt;
  // The event camp's record already holds 64-bit values, so no conversion is needed as it is for
  // the free camp.
  return std::make_pair(camp->max_hp, camp->current_hp);
}

int32_t EventCamp::HudLevel() const {
  auto e = std::dynamic_pointer_cast<P::event_camp_MapEntity>(EntityData());
  // The card takes the level from the record, which may differ from the level of the table row
  // kept in Level().
  return e ? e->level : Level();
}

bool EventCamp::IsDestroyedBy(const P_::MapEntity& record) const {
  const auto* camp = dynamic_cast<const P::event_camp_MapEntity*>(&record);
  // Destroyed means that less than one hit point is left; a camp leaving with more has merely run
  // out of time.
  return camp && camp->current_hp < 1;
}

bool EventCamp::OnSetEntity(bool isActivated) {
  const bool made = HostileCamp::OnSetEntity(isActivated);
  if (!EntityData()) return made;
  // The list is filled anew with each record, since the model and its ships may have changed.
  // OnStartBattle and OnEndBattle run over it to start and stop the ships' fire.
  _ships.clear();
  Vantel::Framework::Extension::SceneObjectExtension::GetAllComponentsInHierarchy<Fleet::FieldShip>(transform(),
                                                                                                   _ships);
  _dropItems.clear();
  const auto* row = GroupRow();
  if (BattleLimitTableKey() == kInvasionFleet) {
    // For an invasion fleet the guild's present is the only entry; other event camps list the
    // rewards of their row. OpenPopup sets a title over the drops in the same case.
    if (row) _dropItems.push_back(row->GUILD_PRESENT);
  } else if (auto rewards = StructuresRewardItems(row)) {
    _dropItems = std::move(*rewards);
  }
  RefreshAssembleIcon();
  return made;
}

void EventCamp::OnDeactivate() {
  StopRemainTimer();
  HostileCamp::OnDeactivate();
}

void EventCamp::StopRemainTimer() { StructuresStopTimer(_remainTimer, _remainEnd); }

void EventCamp::OnCloseCommand(bool isOnCloseRestoreHud) {
  HostileCamp::OnCloseCommand(isOnCloseRestoreHud);
  // The countdown lives as long as the popup: OpenPopup starts it and closing ends it. This is
  // also reached when the countdown itself closes the command.
  StopRemainTimer();
}

void EventCamp::OnStartBattle() {
  SetInBattleState(true);
  for (auto& ship : _ships) {
    // A ship may have been destroyed since the list was filled, so each reference is tested.
    if (ship) ship->PlayFireEffect();
  }
}

void EventCamp::OnEndBattle() {
  SetInBattleState(false);
  for (auto& ship : _ships) {
    if (ship) ship->StopFireEffect();
  }
}

Engine::Ref<Zov::Scene::Ui::PopupContent> EventCamp::OpenPopup() {
  auto e = std::dynamic_pointer_cast<P::event_camp_MapEntity>(EntityData());
  if (!e) return {};
  // Comes before the popup's content is put together, because info.remainTimer takes the timer
  // made here. Without a life limit that timer is null.
  StructuresLifeTimer(this, _remainTimer, _remainEnd, e->life_limit_time);
  const std::string key = BattleLimitTableKey();
  const auto* limit = Zov::Table::Manager::battle_limit.GetItem(key);
  auto info = BaseInfo();
  // Attack type 3 marks an opponent fought by rallies: the popup then offers creating and joining
  // one. Any other type, or a missing row, gets the plain attack button.
  if (limit && limit->ATTACK_TYPE == 3) {
    SetRallyButtons(info, *e);
  } else {
    Engine::Ref<EventCamp> self(this);
    info.blueText = ToLocalize(kStructuresTextAttack);
    info.blueAction = [self] { return self ? self->OnClickAttack() : true; };
  }
  info.dropTitle = key == kInvasionFleet ? ToLocalize(kTextGuildPresent) : std::string();
  info.remainTimer = _remainTimer;
  return StructuresOpenHostileInfo(info);
}

bool EventCamp::OnClickAttack() {
  if (CheckActionPoint()) OpenAttack(kStructuresTextAttack);
  return true;
}

// ---- monster ----

Monster::~Monster() { StopRemainTimer(); }

const Zov::Table::enemy_groupTableItem* Monster::SpeakerRow() const {
  auto e = std::dynamic_pointer_cast<P::monster_MapEntity>(EntityData());
  return e ? e->TableItem() : nullptr;
}

std::string Monster::NameCard() const {
  auto center = Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::commandcenter);
  const int32_t level = center ? center->Level() : 0;
  // From the configured level on, the names of monsters disappear. With a value of 10, a command
  // centre of level 9 still shows them and level 10 does not; a missing centre counts as 0.
  if (level >= Zov::Table::Manager::game_config.GetInt("MOB_NAME_HIDE_LEVEL")) return std::string();
  return "[FE6161]" + Name();
}

std::string Monster::BattleLimitTableKey() const {
  auto e = std::dynamic_pointer_cast<P::monster_MapEntity>(EntityData());
  // The sub type in capitals is the key, so "lawlessness_ship" becomes "LAWLESSNESS_SHIP"; a
  // monster without one uses "MONSTER".
  return e && !e->sub_type.empty() ? StructuresUpper(e->sub_type) : std::string("MONSTER");
}

int32_t Monster::AudioKeyTouch() const {
  auto e = std::dynamic_pointer_cast<P::monster_MapEntity>(EntityData());
  if (!e) return 0;
  return e->sub_type == "lawlessness_ship" ? 301059 : 304004;
}

std::optional<std::vector<int32_t>> Monster::DropItemList() const { return StructuresRewardItems(SpeakerRow()); }

bool Monster::OnSetEntity(bool isActivated) {
  const bool made = PopupTarget::OnSetEntity(isActivated);
  if (!EntityData()) return made;
  RefreshAssembleIcon();
  // Without a row the level and name of the last record stay.
  if (const auto* row = SpeakerRow()) {
    Level(row->LEVEL);
    KeepName(row->NAME());
  }
  return made;
}

void Monster::OnRefreshRenderingObject(const Engine::Ref<Engine::SceneObject>& object) {
  PopupTarget::OnRefreshRenderingObject(object);
  if (!object) return;
  // Looked up again for each new model, so the clips held below belong to the model now shown. A
  // model without an animation is left alone.
  _idleAnim = object->GetComponent<Engine::Animation>();
  if (!_idleAnim) return;
  // Every clip is held where the default clip ends: the model rests in the
  // default clip's last pose.
  const float length = _idleAnim->DefaultClipLength();
  for (auto& state : _idleAnim->states()) state.time = length;
}

void Monster::OnDeactivate() {
  // The countdown's end would close the command of whatever this pooled object shows next.
  StopRemainTimer();
  PopupTarget::OnDeactivate();
}

void Monster::StopRemainTimer() { StructuresStopTimer(_remainTimer, _remainEnd); }


Engine::Ref<ObjectHud> Monster::OpenHud() {
  ShowStatusIcon(true);
  auto hud = TakeHud();
  if (hud) hud->SetName(Level(), NameCard(), IsElitePirate())->Complete();
  return hud;
}

Engine::Ref<ObjectHud> Monster::OpenHudOnBattle() {
  auto hud = KeptHud();
  // The kept card loses its name for the fight, but still shows the level and the elite mark.
  if (hud) hud->SetName(Level(), std::string(), IsElitePirate())->Complete();
  return hud;
}

Engine::Ref<Zov::Scene::Ui::PopupContent> Monster::OpenPopup() {
  auto e = std::dynamic_pointer_cast<P::monster_MapEntity>(EntityData());
  if (!e) return {};
  // Runs first so that the timer exists when it is handed to the popup's information below.
  StructuresLifeTimer(this, _remainTimer, _remainEnd, e->life_limit_time);
  const auto* row = SpeakerRow();
  const std::string key = BattleLimitTableKey();
  const auto* limit = Zov::Table::Manager::battle_limit.GetItem(key);
  auto lastKill = Zov::Data::Manager::Field::LastKillInfo();
  // The server's level plus one, held to the int's range.
  const int32_t targetLevelMax =
      Zov::Number::ClampTo<int32_t>(Zov::Number::Add(lastKill ? lastKill->EnemyLevel : 0, 1));
  HostileTargetInfo info;
  info.position = e->FieldPosition();
  if (row) {
    info.level = row->LEVEL;
    info.nameKey = row->NAME_;
    info.descriptionKey = row->DESC_;
    info.voiceKey = row->VOICE;
    info.portrait = row->IMAGE;
    info.attackPoint = row->BattlePoint();
  }
  info.dropItems = DropItemList();
  info.needAP = Zov::Table::Manager::battle_limit.GetAP(key);
  info.remainTimer = _remainTimer;
  info.skills = StructuresHeroSkills(row);
  // A monster fought by rallies leaves the function here. The comparison with the player's last
  // kill does not apply to it.
  if (limit && limit->ATTACK_TYPE == 3) {
    SetRallyButtons(info, *e);
    info.elitePirate = true;
    return StructuresOpenHostileInfo(info);
  }
  Engine::Ref<Monster> self(this);
  // The player may attack up to one level above the last kill. After a level 5 kill the maximum is
  // 6, so a level 6 monster can be attacked and a level 7 one is too strong; without a kill on
  // record the maximum is 1.
  const bool tooStrong = targetLevelMax < Level();
  info.explanation = tooStrong ? Zov::Text::Format(ToLocalize(kTextTooStrong), targetLevelMax) : ToLocalize(kTextExplanation);
  // The button searches for a weaker monster in this case, which needs no action points here, so
  // none are shown.
  if (tooStrong) info.needAP = 0;
  info.blueText = ToLocalize(tooStrong ? kTextSearch : kStructuresTextAttack);
  const std::string typeName = TypeName();
  info.blueAction = [self, targetLevelMax, typeName] {
    if (!self) return true;
    // Compared again at the click, because the object may show another monster by now. The maximum
    // itself is the one from when the popup opened.
    if (targetLevelMax < self->Level()) {
      // A search for a monster the player may attack.
      RunShortcut({"Zov.Shortcut.Node.SearchFieldObject", {}, typeName, {targetLevelMax}, "none"});
    } else if (HasActionPoints(Zov::Table::Manager::battle_limit.GetAP(self->BattleLimitTableKey()))) {
      // The popup closes only once the points are known to suffice; otherwise it stays behind the
      // refill page.
      self->CloseCommand(true);
      self->OpenAttack(kStructuresTextAttack);
    }
    return true;
  };
  return StructuresOpenHostileInfo(info);
}

void Monster::ShowDestroyEffect(const std::shared_ptr<P_::MapEntity>&) {
  // A monster explodes whatever its last record says, unlike a camp, which fades out if it still
  // had hit points.
  auto played = StructuresPlayDestruction(*this);
  if (played && DialogueRow()) ShowSpeechBubble(BattleEndLoseDialog(), played);
}

// ---- visit object ----

VisitObject::~VisitObject() = default;

void VisitObject::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupTarget::VisitReferences(v);
  v(_beaconIcon);
}

std::string VisitObject::Name() const {
  auto e = std::dynamic_pointer_cast<P::visit_object_MapEntity>(EntityData());
  const auto* row = e ? e->TableItem() : nullptr;
  return row ? row->NAME() : std::string();
}

std::string VisitObject::BattleLimitTableKey() const {
  auto e = std::dynamic_pointer_cast<P::visit_object_MapEntity>(EntityData());
  // Without a sub type the key of the base class applies; "beacon" becomes "BEACON".
  if (!e || e->sub_type.empty()) return PopupTarget::BattleLimitTableKey();
  return StructuresUpper(e->sub_type);
}

int32_t VisitObject::AudioKeyTouch() const {
  auto e = std::dynamic_pointer_cast<P::visit_object_MapEntity>(EntityData());
  if (!e) return 0;
  if (e->sub_type == "beacon") return 301057;
  if (e->sub_type == "unidentified_signal") return 301056;
  return 0;
}

bool VisitObject::OnSetEntity(bool isActivated) {
  const bool made = PopupTarget::OnSetEntity(isActivated);
  auto e = std::dynamic_pointer_cast<P::visit_object_MapEntity>(EntityData());
  if (!e) return made;
  // The marker is opened once, for beacons alone, and kept until the object is deactivated; later
  // records find it in place.
  if (e->sub_type == "beacon" && !_beaconIcon) {
    if (auto root = UI_::FieldObjectHudRoot()) {
      _beaconIcon = root->OpenNewUiFrame<Zov::Scene::Ui::Content::Field::Hud::UiFieldObjectBeaconIcon>(false);
      // The marker's own pivot on the model (the object itself without one).
      if (_beaconIcon) _beaconIcon->SetTarget(GetPivot("pivot_hud"), Engine::Vector3());
    }
  }
  if (const auto* row = e->TableItem()) Level(row->LEVEL);
  return made;
}

void VisitObject::OnDeactivate() {
  PopupTarget::OnDeactivate();
  Zov::Scene::Ui::Content::Field::CloseFieldFrame(_beaconIcon);
  _beaconIcon = {};
}

void VisitObject::ShowDestroyEffect(const std::shared_ptr<P_::MapEntity>&) { StructuresPlayDestruction(*this); }

int32_t VisitObject::VisitsLeft() const {
  const std::string key = BattleLimitTableKey();
  const auto* limit = Zov::Table::Manager::battle_limit.GetItem(key);
  auto counts = Zov::Data::Manager::Common::VisitCount();
  // A limit of 5 with 3 visits made leaves 2. Without a row the limit counts as 0, so the result
  // can be 0 or negative; OnClickVisit therefore looks at LIMIT before it trusts this number.
  return (limit ? limit->LIMIT : 0) - (counts ? counts->VisitCount(key) : 0);
}

Engine::Ref<Zov::Scene::Ui::PopupContent> VisitObject::OpenPopup() {
  auto e = std::dynamic_pointer_cast<P::visit_object_MapEntity>(EntityData());
  if (!e) return {};
  auto counts = Zov::Data::Manager::Common::VisitCount();
  // If the counts are missing or out of date they are requested, but the popup does not wait. It
  // opens at once with the known number, and OnRecvVisitCount corrects it when the answer is in.
  if (!counts || counts->NeedRefresh()) {
    Engine::Ref<VisitObject> self(this);
    Zov::Scene::Ui::SendFor(self, std::make_shared<W::GetBattleCount>(), [self](W::GetBattleCount&) {
      if (self) self->OnRecvVisitCount();
    });
  }
  const std::string key = BattleLimitTableKey();
  const auto* limit = Zov::Table::Manager::battle_limit.GetItem(key);
  const auto* row = e->TableItem();
  VisitTargetInfo info;
  info.objectType = static_cast<int32_t>(P::MapEntity::Type::visit_object);
  info.icon = row ? row->ICON : std::string();
  info.nameKey = row ? row->NAME_ : 0;
  info.position = e->FieldPosition();
  // Points and total come from the same limit row and read 0 when it is missing.
  info.needPoint = limit ? limit->AP : 0;
  info.leftCount = VisitsLeft();
  info.totalCount = limit ? limit->LIMIT : 0;
  info.battleLimitKey = key;
  info.onClickVisit = On(this, &VisitObject::OnClickVisit);
  const auto& seam = StructureSeams().OpenVisitInfo;
  if (!Engine::SeamInstalled("Zov::Scene::Field::Object::StructureSeams().OpenVisitInfo", seam)) return {};
  return seam(info);
}

void VisitObject::OnClickVisit() {
  auto e = std::dynamic_pointer_cast<P::visit_object_MapEntity>(EntityData());
  if (!e) return;
  const auto* limit = Zov::Table::Manager::battle_limit.GetItem(BattleLimitTableKey());
  // A limit of 0 or a missing row means that visits are not limited, hence the test of LIMIT
  // before the remaining count.
  if (limit && limit->LIMIT > 0 && VisitsLeft() <= 0) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextDailyLimit));
    return;
  }
  // The tests go from the daily limit to the action points to a free fleet slot, and the first
  // failure ends the click. Nothing is sent before all three have passed.
  if (!HasActionPoints(limit ? limit->AP : 0)) return;
  if (!Zov::Data::Helper::CheckFieldSlot()) return;
  const auto cell = e->FieldPosition().LocationInSector;
  // The fleet leaves without a dispatch page: the call holds just the cell and the object's id.
  Zov::Net::Web::Manager::Send(std::make_shared<W::DepartVisit>(W::FieldPoint{cell.x, cell.y}, Id));
}

void VisitObject::OnRecvVisitCount() {
  auto popup = Popup();
  // The player may have closed the popup while the call was under way, and then there is nothing
  // left to correct.
  if (!popup || !popup->IsOpened()) return;
  const auto& seam = StructureSeams().SetVisitCount;
  if (Engine::SeamInstalled("Zov::Scene::Field::Object::StructureSeams().SetVisitCount", seam)) seam(popup, VisitsLeft());
}

}  // namespace Zov::Scene::Field::Object
