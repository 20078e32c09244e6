#pragma once
// Map entities: the objects a sector server shows on the galaxy map, with a fixed
// position (stations, planets, monsters, camps, the council and its turrets,
// guild buildings and flags, pirate bases). The class of each comes from its
// `type` text; the moving kinds are in path_records.h.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/field/carrying.h"
#include "core/field/field_position.h"
#include "core/x/inline_list.h"
#include "data/records/fleet_records.h"
#include "data/records/guild_flag.h"
#include "data/records/guild_war_records.h"
#include "data/records/person.h"
#include "data/records/source_data.h"
#include "data/records/term.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/guild_tables.h"
#include "platform/engine/math.h"

namespace Zov::Data::Source::Packet {

// Whether an attack or an arrival on the entity is possible now.
class IMapEntity {
 public:
  virtual ~IMapEntity() = default;
  virtual bool IsEnableAttack() const = 0;
  virtual bool IsEnableArrival() const = 0;
};

// Whose the entity is.
class IMapEntityWithOwner {
 public:
  virtual ~IMapEntityWithOwner() = default;
  virtual std::string AccountId() const = 0;
  virtual int32_t GuildId() const = 0;
  virtual bool IsMine() const = 0;
  virtual bool IsAlliance() const = 0;
};

class IMapEntityWithOccupant {
 public:
  virtual ~IMapEntityWithOccupant() = default;
  virtual std::string OccupantId() const = 0;
  virtual int32_t OccupantGuildId() const = 0;
};

// Marks an entity the client builds itself; refreshing an area never drops it.
class ILocalMapEntity {
 public:
  virtual ~ILocalMapEntity() = default;
};

// A text field of an embedded person; the empty text without the person.
inline std::string PersonText(const std::shared_ptr<Person>& person, std::string Person::*member) {
  return person ? (*person).*member : std::string();
}
inline void SetPersonText(const std::shared_ptr<Person>& person, std::string Person::*member,
                          const std::string& value) {
  if (person) (*person).*member = value;
}
// The player's guild id is 1 or more and equals `guild_id`.
bool IsAllianceGuild(int32_t guild_id);
// A term whose start and end are both set, whose start has passed and whose end has not.
bool IsRunningTerm(const std::shared_ptr<Term>& term);

// A map entity's cell, [x, y] in its sector, kept inside the record: a
// packet's entities come and go without an allocation for their cells.
using MapCell = Zov::X::InlineList<int32_t, 2>;

struct MapEntity : Zov::X::XObject,
                   Zov::Data::ISourceData,
                   Zov::Scene::Field::ICarrying,
                   IMapEntity {
  ZOV_RECORD_DECLARE(MapEntity, Zov::X::XObject, "Zov.Data.Source.Packet.MapEntity")

  // The kinds; carried on the wire only as the `type` text.
  enum class Type : int32_t {
    none = 0,
    station = 1,
    resource_planet = 2,
    monster = 3,
    free_camp = 4,
    path = 5,
    revolution_station = 6,
    occupation_planet = 7,
    center_council = 8,
    council_turret = 9,
    field_occupation = 10,
    guild_building = 11,
    event_camp = 12,
    visit_object = 13,
    battle_in = 14,
    assemble_path = 15,
    occupation_planet_building = 16,
    guild_flag = 17,
    pirate_resource_base = 18,
    Count = 19,
  };

  ZOV_FIELDS(
    (std::string, id)
    (int32_t, server_id)
    (MapCell, location)
    (std::string, name)
    (int32_t, flags)
    (std::string, type)
    (int32_t, entity_size, 1)
    (int64_t, update_time)
    (int64_t, create_time)
    (std::vector<int32_t>, assemble_data)
    (Zov::X::Dict<int32_t>, assemble_guild_dict))

  // Each map entity class has a constructor of its own, so that making one
  // (every entity of every packet) sets its members from their initialisers
  // alone: a class without one is zeroed whole before its members are set.
  MapEntity() {}

  // Own type's full name, a dot and the entity id.
  void WriteDataKeys(std::vector<std::string>& keys) const override { WriteIdDataKey(keys, *this, id); }

  // Virtual operations, in the order the field objects rely on.
  virtual std::string Name() const { return std::string(); }
  virtual std::string TableKey() const { return std::string(); }
  // The field object's template in the world-object bundle: the type text.
  virtual std::string TemplateName() const { return type; }
  // The object that draws the entity; the empty text means none.
  virtual std::string RenderingObjectTemplateName() const { return std::string(); }
  // The rectangle (galaxy cells) contains the entity's galaxy cell: min edges in, max edges out.
  bool IsContained(const Engine::Rect& rect) const override;
  bool IsContains(Engine::Vector2Int locationInGalaxy) const override;
  // Nothing shown differs: same id, Name and type text.
  virtual bool Equals(const MapEntity* other) const;
  // Asked of the stored record with the incoming one that replaces it.
  virtual bool IsNeedChangeWith(const MapEntity* other) const;
  virtual void OnChange() {}
  bool IsEnableAttack() const override { return true; }
  bool IsEnableArrival() const override { return true; }

  const std::string& Id() const override { return id; }
  int32_t SectorId() const override { return server_id; }
  // The entity's cell as a field position, computed once.
  const ::Zov::FieldPosition& FieldPosition() const;
  // `type` as a kind; a text that names no kind reads none (and is read again next time).
  Type EnumType() const;
  static Type ParseType(std::string_view text);
  // The kind named exactly `text`, as its code; false when it names none.
  static bool TypeFromName(std::string_view text, int32_t& value);
  Engine::Vector3 Position() const { return FieldPosition().WorldPosition; }
  // The middle of the entity's square footprint, at height 0.
  Engine::Vector3 CenterPosition() const;
  // The rallies of a guild gathered against this entity; 0 for a guild id below 1.
  int32_t GetAssembleCount(int32_t guild_id) const;

  // The class of a map-entity object whose "type" is `type`: the class named
  // "Zov.Data.Source.Packet." + type + "_MapEntity" when it is a map entity, null
  // when that class is no map entity, a plain MapEntity when no class has the name.
  static std::shared_ptr<Zov::X::XObject> CreateMapEntity(std::string_view type);

 private:
  // Client-side caches: sector -1 marks the position as not computed yet.
  mutable ::Zov::FieldPosition _fieldPosition = UncomputedPosition();
  mutable Type _enumType = Type::none;
  static ::Zov::FieldPosition UncomputedPosition() {
    ::Zov::FieldPosition p;
    p.SectorId = -1;
    return p;
  }
};

// A player's station; its id is its owner's account id.
struct station_MapEntity : MapEntity, IMapEntityWithOwner {
  ZOV_RECORD_DECLARE(station_MapEntity, MapEntity, "Zov.Data.Source.Packet.station_MapEntity")
  station_MapEntity() {}  // see MapEntity()
  ZOV_FIELDS(
    (int64_t, last_move_time)
    (int32_t, level)
    (std::shared_ptr<Person>, owner)
    (bool, is_waiting_assemble)
    (std::shared_ptr<Term>, shield_term)
    (std::shared_ptr<Term>, fire_term)
    (std::string, nation))

  std::string Name() const override { return PersonText(owner, &Person::nickname); }
  std::string ProfileImage() const { return PersonText(owner, &Person::profile_image); }
  // The owner's station skin template (skin kind 1), else the station model of
  // the level (station_base_prefab), empty without a row.
  std::string RenderingObjectTemplateName() const override;
  std::string GuildShortName() const { return PersonText(owner, &Person::guild_short_name); }
  std::string GuildName() const { return PersonText(owner, &Person::guild_name); }
  std::string GuildMark() const { return PersonText(owner, &Person::guild_emblem); }
  void SetGuildShortName(const std::string& value) { SetPersonText(owner, &Person::guild_short_name, value); }
  void SetGuildName(const std::string& value) { SetPersonText(owner, &Person::guild_name, value); }
  void SetGuildMark(const std::string& value) { SetPersonText(owner, &Person::guild_emblem, value); }
  bool IsMyGuildWaitingAssemble() const;
  // A shield whose start and end are both set, that has started and not ended.
  bool IsProtected() const { return IsRunningTerm(shield_term); }
  bool IsFired() const { return IsRunningTerm(fire_term); }
  bool IsEnableAttack() const override { return !IsProtected(); }
  std::string AccountId() const override { return id; }
  int32_t GuildId() const override { return owner ? owner->guild_id : 0; }
  bool IsMine() const override;
  bool IsAlliance() const override { return IsAllianceGuild(GuildId()); }
  bool Equals(const MapEntity* other) const override;
};

// A resource planet that fleets harvest.
struct resource_planet_MapEntity : MapEntity, IMapEntityWithOwner {
  ZOV_RECORD_DECLARE(resource_planet_MapEntity, MapEntity, "Zov.Data.Source.Packet.resource_planet_MapEntity")
  resource_planet_MapEntity() {}  // see MapEntity()
  ZOV_FIELDS(
    (int32_t, level)
    (std::string, resource_type)
    (int32_t, amount)
    (std::shared_ptr<Person>, occupant)
    (std::shared_ptr<Term>, harvest_term)
    (float, mining_per_seconds))

  // resource_type, "_" and the level with at least two digits (metal_03).
  std::string TableKey() const override;
  std::string AccountName() const { return PersonText(occupant, &Person::nickname); }
  std::string ProfileImage() const { return PersonText(occupant, &Person::profile_image); }
  std::string GuildName() const { return PersonText(occupant, &Person::guild_name); }
  std::string GuildShortName() const { return PersonText(occupant, &Person::guild_short_name); }
  void SetGuildName(const std::string& value) { SetPersonText(occupant, &Person::guild_name, value); }
  void SetGuildShortName(const std::string& value) { SetPersonText(occupant, &Person::guild_short_name, value); }
  int64_t HarvestStartTime() const { return harvest_term ? harvest_term->start_time : 0; }
  int64_t HarvestEndTime() const { return harvest_term ? harvest_term->end_time : 0; }
  std::string RenderingObjectTemplateName() const override;
  std::string AccountId() const override { return PersonText(occupant, &Person::account_id); }
  int32_t GuildId() const override { return occupant ? occupant->guild_id : 0; }
  bool IsMine() const override;
  bool IsAlliance() const override { return IsAllianceGuild(GuildId()); }
  bool Equals(const MapEntity* other) const override;
};

// A monster; enemy_group keys its enemy_group row.
struct monster_MapEntity : MapEntity {
  ZOV_RECORD_DECLARE(monster_MapEntity, MapEntity, "Zov.Data.Source.Packet.monster_MapEntity")
  monster_MapEntity() {}  // see MapEntity()
  ZOV_FIELDS(
    (std::string, enemy_group)
    (std::string, sub_type)
    (int64_t, life_limit_time))

  std::string TableKey() const override { return enemy_group; }
  // The enemy_group row under enemy_group, or null.
  const Zov::Table::enemy_groupTableItem* TableItem() const;
  // The row's PREFAB; empty without row.
  std::string RenderingObjectTemplateName() const override;
  bool Equals(const MapEntity* other) const override;
};

// A free camp.
struct free_camp_MapEntity : MapEntity {
  ZOV_RECORD_DECLARE(free_camp_MapEntity, MapEntity, "Zov.Data.Source.Packet.free_camp_MapEntity")
  free_camp_MapEntity() {}  // see MapEntity()
  ZOV_FIELDS(
    (std::string, enemy_group)
    (int32_t, current_hp)
    (int32_t, max_hp))

  std::string TableKey() const override { return enemy_group; }
  // The enemy_group row under enemy_group, or null.
  const Zov::Table::enemy_groupTableItem* TableItem() const;
  // The row's PREFAB; empty without row.
  std::string RenderingObjectTemplateName() const override;
  bool Equals(const MapEntity* other) const override;
};

// A rebel station.
struct revolution_station_MapEntity : MapEntity {
  ZOV_RECORD_DECLARE(revolution_station_MapEntity, MapEntity, "Zov.Data.Source.Packet.revolution_station_MapEntity")
  revolution_station_MapEntity() {}  // see MapEntity()
  ZOV_FIELDS(
    (int32_t, exired_time))

  std::string RenderingObjectTemplateName() const override { return "event_npc_rebelforces"; }
  bool Equals(const MapEntity* other) const override;
};

// A planet that guilds conquer; planet_key keys its planet_etc row.
struct occupation_planet_MapEntity : MapEntity, IMapEntityWithOwner, IMapEntityWithOccupant {
  ZOV_RECORD_DECLARE(occupation_planet_MapEntity, MapEntity, "Zov.Data.Source.Packet.occupation_planet_MapEntity")
  occupation_planet_MapEntity() {}  // see MapEntity()
  ZOV_FIELDS(
    (std::shared_ptr<Person>, owner)
    (std::shared_ptr<Person>, occupant)
    (std::shared_ptr<Term>, conquer_term)
    (std::string, planet_key)
    (bool, occupied)
    (int64_t, occupied_time)
    (int64_t, occupy_start_time))

  // Bit 12 of flags while not occupied.
  bool IsBattleState() const { return (flags & 4096) != 0 && !occupied; }
  std::string TableKey() const override { return planet_key; }
  // PREFAB and PREFAB_TOP of the planet_etc row under planet_key; empty without row.
  std::string RenderingObjectTemplateName() const override;
  std::string SubTemplateName() const;
  // The occupant's value when it has one, else the owner's.
  std::string GuildName() const { return OccupantOrOwnerText(&Person::guild_name); }
  std::string GuildShortName() const { return OccupantOrOwnerText(&Person::guild_short_name); }
  std::string GuildMark() const { return OccupantOrOwnerText(&Person::guild_emblem); }
  // Into the occupant while in battle, else into the owner.
  void SetGuildName(const std::string& value) { SetPersonText(BattleHolder(), &Person::guild_name, value); }
  void SetGuildShortName(const std::string& value) { SetPersonText(BattleHolder(), &Person::guild_short_name, value); }
  void SetGuildMark(const std::string& value) { SetPersonText(BattleHolder(), &Person::guild_emblem, value); }
  int64_t StartTime() const { return conquer_term ? conquer_term->start_time : 0; }
  int64_t EndTime() const { return conquer_term ? conquer_term->end_time : 0; }
  bool IsEnableAttack() const override { return IsBattleState(); }
  bool IsEnableArrival() const override { return IsEnableAttack(); }
  std::string AccountId() const override { return PersonText(owner, &Person::account_id); }
  int32_t GuildId() const override { return owner ? owner->guild_id : 0; }
  std::string OccupantId() const override { return PersonText(occupant, &Person::account_id); }
  int32_t OccupantGuildId() const override { return occupant ? occupant->guild_id : 0; }
  bool IsMine() const override;
  bool IsAlliance() const override;
  bool Equals(const MapEntity* other) const override;

 private:
  std::string OccupantOrOwnerText(std::string Person::*member) const;
  const std::shared_ptr<Person>& BattleHolder() const { return IsBattleState() ? occupant : owner; }
};

// The council seat at the centre of a sector.
struct center_council_MapEntity : MapEntity, IMapEntityWithOwner, IMapEntityWithOccupant {
  ZOV_RECORD_DECLARE(center_council_MapEntity, MapEntity, "Zov.Data.Source.Packet.center_council_MapEntity")
  center_council_MapEntity() {}  // see MapEntity()
  ZOV_FIELDS(
    (std::shared_ptr<Person>, chairman)
    (std::shared_ptr<Person>, occupant)
    (std::shared_ptr<Term>, conquer_term)
    (std::shared_ptr<Term>, shield_term)
    (std::string, nation))

  bool IsBattleState() const { return (flags & 1024) != 0; }
  bool IsProtectState() const { return (flags & 2048) != 0; }
  // The occupant while in battle, else the chairman.
  const std::shared_ptr<Person>& Holder() const { return IsBattleState() ? occupant : chairman; }
  std::string OwnerId() const { return PersonText(Holder(), &Person::account_id); }
  std::string OwnerName() const { return PersonText(Holder(), &Person::nickname); }
  std::string ProfileImage() const { return PersonText(Holder(), &Person::profile_image); }
  std::string GuildName() const { return PersonText(Holder(), &Person::guild_name); }
  std::string GuildShortName() const { return PersonText(Holder(), &Person::guild_short_name); }
  std::string GuildMark() const;
  int64_t ConquerStartTime() const { return conquer_term ? conquer_term->start_time : 0; }
  int64_t ConquerEndTime() const { return conquer_term ? conquer_term->end_time : 0; }
  int64_t ShieldStartTime() const { return shield_term ? shield_term->start_time : 0; }
  int64_t ShieldEndTime() const { return shield_term ? shield_term->end_time : 0; }
  bool IsBuildWaitState() const { return flags == 0 && (!conquer_term || conquer_term->start_time == 0); }
  bool IsBuildState() const { return flags == 0 && conquer_term && conquer_term->start_time > 0; }
  bool IsEnableAttack() const override { return IsBattleState(); }
  bool IsEnableArrival() const override { return IsEnableAttack(); }
  std::string AccountId() const override { return OwnerId(); }
  int32_t GuildId() const override { return Holder() ? Holder()->guild_id : 0; }
  std::string OccupantId() const override { return PersonText(occupant, &Person::account_id); }
  int32_t OccupantGuildId() const override { return occupant ? occupant->guild_id : 0; }
  bool IsMine() const override;
  bool IsAlliance() const override { return IsAllianceGuild(GuildId()); }
  bool Equals(const MapEntity* other) const override;
};

// A turret of the council; everything about it is its occupant's.
struct council_turret_MapEntity : MapEntity, IMapEntityWithOwner, IMapEntityWithOccupant {
  ZOV_RECORD_DECLARE(council_turret_MapEntity, MapEntity, "Zov.Data.Source.Packet.council_turret_MapEntity")
  council_turret_MapEntity() {}  // see MapEntity()
  ZOV_FIELDS(
    (std::shared_ptr<Person>, occupant)
    (std::shared_ptr<Term>, conquer_term)
    (std::shared_ptr<Term>, shield_term))

  std::string OwnerId() const { return PersonText(occupant, &Person::account_id); }
  std::string OwnerName() const { return PersonText(occupant, &Person::nickname); }
  std::string ProfileImage() const { return PersonText(occupant, &Person::profile_image); }
  std::string GuildName() const { return PersonText(occupant, &Person::guild_name); }
  std::string GuildShortName() const { return PersonText(occupant, &Person::guild_short_name); }
  std::string GuildMark() const { return PersonText(occupant, &Person::guild_emblem); }
  int64_t ConquerStartTime() const { return conquer_term ? conquer_term->start_time : 0; }
  int64_t ConquerEndTime() const { return conquer_term ? conquer_term->end_time : 0; }
  int64_t ShieldStartTime() const { return shield_term ? shield_term->start_time : 0; }
  int64_t ShieldEndTime() const { return shield_term ? shield_term->end_time : 0; }
  bool IsBuildState() const { return flags == 0; }
  bool IsBattleState() const { return (flags & 1024) != 0; }
  bool IsProtectState() const { return (flags & 2048) != 0; }
  std::string RenderingObjectTemplateName() const override { return "conclavecannon"; }
  bool IsEnableAttack() const override { return IsBattleState(); }
  bool IsEnableArrival() const override { return IsEnableAttack(); }
  std::string AccountId() const override { return OwnerId(); }
  int32_t GuildId() const override { return occupant ? occupant->guild_id : 0; }
  std::string OccupantId() const override { return PersonText(occupant, &Person::account_id); }
  int32_t OccupantGuildId() const override { return occupant ? occupant->guild_id : 0; }
  bool IsMine() const override;
  bool IsAlliance() const override { return IsAllianceGuild(GuildId()); }
  bool Equals(const MapEntity* other) const override;
};

// A field spot held by an occupant.
struct field_occupation_MapEntity : MapEntity, IMapEntityWithOwner {
  ZOV_RECORD_DECLARE(field_occupation_MapEntity, MapEntity, "Zov.Data.Source.Packet.field_occupation_MapEntity")
  field_occupation_MapEntity() {}  // see MapEntity()
  ZOV_FIELDS(
    (std::shared_ptr<Person>, occupant)
    (std::string, world_fleet_id)
    (std::shared_ptr<Term>, trade_term)
    (std::shared_ptr<TradeInfo>, trade_info)
    (std::string, sub_type))

  std::string Name() const override { return PersonText(occupant, &Person::nickname); }
  std::string ProfileImage() const { return PersonText(occupant, &Person::profile_image); }
  std::string GuildName() const { return PersonText(occupant, &Person::guild_name); }
  std::string GuildShortName() const { return PersonText(occupant, &Person::guild_short_name); }
  std::string RenderingObjectTemplateName() const override { return "fieldobjects_occupation"; }
  std::string AccountId() const override { return PersonText(occupant, &Person::account_id); }
  int32_t GuildId() const override { return occupant ? occupant->guild_id : 0; }
  bool IsMine() const override;
  bool IsAlliance() const override { return IsAllianceGuild(GuildId()); }
  bool Equals(const MapEntity* other) const override;
};

// A building placed by a guild.
struct guild_building_MapEntity : MapEntity, IMapEntityWithOwner, IMapEntityWithOccupant {
  ZOV_RECORD_DECLARE(guild_building_MapEntity, MapEntity, "Zov.Data.Source.Packet.guild_building_MapEntity")
  guild_building_MapEntity() {}  // see MapEntity()
  ZOV_FIELDS(
    (std::shared_ptr<Person>, owner)
    (std::shared_ptr<Person>, occupant)
    (std::shared_ptr<Term>, conquer_term)
    (int64_t, arrange_time)
    (bool, complete_construct)
    (int64_t, complete_time)
    (std::shared_ptr<GuildBuildingEntityInfo>, guild_building_info))

  std::string OwnerId() const { return PersonText(owner, &Person::account_id); }
  std::string GuildShortName() const { return PersonText(owner, &Person::guild_short_name); }
  int64_t ConquerStartTime() const { return conquer_term ? conquer_term->start_time : 0; }
  int64_t ConquerEndTime() const { return conquer_term ? conquer_term->end_time : 0; }
  // The building's hit points; -1 without building information.
  int32_t CurrentHp() const { return guild_building_info ? guild_building_info->current_hp : -1; }
  // The table row's HP; -1 without row.
  int32_t MaxHp() const;
  // Empty without table row; the row's PREFAB_NAME once built, else PREFAB_NAME + "_ing".
  std::string RenderingObjectTemplateName() const override;
  bool IsEmpty() const { return !guild_building_info || guild_building_info->bare_info; }
  // flags 2, and the occupant is the player or the player's guild.
  bool IsMyGuildAttack() const;
  std::string AccountId() const override { return OwnerId(); }
  int32_t GuildId() const override { return owner ? owner->guild_id : 0; }
  std::string OccupantId() const override { return PersonText(occupant, &Person::account_id); }
  int32_t OccupantGuildId() const override { return occupant ? occupant->guild_id : 0; }
  // The player's guild id equals the owner's, with no lower bound.
  bool IsMine() const override;
  bool IsAlliance() const override { return IsAllianceGuild(GuildId()); }
  // The guild_building row whose key is guild_building_key read as a decimal number, or null.
  const Zov::Table::guild_buildingTableItem* TableItem() const;
  bool Equals(const MapEntity* other) const override;
};

// A camp of a timed event.
struct event_camp_MapEntity : MapEntity {
  ZOV_RECORD_DECLARE(event_camp_MapEntity, MapEntity, "Zov.Data.Source.Packet.event_camp_MapEntity")
  event_camp_MapEntity() {}  // see MapEntity()
  ZOV_FIELDS(
    (int32_t, level)
    (std::string, enemy_group)
    (int64_t, current_hp)
    (int64_t, max_hp)
    (std::string, sub_type)
    (int64_t, life_limit_time))

  // The enemy_group row under enemy_group, or null.
  const Zov::Table::enemy_groupTableItem* TableItem() const;
  // The row's PREFAB; empty without row.
  std::string RenderingObjectTemplateName() const override;
  bool Equals(const MapEntity* other) const override;
};

// An object that fleets visit.
struct visit_object_MapEntity : MapEntity {
  ZOV_RECORD_DECLARE(visit_object_MapEntity, MapEntity, "Zov.Data.Source.Packet.visit_object_MapEntity")
  visit_object_MapEntity() {}  // see MapEntity()
  ZOV_FIELDS(
    (int32_t, level)
    (std::string, enemy_group)
    (std::string, sub_type)
    (int64_t, life_limit_time))

  std::string TableKey() const override { return enemy_group; }
  // The enemy_group row under enemy_group, or null.
  const Zov::Table::enemy_groupTableItem* TableItem() const;
  // The row's PREFAB; empty without row.
  std::string RenderingObjectTemplateName() const override;
  bool Equals(const MapEntity* other) const override;
};

// A building on an occupation planet.
struct occupation_planet_building_MapEntity : MapEntity, IMapEntityWithOwner, IMapEntityWithOccupant {
  ZOV_RECORD_DECLARE(occupation_planet_building_MapEntity, MapEntity,
             "Zov.Data.Source.Packet.occupation_planet_building_MapEntity")
  occupation_planet_building_MapEntity() {}  // see MapEntity()

  ZOV_FIELDS(
    (std::shared_ptr<Person>, occupant)
    (std::shared_ptr<Person>, owner)
    (std::shared_ptr<Term>, conquer_term)
    (std::shared_ptr<Term>, war_term)
    (bool, complete_construct)
    (int64_t, complete_time)
    (std::shared_ptr<PlanetBuildingInfo>, planet_building_info))

  std::string OwnerId() const { return PersonText(owner, &Person::account_id); }
  bool IsEmpty() const { return !planet_building_info || planet_building_info->bare_info; }
  int32_t CurrentHP() const { return planet_building_info ? planet_building_info->current_hp : 0; }
  // The table row's HP; 0 without row.
  int32_t MaxHP() const;
  // "planet_platform_module_01" while flags is 0; else empty without table row,
  // the row's PREFAB once built, "planet_building_resource_ing" before.
  std::string RenderingObjectTemplateName() const override;
  std::string AccountId() const override { return OwnerId(); }
  int32_t GuildId() const override { return owner ? owner->guild_id : 0; }
  std::string OccupantId() const override { return PersonText(occupant, &Person::account_id); }
  int32_t OccupantGuildId() const override { return occupant ? occupant->guild_id : 0; }
  bool IsMine() const override;
  bool IsAlliance() const override;
  // The planet_building row under occupation_planet_building_key; null below 1 or without info.
  const Zov::Table::planet_buildingTableItem* TableItem() const;
  bool Equals(const MapEntity* other) const override;
};

// A guild's map bookmark shown as a flag. Never on the wire: the client builds it
// from a guild-flag record.
struct guildflag_MapEntity : MapEntity, ILocalMapEntity {
  ZOV_RECORD_DECLARE(guildflag_MapEntity, MapEntity, "Zov.Data.Source.Packet.guildflag_MapEntity")
  guildflag_MapEntity() {}  // see MapEntity()

  Zov::Data::Source::GuildFlag GuildFlag;

  explicit guildflag_MapEntity(const Zov::Data::Source::GuildFlag& flag);

  std::string Description() const { return GuildFlag.flag_desc; }
  int32_t FlagType() const { return GuildFlag.flag_key; }
  std::string Translated() const { return GuildFlag.translated; }
  std::string RenderingObjectTemplateName() const override;
};

// A pirate base that guilds gather from.
struct pirate_resource_base_MapEntity : MapEntity, IMapEntityWithOwner {
  ZOV_RECORD_DECLARE(pirate_resource_base_MapEntity, MapEntity, "Zov.Data.Source.Packet.pirate_resource_base_MapEntity")
  pirate_resource_base_MapEntity() {}  // see MapEntity()
  ZOV_FIELDS(
    (int32_t, level)
    (std::string, resource_type)
    (int32_t, amount)
    (std::shared_ptr<Person>, occupant)
    (std::vector<GatherInfo>, gather_info))

  // "pirate_resource_planet_Lv{level}_{code}" with R1 mineral, R2 metal, R3 gas, R4 silver,
  // R0 gold (also "credit") and ETC for anything else.
  std::string TableKey() const override;
  // The text of _NAME and the PREFAB of the pirate_resource_planet row under
  // TableKey; empty without row.
  std::string Name() const override;
  // "Lv.{level} {Name}".
  std::string NameCard() const;
  // The name card as a target: behind the occupying guild's short name in red
  // ("[ff0000][" short name "][-]") when a guild holds the base.
  std::string TargetNameCard() const;
  std::string RenderingObjectTemplateName() const override;
  // The earliest start, the earliest end and the average speed of the gatherings;
  // 0 without occupant, without an occupant's guild or without gatherings.
  int64_t HarvestStartTime() const;
  int64_t HarvestEndTime() const;
  float mining_per_seconds() const;
  // The player's own gathering, or null.
  const GatherInfo* MyGatherInfo() const;
  std::string GuildShortName() const { return PersonText(occupant, &Person::guild_short_name); }
  std::string GuildName() const { return PersonText(occupant, &Person::guild_name); }
  std::string GuildMark() const { return PersonText(occupant, &Person::guild_emblem); }
  std::string AccountId() const override { return PersonText(occupant, &Person::account_id); }
  int32_t GuildId() const override { return occupant ? occupant->guild_id : 0; }
  bool IsMine() const override;
  bool IsAlliance() const override { return IsAllianceGuild(GuildId()); }
  bool Equals(const MapEntity* other) const override;

 private:
  bool HasGuildGathering() const;
};

void RegisterMapEntityRecords();

}  // namespace Zov::Data::Source::Packet
