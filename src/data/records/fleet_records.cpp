/*
 * Supplies the computed parts of the fleet records: display names, icon names, coordinate texts
 * and end times, and it registers the record types. The name and icon methods go through a
 * target's kind tests from top to bottom, then read either the record itself or a game table by
 * key, and localize the result. Absent targets, table rows or coordinates give an empty text or a
 * fixed fallback and not a failure. One constructor also completes its list of areas, and the
 * derived ship table has to be rebuilt by a call when the ship ids change.
 */
#include "data/records/fleet_records.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "core/number/number.h"
#include "core/util/debug/debug.h"
#include "core/util/text/string_format.h"
#include "data/records/record_context.h"
#include "data/records/record_text.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"

namespace Zov::Data::Source::Packet {

namespace {
// "X{0} : Y{1}" of a location list; the empty text, with an error line, when it is short.
std::string LocationText(const std::vector<int32_t>& location, const char* what) {
  // Guards both index reads below. Only a lower bound is checked: further numbers are ignored, so
  // {120, 45, 7} gives "X120 : Y45".
  if (location.size() < 2) {
    Debug::LogErrorFormat("{0}: the location holds {1} numbers, not two", what, location.size());
    return std::string();
  }
  return Zov::Text::Format("X{0} : Y{1}", location[0], location[1]);
}
}  // namespace

// Fills ship_types from ship_ids, keeping the highest id for each class. Call it again after
// ship_ids changes, as nothing here does so by itself.
void FleetSummary::MakeShipTypes() {
  // Without this, classes from an earlier call would stay in the table after their ships have
  // left.
  ship_types.clear();
  for (int32_t id : ship_ids) {
    // The class is the id without its last two digits: 1203 and 1207 both give class 12.
    const int32_t ship_class = id / 100;
    // try_emplace inserts only when the class is new and otherwise leaves the stored id alone,
    // reporting which happened in added.
    auto [it, added] = ship_types.try_emplace(ship_class, id);
    // A later, higher id replaces the stored one. The ids 1203, 1207, 1101 end as 12 with 1207 and
    // 11 with 1101, whatever their order.
    if (!added && it->second < id) it->second = id;
  }
}

std::string AssembleInfo::AttackerInfo::LocationString() const {
  return LocationText(start_location, "AssembleInfo.AttackerInfo.LocationString");
}

namespace {

using Zov::Extension::ToLocalize;
using Zov::Table::Manager;

// An unknown key gives an empty name, so callers need no row check of their own.
std::string GuildBuildingName(int32_t key) {
  const auto* row = Manager::guild_building.GetItem(key);
  return row ? ToLocalize(row->NAME_) : std::string();
}

// Text 103026 with the base's LEVEL, a blank and the base's name.
std::string PirateBaseName(const std::string& planet_key) {
  // The row pointer must be tested before LEVEL and NAME_ are read; a missing base yields an empty
  // text, not a level without a name.
  const auto* row = Manager::pirate_resource_planet.GetItem(planet_key);
  if (!row) return std::string();
  return Zov::Text::Format(ToLocalize(103026), row->LEVEL) + " " + ToLocalize(row->NAME_);
}

// The text whose id the name holds; empty when it is not a number.
std::string TextOfNumber(const std::string& name) {
  // The optional keeps a text that is no number apart from a real id of 0, and it must be tested
  // before it is read.
  const std::optional<int32_t> id = TryParseInt32(name);
  return id ? ToLocalize(*id) : std::string();
}

}  // namespace

// Picks the source of the name by the kind of target. The first test that passes decides, so the
// order matters for a target that would pass more than one.
std::string AssembleInfo::TargetName() const {
  if (!target_info) return std::string();
  const TargetInfo& t = *target_info;
  // A station's name is shown as it stands, without treating it as a text id.
  if (t.IsStationTarget()) return t.name;
  if (t.IsGuildBuildingTarget()) return GuildBuildingName(t.guild_building_key);
  if (t.IsCenterCouncilTarget()) return ToLocalize(101596);
  if (t.IsCouncilTurretTarget()) return ToLocalize(100680);
  // Here the name field holds a text id in digits: "101596" would show text 101596, not the
  // digits.
  if (t.IsOccupationPlanetTarget()) return TextOfNumber(t.name);
  if (t.IsPirateResourceBase()) return PirateBaseName(t.planet_key);
  // Both kinds read the same enemy table, so one branch serves them. A row of level 12 gives
  // "Lv.12 " and the localized name; without a row the result is empty.
  if (t.IsEventCampTarget() || t.IsMonsterTarget()) {
    const auto* row = Manager::enemy_group.GetItem(t.enemy_group);
    return row ? Zov::Text::Format("Lv.{0} {1}", row->LEVEL, ToLocalize(row->NAME_)) : std::string();
  }
  return TextOfNumber(t.name);
}

std::string Situation::TargetIconName() const {
  // Built once, on the first call, and used as the answer for an absent target, an unknown kind
  // and a missing row of two of the tables.
  static const std::string kChanged = "icon_battle_destination_changed";
  if (!target_info) return kChanged;
  const TargetInfo& t = *target_info;
  if (t.IsStation()) return "icon_guild_commandcenter";
  if (t.IsGuildBuilding()) {
    const auto* row = Manager::guild_building.GetItem(t.guild_building_key);
    return row ? row->IMAGE : kChanged;
  }
  if (t.IsCenterCouncil()) return "icon_guild_assembly";
  if (t.IsCouncilTurret()) return "icon_guild_turret";
  if (t.IsOccupationPlanet()) {
    const auto* row = Manager::planet_etc.GetItem(t.planet_key);
    // Unlike the other table lookups here, a missing row falls back to grade 1 and not to
    // kChanged. Grade 3 gives "icon_occupation_planet_g03".
    return Zov::Text::Format("icon_occupation_planet_g0{0}", row ? row->GRADE : 1);
  }
  if (t.IsFieldOccupation()) return "icon_occupation";
  if (t.IsPirateResourceBase()) {
    const auto* row = Manager::pirate_resource_planet.GetItem(t.planet_key);
    return row ? row->ICON : kChanged;
  }
  return kChanged;
}

// Resembles AssembleInfo::TargetName but works on another TargetInfo type with its own kind tests,
// so a new kind of target may have to be added in both.
std::string Situation::TargetName() const {
  if (!target_info) return std::string();
  const TargetInfo& t = *target_info;
  // The player's own station is recognised by object_id and shown with text 105814 in place of its
  // name.
  if (t.IsStation()) return RecordContext::IsMe(t.object_id) ? ToLocalize(105814) : t.name;
  if (t.IsCenterCouncil()) return ToLocalize(101596);
  if (t.IsCouncilTurret()) return ToLocalize(100680);
  if (t.IsGuildBuilding()) return GuildBuildingName(t.guild_building_key);
  // Takes the name from the planet table by planet_key, whereas the assembly version reads a text
  // id out of the name field.
  if (t.IsOccupationPlanet()) {
    const auto* row = Manager::planet_etc.GetItem(t.planet_key);
    return row ? ToLocalize(row->NAME_) : std::string();
  }
  if (t.IsPirateResourceBase()) return PirateBaseName(t.planet_key);
  // The remaining kinds show the raw name; it is not parsed as a text id as in the assembly
  // version.
  return t.name;
}

std::string AssembleInfo::TargetOwnerName() const {
  if (!target_info) return std::string();
  std::string guild = target_info->GuildShortName();
  // The blank is added only with a guild: "ABC" and "Kim" give "ABC Kim", and without a guild the
  // result is "Kim" with no leading blank.
  return guild.empty() ? target_info->owner_name : guild + " " + target_info->owner_name;
}

// Converts the whole-number coordinates to floats, which are exact up to 16777216. A list that is
// too short logs an error and gives the zero vector.
Engine::Vector2 AssembleInfo::Dist() const {
  if (destination.size() < 2) {
    Debug::LogErrorFormat("AssembleInfo.Dist: the destination holds {0} numbers, not two", destination.size());
    return Engine::Vector2::zero();
  }
  return {static_cast<float>(destination[0]), static_cast<float>(destination[1])};
}

std::string AssembleInfo::DestinationString() const {
  return LocationText(destination, "AssembleInfo.DestinationString");
}

namespace {
// Finds the fleet of the account that called the assembly. The pointer refers into
// info.fleet_info, so it is valid only while that record lives and its list is unchanged. The
// argument what names the caller in the error line.
const FleetInfo* LeaderFleet(const AssembleFleetInfo& info, const char* what) {
  if (!info.assemble_event) {
    Debug::LogErrorFormat("{0}: the record has no assemble_event", what);
    return nullptr;
  }
  // The first fleet with the event's account_id wins. The loop goes by reference, since the
  // address of a copy would dangle after the return.
  for (const auto& fleet : info.fleet_info) {
    if (fleet.account_id == info.assemble_event->account_id) return &fleet;
  }
  // No match also gives null but logs nothing, in contrast to a missing assemble_event.
  return nullptr;
}
}  // namespace

std::string AssembleFleetInfo::AssembleOwnerName() const {
  const FleetInfo* fleet = LeaderFleet(*this, "AssembleFleetInfo.AssembleOwnerName");
  // The guild name stands in brackets here, as in "[ABC] Kim", unlike in TargetOwnerName.
  return fleet ? "[" + fleet->guild_short_name + "] " + fleet->name : std::string();
}

std::string AssembleFleetInfo::AssembleOwnerProfile() const {
  const FleetInfo* fleet = LeaderFleet(*this, "AssembleFleetInfo.AssembleOwnerProfile");
  return fleet ? fleet->profile_image : std::string();
}

// Exact, case-sensitive lookup. An unknown text and the text "none" both give Type::none, so the
// result cannot tell them apart.
RadarNotify::Type RadarNotify::ParseType(std::string_view text) {
  // Keep the count 9 in step with the rows. A larger count would leave a slot with an empty name,
  // and an empty text would then match it.
  static constexpr std::array<std::pair<std::string_view, Type>, 9> kNames{{
      {"none", Type::none},
      {"attack", Type::attack},
      {"scout", Type::scout},
      {"attack_assemble", Type::attack_assemble},
      {"defense_support", Type::defense_support},
      {"transport", Type::transport},
      {"defense_assemble", Type::defense_assemble},
      {"monster_attack", Type::monster_attack},
      {"monster_attack_assemble", Type::monster_attack_assemble},
  }};
  for (const auto& [name, value] : kNames) {
    if (name == text) return value;
  }
  return Type::none;
}

// typeText has to live only for the length of this call, because the parsed value is stored and
// not the view.
RadarNotify::RadarNotify(std::string id, std::string_view typeText, int64_t endTime, bool ignore)
    : event_id(std::move(id)), event_type(ParseType(typeText)), is_ignore(ignore), event_end_time(endTime) {}

// Makes sure the list holds an entry with area_id 999. Areas 1 and 2 become 1, 2, 999, and an
// empty list ends with that single entry.
ZoneAreaInfosBySectorId::ZoneAreaInfosBySectorId(int32_t sectorId, std::vector<ZoneAreaInfo> infos)
    : SectorId(sectorId), Infos(std::move(infos)) {
  // Reads the member Infos; the parameter infos has been moved from by now and must not be used.
  for (const auto& area : Infos) {
    // Leaves the constructor early when the entry is already there, so no second one is added. The
    // members are set at this point, so the object is complete.
    if (area.area_id == 999) return;
  }
  ZoneAreaInfo outside;
  outside.planet_key = "";
  outside.area_id = 999;
  outside.guild_id = 0;
  Infos.push_back(std::move(outside));
}

// The end is the start plus gather_max divided by mining_speed, without the fraction. For a start
// of 1000, a maximum of 500 and a speed of 2.5, the span is 200 and the end 1200.
int64_t GatherInfo::gather_end_time() const {
  // The cast makes this a float division. With IEEE floats a speed of 0 gives infinity, or NaN
  // when gather_max is 0 too; NaN fails both bound comparisons, so the isfinite test is what
  // catches it.
  const float span = static_cast<float>(gather_max) / mining_speed;
  // Beyond these bounds the truncation to 64 bits has no value.
  if (!std::isfinite(span) || span >= 9.2e18f || span <= -9.2e18f) {
    Debug::LogErrorFormat("GatherInfo.gather_end_time: no end for gather_max {0} at mining_speed {1}", gather_max,
                          mining_speed);
    // With no usable span the gathering ends when it starts, so callers still get a time.
    return gather_start_time;
  }
  // The span is cut to a whole number before the addition, which keeps the sum in 64-bit integers;
  // a large start time would lose its low digits in float.
  return Zov::Number::Add(gather_start_time, Zov::Number::TruncToInt64(span));
}

bool AssembleInfoExtension::IsPassed(const AssembleInfo& assembly) {
  return RecordContext::IsPassed(assembly.time_complete);
}

// Registers each record type that is defined at the end of the file; a new record needs a line in
// both lists. The nested TargetInfo and ExtraData types are separate per owner, so each is
// registered under its full C++ name.
void RegisterFleetRecords() {
  using namespace Zov::X;
  RegisterRecord<FleetInfo>();
  RegisterRecord<FleetInfo::TargetInfo>();
  RegisterRecord<FleetSummary>();
  RegisterRecord<FleetPreset>();
  RegisterRecord<FleetPresetList>();
  RegisterRecord<FieldOperationSlotInfo>();
  RegisterRecord<PacketFleets>();
  RegisterRecord<AssembleInfo>();
  RegisterRecord<AssembleInfo::TargetInfo>();
  RegisterRecord<AssembleInfo::AttackerInfo>();
  RegisterRecord<AssembleInfo::ExtraData>();
  RegisterRecord<AssembleFleetInfo>();
  RegisterRecord<Situation>();
  RegisterRecord<Situation::TargetInfo>();
  RegisterRecord<Situation::ExtraData>();
  RegisterRecord<SituationList>();
  RegisterRecord<ApproachInfo>();
  RegisterRecord<RadarNotify>();
  RegisterRecord<AddRadarNotify>();
  RegisterRecord<DeleteRadarNotify>();
  RegisterRecord<KillInfo>();
  RegisterRecord<HarvestInfo>();
  RegisterRecord<DefenseInfo>();
  RegisterRecord<WarDetailShipInfo>();
  RegisterRecord<WarDetail>();
  RegisterRecord<FirstKillInfo>();
  RegisterRecord<FirstKillInfoForAuthSelect>();
  RegisterRecord<OnNotifyRemoveFirstKillInfo>();
  RegisterRecord<SectorDefenceInfo>();
  RegisterRecord<StationBuff>();
  RegisterRecord<Station>();
  RegisterRecord<StationBuffs>();
  RegisterRecord<commandcenter_hp_update>();
  RegisterRecord<ZoneAreaInfo>();
  RegisterRecord<ZoneAreaInfosBySectorId>();
  RegisterRecord<LastMoveTimeToArea>();
  RegisterRecord<FieldStructureInfo>();
  RegisterRecord<PlanetBuildingInfo>();
  RegisterRecord<GatherInfo>();
}

}  // namespace Zov::Data::Source::Packet

// The record infos of fleet_records.h.
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::FleetInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::FleetInfo::TargetInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::FleetSummary)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::FleetPreset)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::FleetPresetList)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::FieldOperationSlotInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::PacketFleets)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::AssembleInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::AssembleInfo::TargetInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::AssembleInfo::AttackerInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::AssembleInfo::ExtraData)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::AssembleFleetInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::Situation)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::Situation::TargetInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::Situation::ExtraData)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SituationList)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::ApproachInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::RadarNotify)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::AddRadarNotify)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::DeleteRadarNotify)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::KillInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::HarvestInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::DefenseInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::WarDetailShipInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::WarDetail)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::FirstKillInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::FirstKillInfoForAuthSelect)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::OnNotifyRemoveFirstKillInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SectorDefenceInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::StationBuff)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::Station)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::StationBuffs)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::commandcenter_hp_update)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::ZoneAreaInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::ZoneAreaInfosBySectorId)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::LastMoveTimeToArea)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::FieldStructureInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::PlanetBuildingInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GatherInfo)
