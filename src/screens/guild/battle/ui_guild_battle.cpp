// The guild battle page and its listed battles.
#include "screens/guild/battle/ui_guild_battle.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <typeinfo>

#include "core/ui/ui_frame_extension.h"
#include "core/ui/page_opening.h"
#include "core/ui/ui_opening.h"
#include "core/ui/ui_page.h"
#include "core/number/number.h"
#include "core/time/timer.h"
#include "core/util/text/string_format.h"
#include "data/records/record_context.h"
#include "data/records/fleet_records.h"
#include "data/records/guild_war_records.h"
#include "data/records/map_entity_records.h"
#include "data/state/base/common_targets.h"
#include "data/state/base/fleet_targets.h"
#include "data/state/base/radar_data.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/store/local/local_seams.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/guild_tables.h"
#include "data/tables/ship_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/battle/battle_calls.h"
#include "net/protocol/guild/guild_territory_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "screens/base/modules/controlcenter/ui_assemble_status.h"
#include "screens/base/modules/embassy/ui_defence_support.h"
#include "screens/field/dispatch/ui_depart_setting.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/battle/ui_guild_battle_history.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "ui/widgets/icons/ui_icon_reddot.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Guild::GuildBattle {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
namespace P = Zov::Data::Source::Packet;
using Zov::Data::Target::BattleInfo;
using BattlePage = UiGuildBattle;
using Status = UiGuildBattle::BattleStatus;
using Sort = UiGuildBattle::SortType;

// Registers the fields shared by the attack and defence rows of single battles. The parent named
// is the scroll view item itself, not the C++ classes in between, so the inherited name and time
// labels have to be listed here too.
template <class Item>
void RegisterSingleBattleItem() {
  Engine::TemplateTypes::Register<Item>(Item::FullName)
      .template Inherits<DevKit_::ScrollView_::IScrollViewItem>()
      .Field("labelName", &Item::labelName)
      .Field("labelTime", &Item::labelTime)
      .Field("buttonFriendlyZone", &Item::buttonFriendlyZone)
      .Field("buttonHostileZone", &Item::buttonHostileZone)
      .Field("commanderFriendly", &Item::commanderFriendly)
      .Field("commanderHostile", &Item::commanderHostile)
      .Field("spriteFriendlyType", &Item::spriteFriendlyType)
      .Field("spriteHostileType", &Item::spriteHostileType)
      .Field("labelFriendlyGuildName", &Item::labelFriendlyGuildName)
      .Field("labelFriendlyServerName", &Item::labelFriendlyServerName)
      .Field("labelFriendlyCoordinates", &Item::labelFriendlyCoordinates)
      .Field("labelHostileGuildName", &Item::labelHostileGuildName)
      .Field("labelHostileServerName", &Item::labelHostileServerName)
      .Field("labelHostileCoordinates", &Item::labelHostileCoordinates);
}

// The same for the rally and occupation rows. It returns the registration so that a caller can
// chain fields that only its own row has.
template <class Item>
auto RegisterRallyBattleItem() {
  return Engine::TemplateTypes::Register<Item>(Item::FullName)
      .template Inherits<DevKit_::ScrollView_::IScrollViewItem>()
      .Field("labelName", &Item::labelName)
      .Field("labelTime", &Item::labelTime)
      .Field("spriteFriendlyType", &Item::spriteFriendlyType)
      .Field("spriteHostileType", &Item::spriteHostileType)
      .Field("buttonFriendlyZone", &Item::buttonFriendlyZone)
      .Field("buttonHostileZone", &Item::buttonHostileZone)
      .Field("buttonJoin", &Item::buttonJoin)
      .Field("buttonInfo", &Item::buttonInfo)
      .Field("labelFriendlyGuildName", &Item::labelFriendlyGuildName)
      .Field("labelFriendlyServerName", &Item::labelFriendlyServerName)
      .Field("labelFriendlyCount", &Item::labelFriendlyCount)
      .Field("labelFriendlyCoordinates", &Item::labelFriendlyCoordinates)
      .Field("labelHostileGuildShortName", &Item::labelHostileGuildShortName)
      .Field("labelHostileTargetName", &Item::labelHostileTargetName)
      .Field("labelHostileCount", &Item::labelHostileCount)
      .Field("labelHostileCoordinates", &Item::labelHostileCoordinates)
      .Field("labelDistance", &Item::labelDistance)
      .Field("labelDistanceValue", &Item::labelDistanceValue)
      .Field("labelJoinComplete", &Item::labelJoinComplete)
      .Field("labelState", &Item::labelState)
      .Field("labelPower", &Item::labelPower)
      .Field("labelJoin", &Item::labelJoin)
      .Field("labelInfo", &Item::labelInfo)
      .Field("commanderFirendly", &Item::commanderFirendly)
      .Field("commanderHostile", &Item::commanderHostile)
      .Field("widgetFriendlyCount", &Item::widgetFriendlyCount)
      .Field("widgetDistance", &Item::widgetDistance)
      .Field("widgetAssembleJoin", &Item::widgetAssembleJoin)
      .Field("widgetHighlight", &Item::widgetHighlight)
      .Field("tableState", &Item::tableState);
}

// Runs the registrations once, during the initialization of this unit's constants. The bool is
// only there to hold the initializer.
const bool kGuildBattleTypes = [] {
  RegisterSingleBattleItem<UiGuildBattleAttackItem>();
  RegisterSingleBattleItem<UiGuildBattleDefenceItem>();
  // Chains the one extra field, the table that lays out the join mark and the distance.
  RegisterRallyBattleItem<UiGuildBattleAssembleItem>().Field("table", &UiGuildBattleAssembleItem::table);
  RegisterRallyBattleItem<UiGuildBattleAssembleDefenceItem>();
  RegisterRallyBattleItem<UiGuildBattleAttackBuildingItem>();
  RegisterRallyBattleItem<UiGuildBattleDefenceBuildingItem>();
  Engine::TemplateTypes::Register<BattlePage>(BattlePage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("togglegroupTab", &BattlePage::togglegroupTab)
      .Field("togglegroupTabEvent", &BattlePage::togglegroupTabEvent)
      .Field("labelTabOn1", &BattlePage::labelTabOn1)
      .Field("labelTabOff1", &BattlePage::labelTabOff1)
      .Field("labelTabOn2", &BattlePage::labelTabOn2)
      .Field("labelTabOff2", &BattlePage::labelTabOff2)
      .Field("labelTabOn3", &BattlePage::labelTabOn3)
      .Field("labelTabOff3", &BattlePage::labelTabOff3)
      .Field("reddotAttack", &BattlePage::reddotAttack)
      .Field("reddotDefence", &BattlePage::reddotDefence)
      .Field("reddotEvent", &BattlePage::reddotEvent)
      .Field("scrollviewitemBattleAttack", &BattlePage::scrollviewitemBattleAttack)
      .Field("scrollviewitemBattleDefence", &BattlePage::scrollviewitemBattleDefence)
      .Field("scrollviewitemBattleAttackAssemble", &BattlePage::scrollviewitemBattleAttackAssemble)
      .Field("scrollviewitemBattleDefenceAssemble", &BattlePage::scrollviewitemBattleDefenceAssemble)
      .Field("scrollviewitemBattleAttackBuilding", &BattlePage::scrollviewitemBattleAttackBuilding)
      .Field("scrollviewitemBattleDefenceBuilding", &BattlePage::scrollviewitemBattleDefenceBuilding)
      .Field("scrollviewBattle", &BattlePage::scrollviewBattle)
      .Field("buttonBattleRecord", &BattlePage::buttonBattleRecord)
      .Field("labelButtonBattleRecord", &BattlePage::labelButtonBattleRecord)
      .Field("labelEmpty", &BattlePage::labelEmpty);
  return true;
}();

// An unbound reference is skipped, so the rows can show and hide optional parts without checking
// each one.
template <class C>
void BattleShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// The synchronized clock in whole seconds with the fraction cut off, ready to compare with the
// integer times of the records.
int64_t BattleNow() { return Zov::Number::TruncToInt64(Vantel::Utility::Timer::SynchronizedSecond()); }

// A battle whose completion time has passed is not listed, even while the
// server still reports it.
bool BattlePassed(const P::AssembleInfo& record) { return record.time_complete <= BattleNow(); }

// Wraps each running battle of one board list. The record is copied into its own shared object, so
// a listed battle does not point into the board's vectors. The two flags are fixed per source list
// and later decide which kind of row the battle gets. These battles are never highlighted.
void BattleAdd(UiGuildBattle::BattleList& list, const std::vector<P::AssembleInfo>& source, bool gathering,
               bool eventType) {
  for (const auto& record : source) {
    if (BattlePassed(record)) continue;
    list.push_back(std::make_shared<BattleInfo>(std::make_shared<P::AssembleInfo>(record), record.fleet_info,
                                                gathering, eventType, false));
  }
}

// Rallies that gather: the rally's record with its member fleets.
void BattleAddGathering(UiGuildBattle::BattleList& list, const std::vector<P::AssembleFleetInfo>& source,
                        bool eventType, const std::function<bool(const P::AssembleInfo&)>& highlight) {
  for (const auto& gathering : source) {
    // The rally record is optional in this packet. An entry without it has no times or target to
    // show and is skipped before it is dereferenced.
    if (!gathering.assemble_event || BattlePassed(*gathering.assemble_event)) continue;
    // An empty highlight function means that nothing is lit, which is how the defence list uses
    // this.
    const bool lit = highlight && highlight(*gathering.assemble_event);
    list.push_back(std::make_shared<BattleInfo>(std::make_shared<P::AssembleInfo>(*gathering.assemble_event),
                                                gathering.fleet_info, true, eventType, lit));
  }
}

// Gives a plain pointer into the battle's own record, or null when the battle or its record is
// missing. It is valid only while something holds the battle, which is why the rows store it in
// _battleInfo before they use the pointer.
const P::AssembleInfo* BattleRecord(const std::shared_ptr<BattleInfo>& battle) {
  return battle && battle->AssembleInfo_() ? battle->AssembleInfo_().get() : nullptr;
}

// Latest start first; equal starts keep the order they were listed in.
void BattleByStart(UiGuildBattle::BattleList& list) {
  // An entry without a record counts as started at 0 and sinks to the end. Starts of 100, 300 and
  // 300 come out as 300, 300, 100, with the two equal ones in their former order.
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    const auto* ra = BattleRecord(a);
    const auto* rb = BattleRecord(b);
    return (ra ? ra->time_started : 0) > (rb ? rb->time_started : 0);
  });
}

// Target compares the id of the attacked entity and Owner the account that started the battle.
// Normal matches nothing, so without a sort no rally lights up.
bool BattleMatches(const P::AssembleInfo& record, Sort sort, const std::string& target) {
  if (sort == Sort::Target) return record.target_info && record.target_info->target_entity_id == target;
  if (sort == Sort::Owner) return record.account_id == target;
  return false;
}

// The last battle packet kept for the guild, or null when there is none. The methods that fill the
// lists then add nothing, and the page shows its empty text.
std::shared_ptr<P::GuildBattleInfo> BattleBoard() {
  auto info = Zov::Data::Manager::Guild::GuildBattleInfo();
  return info ? info->Last<P::GuildBattleInfo>() : nullptr;
}

// Gives every badge of a tab the same number. Zero is passed on too, so that a badge does not keep
// the count of an earlier refresh.
void BattleBadges(const std::vector<Engine::Ref<Zov::Scene::Ui::Content::UiReddot>>& badges, size_t count) {
  for (const auto& badge : badges) {
    if (badge) badge->Set(static_cast<int32_t>(count));
  }
}

// "X{0} : Y{1}" of a cell; empty without one.
std::string BattleCell(const std::vector<int32_t>& cell) {
  // A cell of {12, 34} gives "X12 : Y34". With fewer than two values the text is empty, which also
  // clears the label of a reused row.
  return cell.size() >= 2 ? Zov::Text::Format("X{0} : Y{1}", cell[0], cell[1]) : std::string();
}

// A zone button: the map moves to the cell of the player's own sector, with
// the entity to select there.
void BattleZone(const Engine::Ref<DevKit_::Button_::ElementButton>& button, const std::vector<int32_t>& cell,
                const std::string& entityId) {
  if (!button) return;
  if (cell.size() < 2) {
    // With no cell to go to, the old handler is removed. A reused row would otherwise still jump
    // to the cell of the battle it showed before.
    X::ClearClickEvent(button);
    return;
  }
  // The handler keeps copies of the numbers and of the entity id, since the battle may have been
  // replaced by the time the button is tapped.
  const int32_t x = cell[0], y = cell[1];
  X::SetClickEvent(button, [x, y, entityId] {
    ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues,
                  std::string("Zov.Shortcut.Node.SelectFieldPosition"),
                  std::vector<std::string>{std::to_string(x), std::to_string(y), entityId,
                                           std::to_string(P::RecordContext::MyServerId())});
  });
}

// The type icon of a target by its kind.
void BattleTargetIcon(const Engine::Ref<Widgets::Sprite>& sprite, const P::AssembleInfo::TargetInfo& target) {
  // Existence is tested before any kind, because the kind of a target that is gone no longer
  // matters. It always shows the icon for a changed destination.
  if (!target.target_exists) {
    X::SetIconModuleSprite(sprite, "icon_battle_destination_changed");
  } else if (target.IsStationTarget()) {
    X::SetIconModuleSprite(sprite, "icon_guild_commandcenter");
  } else if (target.IsGuildBuildingTarget()) {
    X::SetIconGuildModule(sprite, target.guild_building_key);
  } else if (target.IsCenterCouncilTarget()) {
    X::SetIconModuleSprite(sprite, "icon_guild_assembly");
  } else if (target.IsCouncilTurretTarget()) {
    X::SetIconModuleSprite(sprite, "icon_guild_turret");
  } else if (target.IsOccupationPlanetTarget()) {
    const auto* planet = Zov::Table::Manager::planet_etc.GetItem(target.planet_key);
    // The zero in front is part of the format text: grade 3 gives "icon_occupation_planet_g03". A
    // planet missing from the table is drawn as grade 1.
    X::SetIconModuleSprite(sprite, Zov::Text::Format("icon_occupation_planet_g0{0}", planet ? planet->GRADE : 1));
  } else if (target.IsPirateResourceBase()) {
    const auto* base = Zov::Table::Manager::pirate_resource_planet.GetItem(target.planet_key);
    X::SetIconModuleSprite(sprite, base ? base->ICON : std::string());
  } else if (target.IsEventCampTarget() || target.IsMonsterTarget()) {
    // Event camps and monsters share this branch, as the icons of both come from their enemy
    // group.
    X::SetIconEnemyGroupIcon(sprite, target.enemy_group);
  } else if (sprite) {
    sprite->spriteName.clear();  // a kind without an icon shows none, not the last target's
  }
}

void BattleLayout(const Engine::Ref<Widgets::Table>& table) {
  if (table) table->Reposition();
}

// The straight-line distance between the player's station and a cell, in
// the map's distance unit, truncated.
std::string BattleDistanceTo(const std::vector<int32_t>& cell) {
  const auto station = Zov::Data::Manager::Common::Station();
  // Without a station or a full cell there is nothing to measure, and the text is "0" rather than
  // empty.
  if (!station || station->location.size() < 2 || cell.size() < 2) return "0";
  // Worked example: from station (10, 10) to cell (13, 14) the differences are 3 and 4 and the
  // root is 5. With 1.5 units per cell that makes 7.5, shown as "7".
  const double dx = static_cast<double>(cell[0]) - station->location[0];
  const double dy = static_cast<double>(cell[1]) - station->location[1];
  const double perCell = Zov::Table::Manager::game_config.GetFloat("BASE_DISTANCE_PER_CELL");
  return Zov::Text::Format("{0}", Zov::Number::TruncToInt64(std::sqrt(dx * dx + dy * dy) * perCell));
}

// The rally's power: each ship kind's influence times its count, truncated
// per kind before the sum; an unknown ship kind adds nothing.
int64_t BattleAssemblePower(const std::vector<P::FleetInfo>& fleets) {
  // Because each product is cut before it is added, influences of 1.5 with 3 ships and 2.5 with 1
  // ship give 4 + 2 = 6, not 7. The same ship kind in two fleets is cut once per fleet.
  int64_t power = 0;
  for (const auto& fleet : fleets) {
    for (const auto& [key, count] : fleet.departure_ships) {
      int32_t shipKey = 0;
      const auto* end = key.data() + key.size();
      // Ship keys arrive as text. If the parser stops before the end of the key, as with "12a",
      // the entry is skipped instead of being counted under the number in front.
      if (std::from_chars(key.data(), end, shipKey).ptr != end) continue;
      const auto* row = Zov::Table::Manager::unit_ship.GetItem(shipKey);
      if (!row) continue;
      // An extreme influence or count is held at the end of the range, never wrapped.
      power = Zov::Number::Add(power, Zov::Number::TruncToInt64(static_cast<double>(row->INF) * count));
    }
  }
  return power;
}

}  // namespace

// ---- listed battle ----

UiGuildBattleItem::UiGuildBattleItem(const UiGuildBattleItem& other)
    : IScrollViewItem(other), labelName(other.labelName), labelTime(other.labelTime) {}

// The part common to all listed battles: remember the battle, then show the attacker's name and
// the time left. A missing record gives an empty name and zero time.
void UiGuildBattleItem::Set(const std::shared_ptr<BattleInfo>& battle) {
  _battleInfo = battle;
  const auto* record = BattleRecord(battle);
  const std::string owner = record && record->attacker_info ? record->attacker_info->attacker_nickname : std::string();
  // The nickname is escaped so that markup characters in it are printed as text instead of being
  // read as formatting.
  X::SetText(labelName, Widgets::EscapeMarkup(owner));
  // A battle that completes at 1000 shows 60 seconds at 940. At 1005 the difference is negative
  // and is held at 0.
  const double left = record ? static_cast<double>(record->time_complete - BattleNow()) : 0.0;
  X::SetDHMSFromSeconds(labelTime, std::max(0.0, left));
}

// Each row class calls its parent's version first and then adds its own references, so a field is
// visited at the level that declares it.
void UiGuildBattleItem::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(labelName);
  v(labelTime);
}

// ---- single battles ----

UiGuildBattleSingleItem::UiGuildBattleSingleItem(const UiGuildBattleSingleItem& other)
    : UiGuildBattleItem(other), buttonFriendlyZone(other.buttonFriendlyZone), buttonHostileZone(other.buttonHostileZone),
      commanderFriendly(other.commanderFriendly), commanderHostile(other.commanderHostile),
      spriteFriendlyType(other.spriteFriendlyType), spriteHostileType(other.spriteHostileType),
      labelFriendlyGuildName(other.labelFriendlyGuildName), labelFriendlyServerName(other.labelFriendlyServerName),
      labelFriendlyCoordinates(other.labelFriendlyCoordinates), labelHostileGuildName(other.labelHostileGuildName),
      labelHostileServerName(other.labelHostileServerName), labelHostileCoordinates(other.labelHostileCoordinates) {}

// Draws the battle's target on one side of the row. The attack row passes true, as its target is
// the enemy, and the defence row passes false, as its target is the defended side. Everything is
// read from _battleInfo, so Set must store the battle first.
void UiGuildBattleSingleItem::RefreshTargetInfo(bool hostileSide) {
  const auto& sprite = hostileSide ? spriteHostileType : spriteFriendlyType;
  const auto& portrait = hostileSide ? commanderHostile : commanderFriendly;
  const auto& guildName = hostileSide ? labelHostileGuildName : labelFriendlyGuildName;
  const auto& name = hostileSide ? labelHostileServerName : labelFriendlyServerName;
  const auto* record = BattleRecord(_battleInfo);
  const auto* target = record && record->target_info ? record->target_info.get() : nullptr;
  if (!target || !target->target_exists) {
    // Icon and portrait share one place. Each path sets the visibility of both, because the row
    // may have shown the other one for its last battle.
    BattleShow(sprite, true);
    BattleShow(portrait, false);
    X::SetText(guildName, "");
    X::SetText(name, "");
    X::SetIconModuleSprite(sprite, "icon_battle_destination_changed");
    return;
  }
  // Fixed objects on the map are drawn with an icon. Every other kind, a player's station among
  // them, is drawn with a portrait.
  const bool iconKind = target->IsGuildBuildingTarget() || target->IsCenterCouncilTarget() ||
                        target->IsCouncilTurretTarget() || target->IsOccupationPlanetTarget() ||
                        target->IsPirateResourceBase();
  BattleShow(sprite, iconKind);
  BattleShow(portrait, !iconKind);
  if (iconKind) {
    BattleTargetIcon(sprite, *target);
  } else if (portrait) {
    portrait->Set(target->profile_image, target->target_entity_id);
  }
  X::SetText(guildName, Widgets::EscapeMarkup(target->GuildShortName()));
  // The target's name goes into the label whose member name speaks of a server. Both sides of the
  // row use that label for the name.
  X::SetText(name, Widgets::EscapeMarkup(record->TargetName()));
}

// Extends the parent's visit by the references this class adds. The six labels are of one type and
// so go through one loop.
void UiGuildBattleSingleItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiGuildBattleItem::VisitReferences(v);
  v(buttonFriendlyZone);
  v(buttonHostileZone);
  v(commanderFriendly);
  v(commanderHostile);
  v(spriteFriendlyType);
  v(spriteHostileType);
  for (auto* ref : {&labelFriendlyGuildName, &labelFriendlyServerName, &labelFriendlyCoordinates,
                    &labelHostileGuildName, &labelHostileServerName, &labelHostileCoordinates}) {
    v(*ref);
  }
}

// An attack by the guild: the attacker is on the friendly side with its start cell, the target on
// the hostile side with the destination.
void UiGuildBattleAttackItem::Set(const std::shared_ptr<BattleInfo>& battle) {
  _battleInfo = battle;
  const auto* record = BattleRecord(battle);
  // Without a record there is nothing to draw, and the row's widgets are left as they are.
  if (!record) return;
  const auto* attacker = record->attacker_info.get();
  X::SetText(labelFriendlyGuildName, attacker ? Widgets::EscapeMarkup(attacker->GuildShortName()) : std::string());
  X::SetText(labelFriendlyServerName, attacker ? Widgets::EscapeMarkup(attacker->attacker_nickname) : std::string());
  X::SetText(labelFriendlyCoordinates, attacker ? BattleCell(attacker->start_location) : std::string());
  // When the attacker is unknown an empty cell is passed, which makes BattleZone remove the
  // button's handler.
  BattleZone(buttonFriendlyZone, attacker ? attacker->start_location : std::vector<int32_t>{}, record->account_id);
  // The attacker is a player, so this side always shows the portrait, never the type icon.
  BattleShow(spriteFriendlyType, false);
  BattleShow(commanderFriendly, true);
  if (commanderFriendly) commanderFriendly->Set(attacker ? attacker->profile_image : std::string(), record->account_id);
  // Draws the hostile side. It reads the battle stored at the top of this method.
  RefreshTargetInfo(true);
  X::SetText(labelHostileCoordinates, BattleCell(record->destination));
  BattleZone(buttonHostileZone, record->destination, record->account_id);
  // Portrait or icon, whichever shows, draws in the item's order.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
}

// The mirror image of the attack row: the destination is now on the friendly side and the
// attacker's start cell on the hostile side.
void UiGuildBattleDefenceItem::Set(const std::shared_ptr<BattleInfo>& battle) {
  _battleInfo = battle;
  const auto* record = BattleRecord(battle);
  if (!record) return;
  X::SetText(labelFriendlyCoordinates, BattleCell(record->destination));
  BattleZone(buttonFriendlyZone, record->destination, record->account_id);
  // Passes false, so the defended object is drawn on the friendly side.
  RefreshTargetInfo(false);
  const auto* attacker = record->attacker_info.get();
  X::SetText(labelHostileCoordinates, attacker ? BattleCell(attacker->start_location) : std::string());
  BattleZone(buttonHostileZone, attacker ? attacker->start_location : std::vector<int32_t>{}, record->account_id);
  if (battle->IsEventType) {
    // A rebel attack: the rebels' level and name, and their group's icon.
    const auto* group = Zov::Table::Manager::enemy_group.GetItem(record->extra_data.enemy_group);
    // Rebels have no guild here. The label is cleared so that a reused row does not show the guild
    // of its last player.
    X::SetText(labelHostileGuildName, "");
    X::SetText(labelHostileServerName, (group ? X::ToLevel(group->LEVEL) : std::string()) + " " +
                                           (group ? ToLocalize(group->NAME_) : std::string()));
    BattleShow(commanderHostile, false);
    BattleShow(spriteHostileType, true);
    X::SetIconEnemyGroupIcon(spriteHostileType, record->extra_data.enemy_group);
  } else {
    // Reverses the visibility set in the rebel branch, since the same row can show a rebel attack
    // first and a player's attack afterwards.
    BattleShow(commanderHostile, true);
    BattleShow(spriteHostileType, false);
    if (commanderHostile) commanderHostile->Set(attacker ? attacker->profile_image : std::string(), record->account_id);
    X::SetText(labelHostileGuildName, attacker ? Widgets::EscapeMarkup(attacker->GuildShortName()) : std::string());
    X::SetText(labelHostileServerName, attacker ? Widgets::EscapeMarkup(attacker->attacker_nickname) : std::string());
  }
  // Runs after the choice between portrait and icon, so that the one now visible gets its place in
  // the drawing order.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
}

// ---- rallies ----

UiGuildBattleRallyItem::UiGuildBattleRallyItem(const UiGuildBattleRallyItem& other)
    : UiGuildBattleItem(other), spriteFriendlyType(other.spriteFriendlyType),
      spriteHostileType(other.spriteHostileType), buttonFriendlyZone(other.buttonFriendlyZone),
      buttonHostileZone(other.buttonHostileZone), buttonJoin(other.buttonJoin), buttonInfo(other.buttonInfo),
      labelFriendlyGuildName(other.labelFriendlyGuildName), labelFriendlyServerName(other.labelFriendlyServerName),
      labelFriendlyCount(other.labelFriendlyCount), labelFriendlyCoordinates(other.labelFriendlyCoordinates),
      labelHostileGuildShortName(other.labelHostileGuildShortName),
      labelHostileTargetName(other.labelHostileTargetName), labelHostileCount(other.labelHostileCount),
      labelHostileCoordinates(other.labelHostileCoordinates), labelDistance(other.labelDistance),
      labelDistanceValue(other.labelDistanceValue), labelJoinComplete(other.labelJoinComplete),
      labelState(other.labelState), labelPower(other.labelPower), labelJoin(other.labelJoin),
      labelInfo(other.labelInfo), commanderFirendly(other.commanderFirendly), commanderHostile(other.commanderHostile),
      widgetFriendlyCount(other.widgetFriendlyCount), widgetDistance(other.widgetDistance),
      widgetAssembleJoin(other.widgetAssembleJoin), widgetHighlight(other.widgetHighlight),
      tableState(other.tableState) {}

// The last chance to stop the countdown. The copy constructor copies no timer, so each row stops
// only its own.
UiGuildBattleRallyItem::~UiGuildBattleRallyItem() { StopCountdown(); }

// Captions that are the same for every battle are set once here. Whatever depends on the battle is
// set in Set.
void UiGuildBattleRallyItem::Awake() {
  X::SetLocalized(labelJoinComplete, 102585);
  X::SetLocalized(labelJoin, 105803);
  X::SetLocalized(labelDistance, 104820);
  X::SetLocalized(labelInfo, 103027);
}

// Stops the ticking when the engine destroys the row, which need not be when the C++ object goes
// away. The destructor repeats the call, and StopCountdown allows that.
void UiGuildBattleRallyItem::OnDestroy() { StopCountdown(); }

// Stops the timer, then drops its subscription. Both pointers are reset, so further calls do
// nothing.
void UiGuildBattleRallyItem::StopCountdown() {
  if (_timer) _timer->Stop();
  _timer.reset();
  if (_cancelables) _cancelables->Dispose();
  _cancelables.reset();
}

// Replaces the row's countdown with one for the battle in _battleInfo, which must therefore be
// assigned before the call.
void UiGuildBattleRallyItem::StartCountdown() {
  StopCountdown();
  const auto* record = BattleRecord(_battleInfo);
  // A start time of 0 means there is no countdown. The label is cleared, and as the old timer is
  // already stopped nothing writes to it again.
  if (!record || record->time_started == 0) {
    X::SetText(labelTime, "");
    return;
  }
  _timer = Vantel::Utility::Timer::CreateFromSeconds(record->time_started, record->time_complete, int64_t{0});
  // Holds the tick subscription, so that StopCountdown can end it together with the timer.
  _cancelables = std::make_shared<Rx::CompositeDisposable>();
  Engine::Ref<UiGuildBattleRallyItem> self(this);
  // The callback uses the timer it is handed instead of capturing _timer. Capturing it would make
  // the timer keep itself alive through its own subscription.
  _cancelables->Add(_timer->ObservableOnEverySecond().Subscribe([self](const Vantel::Utility::ITimerPtr& t) {
    if (!self || !t) return;
    X::SetDHMSFromSeconds(self->labelTime, t->RemainSeconds());
    // The time text changes its width as it counts down, so the table around it is laid out again
    // on each tick.
    BattleLayout(self->tableState);
  }));
  _timer->Start();
  // Shows the time at once. Without this the label would keep its old text until the first tick.
  X::SetDHMSFromSeconds(labelTime, _timer->RemainSeconds());
}

// Adds the references shared by all rally and occupation rows. References of the same type are
// visited through one loop over their addresses.
void UiGuildBattleRallyItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiGuildBattleItem::VisitReferences(v);
  v(spriteFriendlyType);
  v(spriteHostileType);
  for (auto* ref : {&buttonFriendlyZone, &buttonHostileZone, &buttonJoin, &buttonInfo}) v(*ref);
  for (auto* ref : {&labelFriendlyGuildName, &labelFriendlyServerName, &labelFriendlyCount, &labelFriendlyCoordinates,
                    &labelHostileGuildShortName, &labelHostileTargetName, &labelHostileCount,
                    &labelHostileCoordinates, &labelDistance, &labelDistanceValue, &labelJoinComplete, &labelState,
                    &labelPower, &labelJoin, &labelInfo}) {
    v(*ref);
  }
  v(commanderFirendly);
  v(commanderHostile);
  for (auto* ref : {&widgetFriendlyCount, &widgetDistance, &widgetAssembleJoin, &widgetHighlight}) v(*ref);
  v(tableState);
}

// Only the bound table is added to what the parent copies. The battle and the countdown are not
// taken over by either.
UiGuildBattleAssembleItem::UiGuildBattleAssembleItem(const UiGuildBattleAssembleItem& other)
    : UiGuildBattleRallyItem(other), table(other.table) {}

void UiGuildBattleAssembleItem::Set(const std::shared_ptr<BattleInfo>& battle) {
  // A reused row drops the last rally's countdown before it shows this one.
  _battleInfo = battle;
  // Called before the record is checked, so that even a battle without a record stops the
  // countdown of the previous one.
  StartCountdown();
  const auto* record = BattleRecord(battle);
  if (!record) return;
  // Splits the row in two states. A gathering rally can be joined and shows its places, while one
  // already on its way shows only how many fleets it has.
  const bool gathering = battle->IsAttackAssembleWait();
  const auto members = static_cast<int64_t>(battle->FleetInfos().size());
  X::SetLocalized(labelState, gathering ? 104504 : 100380);
  // With three fleets and five places a gathering rally shows "3/5". Once it moves the text is
  // just "3".
  X::SetText(labelFriendlyCount, gathering ? Zov::Text::Format("{0}/{1}", members, record->max_member_count)
                                           : std::to_string(members));
  X::SetText(labelPower, ToLocalize(101925) + " : " + X::ToNumberWithComma(BattleAssemblePower(battle->FleetInfos())));
  const bool joined = battle->AlreadyJoinAssemble();
  // The join mark and the distance exclude each other. The table is laid out after both are
  // switched, so the visible one takes the place.
  BattleShow(widgetAssembleJoin, joined);
  BattleShow(widgetDistance, !joined);
  BattleLayout(table);

  const auto* attacker = record->attacker_info.get();
  // The rally gathers where its leader starts, so the attacker's start cell serves as the
  // gathering point in the rest of this method.
  const std::vector<int32_t> gatheringPoint = attacker ? attacker->start_location : std::vector<int32_t>{};
  X::SetText(labelFriendlyServerName, attacker ? Widgets::EscapeMarkup(attacker->attacker_nickname) : std::string());
  X::SetText(labelFriendlyGuildName, attacker ? Widgets::EscapeMarkup(attacker->GuildShortName()) : std::string());
  X::SetText(labelFriendlyCoordinates, BattleCell(gatheringPoint));
  BattleZone(buttonFriendlyZone, gatheringPoint, record->account_id);
  X::SetIconModuleSprite(spriteFriendlyType, "icon_guild_commandcenter");
  if (commanderFirendly) commanderFirendly->Set(attacker ? attacker->profile_image : std::string());

  X::SetText(labelHostileCoordinates, BattleCell(record->destination));
  // No entity id is given here, so the map is told only the cell.
  BattleZone(buttonHostileZone, record->destination, std::string());
  RefreshTargetInfo();

  // Measured from the player's station to the gathering point, not to the rally's destination.
  X::SetText(labelDistanceValue, BattleDistanceTo(gatheringPoint));

  if (gathering) {
    // One of the two buttons is visible at a time: info for a player who has joined, join for one
    // who has not. Both open the same rally window through JoinAssemble.
    BattleShow(buttonInfo, joined);
    BattleShow(buttonJoin, !joined);
    Engine::Ref<UiGuildBattleAssembleItem> self(this);
    for (const auto& button : {buttonJoin, buttonInfo}) {
      X::SetClickEvent(button, [self] { if (self) self->JoinAssemble(); });
    }
  } else {
    // A rally on its way offers neither button. The handlers are removed as well, since the row
    // may have shown a gathering rally before.
    BattleShow(buttonInfo, false);
    BattleShow(buttonJoin, false);
    X::ClearClickEvent(buttonJoin);
    X::ClearClickEvent(buttonInfo);
  }
  BattleShow(widgetHighlight, battle->IsHighlight);
  // Laid out last, when the texts and the visibility of everything in the row are settled.
  BattleLayout(tableState);
}

// Draws the target of the guild's own rally from _battleInfo. A target that is gone leaves both
// names empty, hides the portrait and shows the icon for a changed destination.
void UiGuildBattleAssembleItem::RefreshTargetInfo() {
  const auto* record = BattleRecord(_battleInfo);
  const auto* target = record && record->target_info ? record->target_info.get() : nullptr;
  if (!target || !target->target_exists) {
    X::SetText(labelHostileTargetName, "");
    X::SetText(labelHostileGuildShortName, "");
    BattleShow(commanderHostile, false);
    X::SetIconModuleSprite(spriteHostileType, "icon_battle_destination_changed");
    return;
  }
  const std::string guildName = Widgets::EscapeMarkup(target->GuildShortName());
  // These kinds can have a portrait beside their icon. It is shown only if the target carries an
  // image, so a council without one shows the icon alone.
  const bool portrait = target->IsStationTarget() || target->IsCenterCouncilTarget() ||
                        target->IsCouncilTurretTarget() || target->IsOccupationPlanetTarget();
  // The kinds that get an icon and a name. Anything else shows the guild's short name only.
  const bool known = portrait || target->IsGuildBuildingTarget() || target->IsEventCampTarget() ||
                     target->IsMonsterTarget() || target->IsPirateResourceBase();
  // Every kind starts from nothing: a row reused for another kind of target
  // keeps no name, icon or portrait of its last one.
  BattleShow(commanderHostile, portrait && !target->profile_image.empty());
  X::SetText(labelHostileTargetName, "");
  // Removes the icon of the last target. For a kind that is not known the method returns below
  // without setting a new one.
  if (spriteHostileType) spriteHostileType->spriteName.clear();
  if (!known) {
    X::SetText(labelHostileGuildShortName, guildName);
    return;
  }
  BattleTargetIcon(spriteHostileType, *target);
  // The portrait is filled even if it was just hidden for lack of an image, so it does not hold on
  // to the former target's picture.
  if (portrait && commanderHostile) commanderHostile->Set(target->profile_image);
  // The record names every kind: a building by its table, the council and
  // its turrets by their texts, a station by its owner.
  X::SetText(labelHostileTargetName, Widgets::EscapeMarkup(record->TargetName()));
  X::SetText(labelHostileGuildShortName, guildName);
}

// Opens the window of this rally. The battle is read at the time of the tap, so the handler
// follows whatever battle the row shows then.
void UiGuildBattleAssembleItem::JoinAssemble() {
  const auto* record = BattleRecord(_battleInfo);
  if (!record) return;
  // For an occupation planet the guild's check time must have passed. Until then the tap ends here
  // and no window opens. Other targets are not bound to that time.
  if (record->target_info && record->target_info->IsOccupationPlanetTarget() &&
      !Zov::Data::Manager::Guild::IsPassedOccupationPlanetCheckTime()) {
    return;
  }
  auto status = UI_::OpenContent<Zov::Scene::Ui::Content::Module::ControlCenter::UiAssembleStatus>(
      ToLocalize(Zov::Scene::Ui::Content::Module::ControlCenter::UiAssembleStatus::kTextTitle));
  // The window may not open, in which case there is nothing to fill.
  if (!status) return;
  Zov::Scene::Ui::Content::Module::ControlCenter::UiAssembleStatus::FleetList fleets;
  // Each fleet is copied into an object of its own, so the window does not point into the battle's
  // fleet list, which a refresh of the page can drop.
  for (const auto& fleet : _battleInfo->FleetInfos()) fleets.push_back(std::make_shared<P::FleetInfo>(fleet));
  status->SetContent(fleets, _battleInfo->AssembleInfo_());
}

void UiGuildBattleAssembleItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiGuildBattleRallyItem::VisitReferences(v);
  v(table);
}

// ---- enemy rallies ----

namespace {

using DepartPage = Zov::Scene::Ui::Content::Field::Depart::UiDepartSetting;

// The defended target as the dispatch page names it: "[guild] name".
void BattleOpenDispatch(const P::AssembleInfo& record, int32_t title, const std::string& nameText) {
  // The record must have target information. Both callers check it before they come here.
  const auto& target = *record.target_info;
  auto page = UI_::OpenContent<DepartPage>(ToLocalize(title));
  if (!page) return;
  // A destination with fewer than two values is replaced by cell (0, 0), which keeps the index
  // access within the list.
  const Engine::Vector2Int cell = record.destination.size() >= 2
                                      ? Engine::Vector2Int(record.destination[0], record.destination[1])
                                      : Engine::Vector2Int(0, 0);
  page->SetTarget(DepartPage::EActionType::normal, target.target_entity_id, target.GuildShortName() + " " + nameText,
                  cell, P::MapEntity::ParseType(target.target_type), 0);
}

// Looks the name up by kind: a guild building by its building key, anything else by its planet key
// in the planet table. It is therefore meant for buildings and planets. A missing row gives an
// empty name.
std::string BattleTableName(const P::AssembleInfo::TargetInfo& target) {
  if (target.IsGuildBuildingTarget()) {
    const auto* row = Zov::Table::Manager::guild_building.GetItem(target.guild_building_key);
    return row ? ToLocalize(row->NAME_) : std::string();
  }
  const auto* row = Zov::Table::Manager::planet_etc.GetItem(target.planet_key);
  return row ? ToLocalize(row->NAME_) : std::string();
}

}  // namespace

// An enemy rally against the guild: the defended target is on the friendly side and the gathering
// point of the attackers on the hostile side.
void UiGuildBattleAssembleDefenceItem::Set(const std::shared_ptr<BattleInfo>& battle) {
  _battleInfo = battle;
  // As in the guild's own rallies, this comes before the record check so that the previous
  // countdown ends in any case.
  StartCountdown();
  const auto* record = BattleRecord(battle);
  if (!record) return;
  X::SetLocalized(labelState, battle->IsDefenceAssembleWait() ? 104504 : 100380);
  // The station icon is set for every rally first. For rebels the event branch below replaces it,
  // so that branch has to come later.
  X::SetIconModuleSprite(spriteHostileType, "icon_guild_commandcenter");
  X::SetText(labelFriendlyCoordinates, BattleCell(record->destination));
  BattleZone(buttonFriendlyZone, record->destination, std::string());
  const auto* attacker = record->attacker_info.get();
  const std::vector<int32_t> gatheringPoint = attacker ? attacker->start_location : std::vector<int32_t>{};
  X::SetText(labelHostileCoordinates, BattleCell(gatheringPoint));
  BattleZone(buttonHostileZone, gatheringPoint, record->account_id);
  X::SetText(labelHostileCount, std::to_string(battle->FleetInfos().size()));

  const std::string targetId = record->target_info ? record->target_info->target_entity_id : std::string();
  const auto slots = Zov::Data::Manager::Common::FleetInfoList();
  // The player counts as a defender in three cases: the target is the player's own, one of the
  // player's fleets is already on its way to support it, or the battle already lists the player
  // among its defenders.
  const bool defending = P::RecordContext::IsMe(targetId) ||
                         (slots && slots->IsAlreadyDefenseSupporMovingTarget(targetId)) ||
                         battle->AlreadyJoinDefenceAssemble();
  // A defender sees the join mark and the info button, anyone else the distance and the join
  // button. All four are set each time because the row is reused.
  BattleShow(widgetAssembleJoin, defending);
  BattleShow(buttonInfo, defending);
  BattleShow(widgetDistance, !defending);
  BattleShow(buttonJoin, !defending);
  Engine::Ref<UiGuildBattleAssembleDefenceItem> self(this);
  // Only the info button is wired here. What the join button does depends on the target, so
  // RefreshTargetInfo decides it.
  X::SetClickEvent(buttonInfo, [self] { if (self) self->SendJoinAssemble(); });
  // A helper travels to the defended place, so the distance is measured to the destination. The
  // guild's own rally row measures to the gathering point instead.
  X::SetText(labelDistanceValue, BattleDistanceTo(record->destination));
  RefreshTargetInfo();

  // For rebels the attacker's image value is used as the name of an icon and not as a player's
  // portrait. Level and name come from the attacker's own fields.
  if (battle->IsEventType) {
    BattleShow(commanderHostile, false);
    BattleShow(spriteHostileType, true);
    X::SetIconModuleSprite(spriteHostileType, attacker ? attacker->profile_image : std::string());
    X::SetText(labelHostileGuildShortName, "");
    X::SetText(labelHostileTargetName, attacker ? X::ToLevel(attacker->level) + " " + ToLocalize(attacker->rebels_name)
                                                : std::string());
  } else {
    // Shows the portrait again after a possible rebel rally and keeps the station icon visible
    // beside it.
    BattleShow(commanderHostile, true);
    BattleShow(spriteHostileType, true);
    if (commanderHostile) commanderHostile->Set(attacker ? attacker->profile_image : std::string());
    X::SetText(labelHostileGuildShortName,
               attacker ? Widgets::EscapeMarkup(attacker->GuildShortName()) : std::string());
    X::SetText(labelHostileTargetName, attacker ? Widgets::EscapeMarkup(attacker->attacker_nickname) : std::string());
  }
  // Highlight and layout come last, after RefreshTargetInfo and the branch above have changed what
  // is visible.
  BattleShow(widgetHighlight, battle->IsHighlight);
  BattleLayout(tableState);
}

// Draws the defended side and gives the join button the action that fits the target. There are
// three outcomes: no action, the support request, or the dispatch page for a place that nobody
// defends.
void UiGuildBattleAssembleDefenceItem::RefreshTargetInfo() {
  const auto* record = BattleRecord(_battleInfo);
  const auto* target = record && record->target_info ? record->target_info.get() : nullptr;
  // The list reuses rows: a target that is gone, or of a kind nobody joins,
  // must not keep the join of the battle this row showed before.
  X::ClearClickEvent(buttonJoin);
  // Returns with the join button already cleared, so a target that is gone cannot be joined.
  if (!target || !target->target_exists) {
    X::SetText(labelFriendlyGuildName, "");
    X::SetText(labelFriendlyServerName, "");
    BattleShow(commanderFirendly, false);
    X::SetIconModuleSprite(spriteFriendlyType, "icon_battle_destination_changed");
    return;
  }
  BattleShow(commanderFirendly, true);
  BattleShow(widgetFriendlyCount, true);
  X::SetText(labelFriendlyGuildName, Widgets::EscapeMarkup(target->GuildShortName()));
  Engine::Ref<UiGuildBattleAssembleDefenceItem> self(this);
  // A player's station: its owner gives the portrait and the name, and joining asks for its
  // supporters.
  if (target->IsStationTarget()) {
    X::SetText(labelFriendlyServerName, Widgets::EscapeMarkup(record->TargetName()));
    X::SetIconModuleSprite(spriteFriendlyType, "icon_guild_commandcenter");
    if (commanderFirendly) commanderFirendly->Set(target->profile_image);
    X::SetClickEvent(buttonJoin, [self] { if (self) self->SendJoinAssemble(); });
    // The defended player counts among the defenders.
    const auto defenders = _battleInfo->GetDefenceFleetInfo();
    // With two supporting fleets the label shows "3". If the list of defenders is not available
    // the text is empty, which is not the same as zero.
    X::SetText(labelFriendlyCount, defenders ? std::to_string(defenders->size() + 1) : std::string());
    return;
  }
  const bool fixedObject = target->IsGuildBuildingTarget() || target->IsCenterCouncilTarget() ||
                           target->IsCouncilTurretTarget() || target->IsOccupationPlanetTarget() ||
                           target->IsPirateResourceBase();
  // Targets of the remaining kinds end here, and their join button stays without an action.
  if (!fixedObject) return;
  BattleTargetIcon(spriteFriendlyType, *target);
  X::SetText(labelFriendlyServerName, Widgets::EscapeMarkup(record->TargetName()));
  const auto defenders = _battleInfo->GetDefenceFleetInfo();
  // An existing but empty list means that nobody defends the place. A missing list means the
  // number is not known, so it is handled further down and not shown as 0.
  if (defenders && defenders->empty()) {
    if (commanderFirendly) commanderFirendly->SetEmpty();
    X::SetText(labelFriendlyCount, "0");
    X::SetClickEvent(buttonJoin, [self] { if (self) self->SendJoinAssembleEmpty(); });
    return;
  }
  X::SetText(labelFriendlyCount, defenders ? std::to_string(defenders->size()) : std::string());
  if (commanderFirendly) {
    if (defenders) {
      // The first defender stands for the whole group. Taking the front needs a list with entries,
      // and the empty one has already returned above.
      commanderFirendly->Set(defenders->front().profile_image, defenders->front().account_id);
    } else {
      commanderFirendly->SetEmpty();
    }
  }
  // Used when the place has defenders, or when it is not known whether it has.
  X::SetClickEvent(buttonJoin, [self] { if (self) self->SendJoinAssemble(); });
}

// Looks for the battle's planet among those the board lists as occupied, comparing planet keys.
// Without a board, a target or the right kind the answer is false, and joining takes the normal
// way.
bool UiGuildBattleAssembleDefenceItem::isOccupiedPlanet() const {
  const auto* record = BattleRecord(_battleInfo);
  auto board = BattleBoard();
  if (!record || !record->target_info || !board || !record->target_info->IsOccupationPlanetTarget()) return false;
  const auto& key = record->target_info->planet_key;
  return std::any_of(board->occupy_occupation_planet_list.begin(), board->occupy_occupation_planet_list.end(),
                     [&key](const P::AssembleInfo& r) { return r.target_info && r.target_info->planet_key == key; });
}

// The same test for guild buildings. It uses the list of the guild's own buildings held by others
// and compares building keys.
bool UiGuildBattleAssembleDefenceItem::isOccupiedBuilding() const {
  const auto* record = BattleRecord(_battleInfo);
  auto board = BattleBoard();
  if (!record || !record->target_info || !board || !record->target_info->IsGuildBuildingTarget()) return false;
  const auto& key = record->target_info->guild_building_key;
  return std::any_of(board->occupy_my_guild_building_list.begin(), board->occupy_my_guild_building_list.end(),
                     [&key](const P::AssembleInfo& r) {
                       return r.target_info && r.target_info->guild_building_key == key;
                     });
}

// The action of the info button and, for a defended place, of the join button. The occupation is
// looked up at the time of the tap, so it follows the board as it is then and not as it was when
// the row was drawn.
void UiGuildBattleAssembleDefenceItem::SendJoinAssemble() {
  const auto* record = BattleRecord(_battleInfo);
  if (!record || !record->target_info) return;
  // The enemy already holds it: the way back is an attack, not support.
  if (isOccupiedPlanet() || isOccupiedBuilding()) {
    // The name comes from the tables here. The two checks above let only planets and buildings
    // through, which are the kinds BattleTableName can look up.
    SendAttack(BattleTableName(*record->target_info));
    return;
  }
  SendJoinGuildAssemble();
}

// Opens the dispatch page under the attack title. The target is checked again because
// BattleOpenDispatch reads it without a test.
void UiGuildBattleAssembleDefenceItem::SendAttack(const std::string& nameText) {
  const auto* record = BattleRecord(_battleInfo);
  if (!record || !record->target_info) return;
  BattleOpenDispatch(*record, kTextAttackTitle, nameText);
}

// For a place without defenders there is no support list to ask for, so the dispatch page opens
// directly under its own title.
void UiGuildBattleAssembleDefenceItem::SendJoinAssembleEmpty() {
  const auto* record = BattleRecord(_battleInfo);
  if (!record || !record->target_info) return;
  const auto& target = *record->target_info;
  // The target's own name is the starting value. Buildings take theirs from the table, and the
  // council and its turrets use fixed texts. Planets and other kinds keep the starting value.
  std::string name = target.name;
  if (target.IsGuildBuildingTarget()) {
    name = BattleTableName(target);
  } else if (target.IsCenterCouncilTarget()) {
    name = ToLocalize(101596);
  } else if (target.IsCouncilTurretTarget()) {
    name = ToLocalize(100680);
  }
  BattleOpenDispatch(*record, kTextEmptyTitle, name);
}

// Asks the server who supports the target and opens the support page with the answer.
void UiGuildBattleAssembleDefenceItem::SendJoinGuildAssemble() {
  const auto* record = BattleRecord(_battleInfo);
  if (!record || !record->target_info) return;
  // The answer may arrive after this row shows another battle. The callback holds the shared
  // record, so it works on the rally that was tapped and not on whatever _battleInfo is by then.
  const auto assemble = _battleInfo->AssembleInfo_();
  // Sent for the battle page, not the row: the list is drawn again whenever a
  // battle of it ends, which would drop the answer the player waits for.
  Zov::Scene::Ui::SendFor(Vantel::Framework::UI::OpeningOfItsPage(*this),
      std::make_shared<W::GetDefenseSupportersOther>(record->target_info->target_entity_id),
      [assemble](W::GetDefenseSupportersOther& call) {
        // A listed row is no frame of its own: nothing here closes.
        if (!call.IsSuccess() || !call.Receive || call.Receive->reason != 0 || !assemble->target_info) return;
        // Bound after the check above has confirmed the target. The captured record keeps it alive
        // for the rest of the callback.
        const auto& target = *assemble->target_info;
        auto page = UI_::OpenContent<Zov::Scene::Ui::Content::Module::Embassy::UiDefenceSupport>(
            ToLocalize(kTextSupportTitle));
        if (!page) return;
        auto list = std::make_shared<Zov::Scene::Ui::Content::Module::Embassy::UiDefenceSupport::FleetList>(
            call.Receive->defence_supporter_list);
        // For the player's own station the page gets the list alone, without a target to send
        // ships to.
        if (P::RecordContext::IsMe(target.target_entity_id)) {
          page->SetContent(list, true, nullptr);
          return;
        }
        // The same fallback to cell (0, 0) for an incomplete destination as on the dispatch page.
        const Engine::Vector2Int cell = assemble->destination.size() >= 2
                                            ? Engine::Vector2Int(assemble->destination[0], assemble->destination[1])
                                            : Engine::Vector2Int(0, 0);
        page->SetContent(list, target.target_entity_id, target.guild_short_name, assemble->TargetName(), cell,
                         target.target_type, call.Receive->max_ship_count, false);
      },
      nullptr, nullptr, LockType::Delayed);
}

// ---- occupations ----

namespace {

// What an occupation row shows of the held object by its kind: its icon,
// its name and the state text; false for a kind that is never held.
bool BattleOccupiedKind(const P::AssembleInfo& record, const Engine::Ref<Widgets::Sprite>& sprite,
                        const Engine::Ref<Widgets::Label>& name, const Engine::Ref<Widgets::Label>& state) {
  // Needs a record with target information. Both callers return earlier when it is missing.
  const auto& target = *record.target_info;
  int32_t stateText = 0;
  if (target.IsGuildBuildingTarget()) {
    stateText = 102932;
  } else if (target.IsCenterCouncilTarget()) {
    stateText = 103051;
  } else if (target.IsCouncilTurretTarget()) {
    stateText = 103025;
  } else if (target.IsOccupationPlanetTarget()) {
    stateText = 103927;
  } else {
    // Returns before any widget is touched, so the caller has to clear the state text itself.
    return false;
  }
  BattleTargetIcon(sprite, target);
  X::SetText(name, Widgets::EscapeMarkup(record.TargetName()));
  X::SetLocalized(state, stateText);
  return true;
}

}  // namespace

// Sets the captions an occupation row needs. Unlike the rally rows it leaves the caption of the
// distance alone.
void UiGuildBattleOccupyItem::Awake() {
  X::SetLocalized(labelJoinComplete, 102585);
  X::SetLocalized(labelInfo, 103027);
  X::SetLocalized(labelJoin, 105803);
}

void UiGuildBattleOccupyItem::SetOccupation(const std::shared_ptr<BattleInfo>& battle) {
  // A reused row drops the last occupation's countdown before it shows this one.
  _battleInfo = battle;
  // Like the assignment before it, this must come ahead of everything else in a row's Set: the
  // countdown and RefreshTargetInfo both read _battleInfo.
  StartCountdown();
}

// The closing step of both occupation rows. It has to follow all changes of text and visibility,
// because it lays out the table with what is then shown.
void UiGuildBattleOccupyItem::FinishOccupation() {
  BattleShow(widgetHighlight, _battleInfo && _battleInfo->IsHighlight);
  BattleLayout(tableState);
}

// An object of others that the guild's side holds: the occupier is on the friendly side, the held
// object on the hostile side.
void UiGuildBattleAttackBuildingItem::Set(const std::shared_ptr<BattleInfo>& battle) {
  SetOccupation(battle);
  const auto* record = BattleRecord(battle);
  if (!record) return;
  const auto* attacker = record->attacker_info.get();
  // A copy of the start cell, or an empty list without an attacker. The empty list clears both the
  // coordinates and the zone button.
  const std::vector<int32_t> from = attacker ? attacker->start_location : std::vector<int32_t>{};
  X::SetIconModuleSprite(spriteFriendlyType, "icon_guild_commandcenter");
  if (commanderFirendly) commanderFirendly->Set(attacker ? attacker->profile_image : std::string());
  X::SetText(labelFriendlyGuildName, attacker ? Widgets::EscapeMarkup(attacker->GuildShortName()) : std::string());
  X::SetText(labelFriendlyServerName, attacker ? Widgets::EscapeMarkup(attacker->attacker_nickname) : std::string());
  X::SetText(labelFriendlyCoordinates, BattleCell(from));
  BattleZone(buttonFriendlyZone, from, std::string());
  // Fills in the held object and the state text. The parts set after it do not overlap with what
  // it writes.
  RefreshTargetInfo();
  // Counts the fleets listed with the occupation. It is a plain number, since an occupation has no
  // limit of places to show beside it.
  X::SetText(labelFriendlyCount, std::to_string(battle->FleetInfos().size()));
  X::SetText(labelHostileCoordinates, BattleCell(record->destination));
  BattleZone(buttonHostileZone, record->destination, record->account_id);
  FinishOccupation();
}

// Draws the held object on the hostile side. When the target is gone, the names and the state are
// cleared and the icon for a changed destination is shown.
void UiGuildBattleAttackBuildingItem::RefreshTargetInfo() {
  const auto* record = BattleRecord(_battleInfo);
  const auto* target = record && record->target_info ? record->target_info.get() : nullptr;
  if (!target || !target->target_exists) {
    X::SetText(labelHostileGuildShortName, "");
    X::SetText(labelHostileTargetName, "");
    X::SetText(labelState, "");
    X::SetIconModuleSprite(spriteHostileType, "icon_battle_destination_changed");
    // Nothing is held any more: a reused row shows no portrait of the last one.
    if (commanderHostile) commanderHostile->SetEmpty();
    return;
  }
  // The helper sets icon, name and state together, or nothing at all when it returns false.
  if (!BattleOccupiedKind(*record, spriteHostileType, labelHostileTargetName, labelState)) {
    // A reused row keeps no state text of the last occupation.
    X::SetText(labelState, "");
  }
  if (commanderHostile) {
    // A building has no portrait of its own; a reused row shows none.
    if (target->IsGuildBuildingTarget()) {
      commanderHostile->SetEmpty();
    } else {
      commanderHostile->Set(target->profile_image);
    }
  }
  X::SetText(labelHostileGuildShortName, Widgets::EscapeMarkup(target->GuildShortName()));
  // Set for every kind, including those for which the helper returned false and wrote no name.
  X::SetText(labelHostileTargetName, Widgets::EscapeMarkup(record->TargetName()));
}

// The opposite case: the guild's object is held by an enemy. The held object is on the friendly
// side and the occupier on the hostile side.
void UiGuildBattleDefenceBuildingItem::Set(const std::shared_ptr<BattleInfo>& battle) {
  SetOccupation(battle);
  const auto* record = BattleRecord(battle);
  if (!record) return;
  // The held object has no player to picture on this side, so the portrait is emptied for every
  // kind.
  if (commanderFirendly) commanderFirendly->SetEmpty();
  X::SetText(labelFriendlyCoordinates, BattleCell(record->destination));
  BattleZone(buttonFriendlyZone, record->destination, std::string());
  const auto* attacker = record->attacker_info.get();
  if (commanderHostile) commanderHostile->Set(attacker ? attacker->profile_image : std::string());
  // Writes only to the friendly side and the state text. The hostile side below is independent of
  // it.
  RefreshTargetInfo();
  const std::vector<int32_t> from = attacker ? attacker->start_location : std::vector<int32_t>{};
  X::SetText(labelHostileCount, std::to_string(battle->FleetInfos().size()));
  X::SetText(labelHostileCoordinates, BattleCell(from));
  BattleZone(buttonHostileZone, from, record->account_id);
  X::SetIconModuleSprite(spriteHostileType, "icon_guild_commandcenter");
  X::SetText(labelHostileGuildShortName, attacker ? Widgets::EscapeMarkup(attacker->GuildShortName()) : std::string());
  X::SetText(labelHostileTargetName, attacker ? Widgets::EscapeMarkup(attacker->attacker_nickname) : std::string());
  FinishOccupation();
}

// Draws the held object on the friendly side. The portrait needs no handling here because Set has
// already emptied it.
void UiGuildBattleDefenceBuildingItem::RefreshTargetInfo() {
  const auto* record = BattleRecord(_battleInfo);
  const auto* target = record && record->target_info ? record->target_info.get() : nullptr;
  if (!target || !target->target_exists) {
    X::SetText(labelFriendlyGuildName, "");
    X::SetText(labelFriendlyServerName, "");
    X::SetText(labelState, "");
    X::SetIconModuleSprite(spriteFriendlyType, "icon_battle_destination_changed");
    return;
  }
  // The fleets of this battle are the occupier's and are counted on the hostile side, so the
  // friendly count is hidden.
  BattleShow(widgetFriendlyCount, false);
  X::SetText(labelFriendlyGuildName, Widgets::EscapeMarkup(target->GuildShortName()));
  if (!BattleOccupiedKind(*record, spriteFriendlyType, labelFriendlyServerName, labelState)) {
    // The helper wrote nothing for this kind, so the state text of the row's last battle is
    // removed here.
    X::SetText(labelState, "");
  }
}

// ---- page ----

BattlePage::UiGuildBattle(const UiGuildBattle& other)
    : UiPageForZov(other), IScrollViewController(other), togglegroupTab(other.togglegroupTab),
      togglegroupTabEvent(other.togglegroupTabEvent), labelTabOn1(other.labelTabOn1), labelTabOff1(other.labelTabOff1),
      labelTabOn2(other.labelTabOn2), labelTabOff2(other.labelTabOff2), labelTabOn3(other.labelTabOn3),
      labelTabOff3(other.labelTabOff3), reddotAttack(other.reddotAttack), reddotDefence(other.reddotDefence),
      reddotEvent(other.reddotEvent), scrollviewitemBattleAttack(other.scrollviewitemBattleAttack),
      scrollviewitemBattleDefence(other.scrollviewitemBattleDefence),
      scrollviewitemBattleAttackAssemble(other.scrollviewitemBattleAttackAssemble),
      scrollviewitemBattleDefenceAssemble(other.scrollviewitemBattleDefenceAssemble),
      scrollviewitemBattleAttackBuilding(other.scrollviewitemBattleAttackBuilding),
      scrollviewitemBattleDefenceBuilding(other.scrollviewitemBattleDefenceBuilding),
      scrollviewBattle(other.scrollviewBattle), buttonBattleRecord(other.buttonBattleRecord),
      labelButtonBattleRecord(other.labelButtonBattleRecord), labelEmpty(other.labelEmpty) {}

// Detaches the page from the scroll view first. InitializePage gave the view a pointer to this
// page, and the view must not call back into it once it is gone. Then the end-of-battle
// subscriptions and the battles are dropped.
BattlePage::~UiGuildBattle() {
  if (scrollviewBattle) scrollviewBattle->SetController(nullptr);
  if (_cancelables) _cancelables->Dispose();
  ClearBattleList();
}

// Builds the page once. The handlers set here start a cycle: a change of the fleets or of the
// battle asks the server for the war status, and new battle information then calls Refresh.
void BattlePage::InitializePage() {
  UiPageForZov::InitializePage();
  // Later calls stop here, so the event bindings are not added a second time.
  if (_built) return;
  _built = true;
  for (const auto* list : {&labelTabOn1, &labelTabOff1}) {
    for (const auto& label : *list) X::SetLocalized(label, 101661);
  }
  for (const auto* list : {&labelTabOn2, &labelTabOff2}) {
    for (const auto& label : *list) X::SetLocalized(label, 100335);
  }
  for (const auto* list : {&labelTabOn3, &labelTabOff3}) {
    for (const auto& label : *list) X::SetLocalized(label, 100212);
  }
  X::SetLocalized(labelButtonBattleRecord, 103156);
  Engine::Ref<BattlePage> self(this);
  // There are two tab groups, one with the event tab and one without. Both report to the same
  // handler, and Refresh shows one of them at a time.
  for (const auto& group : {togglegroupTab, togglegroupTabEvent}) {
    if (group) group->SetOnToggleChangeToTrue([self](int index) { if (self) self->OnTabChange(index); });
  }
  // Makes this page the controller of the list. This has to happen before the first
  // BuildAndRefresh.
  if (scrollviewBattle) scrollviewBattle->Initialize(this);
  X::SetClickEvent(buttonBattleRecord, [] {
    UI_::OpenContent<UiGuildBattleHistory>(ToLocalize(UiGuildBattleHistory::kTextTitle));
  });
  auto frame = Engine::Ref<UiFrame>(this);
  // These two events only trigger a request and draw nothing. The drawing waits for the
  // GuildBattleInfo event bound below.
  EventHandlerExtensions::BindEvent<Zov::Data::Target::FieldOperationSlot>(
      frame, [](const auto&) { RequestWarStatus(); }, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Zov::Data::Target::GuildBattleUpdate>(
      frame, [](const auto&) { RequestWarStatus(); }, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Zov::Data::Target::GuildBattleInfo>(
      frame, [self](const auto&) { if (self) self->Refresh(); }, EventBind::OpenAndClose);
  // The bound rows are templates for the list. They are hidden so that only the list's own
  // instances appear.
  BattleShow(scrollviewitemBattleAttack, false);
  BattleShow(scrollviewitemBattleDefence, false);
  BattleShow(scrollviewitemBattleAttackAssemble, false);
  BattleShow(scrollviewitemBattleDefenceAssemble, false);
  BattleShow(scrollviewitemBattleAttackBuilding, false);
  BattleShow(scrollviewitemBattleDefenceBuilding, false);
  _sortType = Sort::Normal;
  _sortTargetId.clear();
}

// Returns the page to a neutral state: no sort, no subscriptions and no battles.
void BattlePage::OnClose() {
  // A later opening without a sort target shows no highlight.
  _sortType = Sort::Normal;
  _sortTargetId.clear();
  // The subscriptions go before the battles they watch, so that no battle ending now can refresh a
  // closed page.
  if (_cancelables) _cancelables->Dispose();
  _cancelables.reset();
  ClearBattleList();
  UiPageForZov::OnClose();
}

// Passes no callback. The page is drawn again through its binding to the GuildBattleInfo event, so
// any request for the status elsewhere updates it as well.
void BattlePage::RequestWarStatus() {
  Net::Web::Manager::Send(std::make_shared<W::GuildWarStatus>(), nullptr, nullptr, nullptr, LockType::Delayed);
}

// Opens on a given tab. The fields are set before the request is sent, because Refresh reads them
// when the data arrives.
void BattlePage::SetContent(BattleStatus status) {
  _currentBattleStatus = status;
  _autoSelect = false;
  _sortType = Sort::Normal;
  _sortTargetId.clear();
  RequestWarStatus();
}

// Opens without a given tab. The choice is left to the next Refresh, which knows which lists have
// entries.
void BattlePage::SetContent() {
  _sortType = Sort::Normal;
  _sortTargetId.clear();
  _autoSelect = true;
  RequestWarStatus();
}

// Opens with one target or owner in focus. It always takes the attack tab, since only the attack
// list is sorted and highlighted by the focus.
void BattlePage::SetContent(SortType sortType, const std::string& targetId) {
  _sortType = sortType;
  _sortTargetId = targetId;
  _currentBattleStatus = BattleStatus::Attack;
  _autoSelect = false;
  RequestWarStatus();
}

void BattlePage::OnTabChange(int index) {
  // Tab 1 is defence, tab 2 is events, and every other index, 0 included, is attack.
  _currentBattleStatus = index == 1 ? BattleStatus::Defense : index == 2 ? BattleStatus::Event : BattleStatus::Attack;
  // Once a tab has been chosen, by the player or by Refresh, a later update must not choose
  // another by itself.
  _autoSelect = false;
  // Rebuilds the list for the new tab from its start. The view takes the entries from CurrentList,
  // so the status has to be set before this.
  if (scrollviewBattle) scrollviewBattle->BuildAndRefresh(DevKit_::ScrollView_::ElementScrollView::Location::Front);
}

// Selects a tab in the group that is visible. Refresh must therefore switch the groups before it
// calls this.
void BattlePage::SelectTab(BattleStatus status) {
  const auto& group = togglegroupTabEvent && togglegroupTabEvent->sceneObject()->activeSelf() ? togglegroupTabEvent
                                                                                               : togglegroupTab;
  if (!group) {
    // The status value doubles as the tab index, so the order of the enum must agree with the
    // mapping in OnTabChange.
    OnTabChange(static_cast<int>(status));
    return;
  }
  const int index = static_cast<int>(status);
  // A group without that tab keeps its selection; its handler still runs.
  if (index < static_cast<int>(group->Toggles().size())) group->Select(index, false);
  // Runs the handler even when the selected tab has not changed. After a refresh on the same tab
  // this call is what rebuilds the list.
  group->ExecuteOnToggleChangeOfSelectToggle();
}

// Disposes each battle before dropping it, so that its own countdown does not run on. Afterwards
// all three lists are empty and can be filled again.
void BattlePage::ClearBattleList() {
  for (auto* list : {&_attackList, &_defenceList, &_eventList}) {
    for (const auto& battle : *list) {
      if (battle) battle->Dispose();
    }
    list->clear();
  }
}

// Collects everything the guild's side has started. Each board list is added with its own flag for
// a rally, then the whole is ordered by start time.
void BattlePage::AddAttackList() {
  auto board = BattleBoard();
  if (!board) return;
  // Local copies for the two functions below, so that they do not depend on the page's fields.
  const Sort sort = _sortType;
  const std::string target = _sortTargetId;
  // Only rallies that still gather get the highlight check, so of all attacks only they can light
  // up.
  BattleAddGathering(_attackList, board->assemble_wait_list, false, [sort, target](const P::AssembleInfo& record) {
    return BattleMatches(record, sort, target);
  });
  // A rally on its way is still marked as a rally, although it can no longer be joined.
  BattleAdd(_attackList, board->assemble_moving_list, true, false);
  BattleAdd(_attackList, board->attack_list, false, false);
  BattleAdd(_attackList, board->attack_other_guild_building_list, false, false);
  BattleAdd(_attackList, board->occupy_other_occupation_planet_list, false, false);
  BattleAdd(_attackList, board->occupy_other_guild_building_list, false, false);
  BattleAdd(_attackList, board->attack_other_occupation_planet_list, false, false);
  BattleByStart(_attackList);
  // Without a focus the order by latest start stands.
  if (sort == Sort::Normal) return;
  // Aimed at the sort target first, earliest started first among them.
  std::stable_sort(_attackList.begin(), _attackList.end(), [sort, target](const auto& a, const auto& b) {
    const auto* ra = BattleRecord(a);
    const auto* rb = BattleRecord(b);
    const bool ma = ra && BattleMatches(*ra, sort, target);
    const bool mb = rb && BattleMatches(*rb, sort, target);
    // Matches go first. Among the others the comparison is always false, and the stable sort then
    // keeps their order. With matches started at 200 and 100 and another battle at 300, the result
    // is 100, 200, 300.
    if (ma != mb) return ma;
    return ma && mb && ra->time_started < rb->time_started;
  });
}

// Collects what is directed against the guild, including its objects already held by an enemy. No
// highlight function is passed, so nothing is lit in this list.
void BattlePage::AddDefenceList() {
  auto board = BattleBoard();
  if (!board) return;
  BattleAddGathering(_defenceList, board->enemy_assemble_wait_list, false, nullptr);
  BattleAdd(_defenceList, board->enemy_assemble_moving_list, true, false);
  BattleAdd(_defenceList, board->defence_list, false, false);
  BattleAdd(_defenceList, board->attack_my_guild_building_list, false, false);
  BattleAdd(_defenceList, board->occupy_my_guild_building_list, false, false);
  BattleAdd(_defenceList, board->attack_occupation_planet_list, false, false);
  BattleAdd(_defenceList, board->occupy_occupation_planet_list, false, false);
  BattleByStart(_defenceList);
}

void BattlePage::AddEventList() {
  auto board = BattleBoard();
  if (!board) return;
  // The rally flag tells the two kinds of rebel attack apart: the special ones get the rally row
  // in ItemTemplateFor, the plain ones the single row.
  BattleAdd(_eventList, board->rebels_defence_list, false, true);
  BattleAdd(_eventList, board->rebels_special_defence_list, true, true);
  BattleByStart(_eventList);
}

// Rebuilds the page from the board: the lists first, then the badges that count them, then the
// visible tab group and at last the tab. Any change of the battle data and the end of a listed
// battle both lead here.
void BattlePage::Refresh() {
  // All three lists are emptied first. The methods below only append, so without this every battle
  // would appear twice.
  ClearBattleList();
  AddAttackList();
  AddDefenceList();
  AddEventList();
  // The badges count the listed battles. One whose completion time has passed is not included,
  // even if the board still has it.
  BattleBadges(reddotAttack, _attackList.size());
  BattleBadges(reddotDefence, _defenceList.size());
  BattleBadges(reddotEvent, _eventList.size());
  auto board = BattleBoard();
  // Passed rebel battles count here: the event tabs stay while any is reported.
  const bool events = board && (!board->rebels_defence_list.empty() || !board->rebels_special_defence_list.empty());
  // Exactly one group is made visible. SelectTab reads this visibility, so the order of these
  // steps matters.
  BattleShow(togglegroupTab, !events);
  BattleShow(togglegroupTabEvent, events);
  if (!_autoSelect) {
    // Keeps the player on the present tab. Selecting it again rebuilds its list with the new
    // battles.
    SelectTab(_currentBattleStatus);
    return;
  }
  // The automatic choice is made once per opening, so later updates do not move the player to
  // another tab.
  _autoSelect = false;
  BattleStatus tab = BattleStatus::Attack;
  // Defence has priority, then attack, then events. With two attacks and one defence the page
  // opens on defence. With nothing listed it opens on attack.
  if (!_defenceList.empty()) {
    tab = BattleStatus::Defense;
  } else if (!_attackList.empty()) {
    tab = BattleStatus::Attack;
  } else if (!_eventList.empty()) {
    tab = BattleStatus::Event;
  }
  SelectTab(tab);
}

// Returns a reference to the page's own list, not a copy. Its entries are valid until the next
// ClearBattleList, so it should be used at once and not stored.
const UiGuildBattle::BattleList& BattlePage::CurrentList() const {
  switch (_currentBattleStatus) {
    case BattleStatus::Defense: return _defenceList;
    case BattleStatus::Event: return _eventList;
    default: return _attackList;
  }
}

// The item kind of an entry of the current tab: single, building or rally.
Engine::Ref<DevKit_::ScrollView_::IScrollViewItem> BattlePage::ItemTemplateFor(
    const std::shared_ptr<BattleInfo>& battle) const {
  // Stays empty for a missing battle, and the caller then adds no line for it.
  Engine::Ref<DevKit_::ScrollView_::IScrollViewItem> item;
  if (!battle) return item;
  switch (_currentBattleStatus) {
    case BattleStatus::Attack:
      // Single attacks are tested first, then occupations. Whatever is left counts as a rally,
      // whether it gathers or is already moving.
      if (battle->IsAttack() || battle->IsAttackObject()) {
        item = scrollviewitemBattleAttack;
      } else if (battle->IsAttackOccpuyObject()) {
        item = scrollviewitemBattleAttackBuilding;
      } else {
        item = scrollviewitemBattleAttackAssemble;
      }
      break;
    case BattleStatus::Defense:
      // The same order of tests for the defence tab, with the defence rows as results.
      if (battle->IsDefence() || battle->IsDefenceObject()) {
        item = scrollviewitemBattleDefence;
      } else if (battle->IsDefenceOccupyBuilding()) {
        item = scrollviewitemBattleDefenceBuilding;
      } else {
        item = scrollviewitemBattleDefenceAssemble;
      }
      break;
    case BattleStatus::Event:
      // Event battles borrow the rows of the defence tab. Those rows recognize rebels by
      // IsEventType and draw them accordingly.
      item = battle->IsGathering ? Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>(scrollviewitemBattleDefenceAssemble)
                                 : Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>(scrollviewitemBattleDefence);
      break;
  }
  return item;
}

// Called by the view when it rebuilds. It adds one template per battle in list order, which lets
// the view's index find the battle again in OnUpdateScrollViewInstance.
void BattlePage::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  // Drops the subscriptions of the previous build. Without this each rebuild would add another
  // refresh for the same battle's end.
  if (_cancelables) _cancelables->Dispose();
  _cancelables = std::make_shared<Rx::CompositeDisposable>();
  BattleShow(labelEmpty, false);
  const auto& list = CurrentList();
  if (list.empty()) {
    // The attack tab has its own empty text, and the defence and event tabs share the other one.
    X::SetLocalized(labelEmpty, _currentBattleStatus == BattleStatus::Attack ? 101095 : 101096);
    BattleShow(labelEmpty, true);
  }
  Engine::Ref<BattlePage> self(this);
  for (const auto& battle : list) {
    if (!battle) continue;
    // One second after a battle's countdown ends the page reads the board again.
    _cancelables->Add(battle->AddOnEndObservable([self] { if (self) self->Refresh(); }));
    if (auto item = ItemTemplateFor(battle)) buildMeta.push_back(item);
  }
}

void BattlePage::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  const auto& list = CurrentList();
  // The index belongs to the view's last build, while the list may have become shorter since.
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return;
  const auto& battle = list[static_cast<size_t>(index)];
  // An instance of another kind than the entry's (the list changed under
  // the view) is left unfilled.
  const auto kind = ItemTemplateFor(battle);
  // Compares the exact class, not just a common base. A rally row filled with a single battle
  // would pass a cast to the base but show the wrong layout.
  if (!kind || !item || typeid(*item.Get()) != typeid(*kind.Get())) return;
  // Set is called through the common base, so each kind of row draws the battle in its own way.
  if (auto row = item.As<UiGuildBattleItem>()) row->Set(battle);
}

// Visits the bound parts of the page. The labels and badges of a tab are lists, so their elements
// are visited one by one. The battle lists are left out, as they hold battle data and not bound
// parts.
void BattlePage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(togglegroupTab);
  v(togglegroupTabEvent);
  for (auto* list : {&labelTabOn1, &labelTabOff1, &labelTabOn2, &labelTabOff2, &labelTabOn3, &labelTabOff3}) {
    for (auto& label : *list) v(label);
  }
  for (auto* list : {&reddotAttack, &reddotDefence, &reddotEvent}) {
    for (auto& badge : *list) v(badge);
  }
  v(scrollviewitemBattleAttack);
  v(scrollviewitemBattleDefence);
  v(scrollviewitemBattleAttackAssemble);
  v(scrollviewitemBattleDefenceAssemble);
  v(scrollviewitemBattleAttackBuilding);
  v(scrollviewitemBattleDefenceBuilding);
  v(scrollviewBattle);
  v(buttonBattleRecord);
  v(labelButtonBattleRecord);
  v(labelEmpty);
}

}  // namespace Zov::Scene::Ui::Content::Guild::GuildBattle
