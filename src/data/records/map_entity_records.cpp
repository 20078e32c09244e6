/*
 * Gives map entities their behaviour: where they stand, which prefab draws them, whose they are,
 * and whether two records of an entity differ. Methods that need table data build a key from the
 * entity's fields, look up a row and fall back to an empty name or a fixed number when there is
 * none. Questions of ownership go to RecordContext, which knows the player's account and guild.
 * The Equals overrides pass the base comparison through SameKind before they compare fields of
 * their own. FieldPosition and EnumType keep their first result, so location, server and type must
 * be set before either is called.
 */
#include "data/records/map_entity_records.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "core/number/number.h"
#include "core/util/debug/debug.h"
#include "data/records/packet_factory.h"
#include "data/records/record_context.h"
#include "data/records/record_text.h"
#include "data/records/resource_type.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "data/tables/to_localize.h"
#include "platform/widgets/player_text.h"

namespace Zov::Data::Source::Packet {

// A guild id below 1 means no guild. Without that test a player with guild id 0 would count as
// allied with every entity whose guild id is 0 too.
bool IsAllianceGuild(int32_t guild_id) {
  const int32_t mine = RecordContext::MyGuildId();
  return mine >= 1 && mine == guild_id;
}

// A term runs once its start has passed and until its end has passed. A null term, or one with
// either time at zero or below, is not running, so a start time alone does not make an open-ended
// term.
bool IsRunningTerm(const std::shared_ptr<Term>& term) {
  return term && term->start_time > 0 && term->end_time > 0 && RecordContext::IsPassed(term->start_time) &&
         !RecordContext::IsPassed(term->end_time);
}

namespace {

// The other record as the kind T when it is one (or derives from it) and the base equality holds.
template <typename T>
const T* SameKind(const MapEntity* self, const MapEntity* other) {
  // The cast gives null both for a null `other` and for an entity of another kind, so the Equals
  // overrides need no null test of their own.
  const T* typed = dynamic_cast<const T*>(other);
  // The qualified name calls the base version directly. A plain Equals call would reach the
  // override that is calling SameKind and recurse without end.
  if (!typed || !self->MapEntity::Equals(other)) return nullptr;
  return typed;
}

// Lets terms be compared by their times rather than by pointer. A missing term reads as {0, 0}, so
// two missing terms are equal, and so are a missing term and one with both times at zero.
std::pair<int64_t, int64_t> TermTimes(const std::shared_ptr<Term>& term) {
  return term ? std::pair<int64_t, int64_t>{term->start_time, term->end_time} : std::pair<int64_t, int64_t>{0, 0};
}

// Returns a reference, so the empty list has to be static to outlive the call. With a person
// given, the reference is good only as long as that person's skin list is.
const std::vector<SkinInformation>& SkinsOf(const std::shared_ptr<Person>& person) {
  static const std::vector<SkinInformation> kNone;
  return person ? person->skin : kNone;
}

// Order counts: the same skins listed in another order are different. The size test comes first so
// that b[i] is in range for each index of a.
bool SameSkins(const std::vector<SkinInformation>& a, const std::vector<SkinInformation>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (!a[i].Equals(b[i])) return false;
  }
  return true;
}

// ParseType and TypeFromName both search this table, matching the text exactly. The size is
// written out, so a new row must raise it. A size larger than the number of rows would compile and
// leave entries with an empty name at the end, which an empty text would then match.
constexpr std::array<std::pair<std::string_view, MapEntity::Type>, 20> kTypeNames{{
    {"none", MapEntity::Type::none},
    {"station", MapEntity::Type::station},
    {"resource_planet", MapEntity::Type::resource_planet},
    {"monster", MapEntity::Type::monster},
    {"free_camp", MapEntity::Type::free_camp},
    {"path", MapEntity::Type::path},
    {"revolution_station", MapEntity::Type::revolution_station},
    {"occupation_planet", MapEntity::Type::occupation_planet},
    {"center_council", MapEntity::Type::center_council},
    {"council_turret", MapEntity::Type::council_turret},
    {"field_occupation", MapEntity::Type::field_occupation},
    {"guild_building", MapEntity::Type::guild_building},
    {"event_camp", MapEntity::Type::event_camp},
    {"visit_object", MapEntity::Type::visit_object},
    {"battle_in", MapEntity::Type::battle_in},
    {"assemble_path", MapEntity::Type::assemble_path},
    {"occupation_planet_building", MapEntity::Type::occupation_planet_building},
    {"guild_flag", MapEntity::Type::guild_flag},
    {"pirate_resource_base", MapEntity::Type::pirate_resource_base},
    {"Count", MapEntity::Type::Count},
}};

}  // namespace

// ---- base ----

bool MapEntity::IsContained(const Engine::Rect& rect) const {
  // Only the cell the entity is placed at is tested. An entity several cells wide whose placing
  // cell lies outside the rectangle is not contained, even if part of it reaches in.
  const Engine::Vector2Int cell = FieldPosition().LocationInGalaxy;
  return rect.Contains(Engine::Vector2{static_cast<float>(cell.x), static_cast<float>(cell.y)});
}

// Compares the placing cell alone and ignores entity_size, so the other cells a large entity
// covers do not match.
bool MapEntity::IsContains(Engine::Vector2Int locationInGalaxy) const {
  return FieldPosition().LocationInGalaxy == locationInGalaxy;
}

// The common part of every kind's comparison: id, name and type text. Position, server and size
// are not looked at, so a kind that cares about more must compare it in its own override.
bool MapEntity::Equals(const MapEntity* other) const {
  return other && id == other->id && Name() == other->Name() && type == other->type;
}

// The base answer is no, whatever entity is passed.
bool MapEntity::IsNeedChangeWith(const MapEntity*) const { return false; }

// Works the position out on first use and keeps it. A SectorId of zero or more marks it as filled,
// after which later changes to server_id or location are not seen. The reference points into this
// entity and must not outlive it.
const ::Zov::FieldPosition& MapEntity::FieldPosition() const {
  if (_fieldPosition.SectorId >= 0) return _fieldPosition;
  // Both coordinates are read below, so a shorter list is reported and replaced by cell (0, 0)
  // instead of being indexed past its end. Numbers after the second are ignored.
  if (location.size() < 2) {
    Debug::LogErrorFormat("MapEntity.FieldPosition: {0} has {1} location numbers, not two; cell (0, 0) is used", id,
                          location.size());
    _fieldPosition = ::Zov::FieldPosition(server_id, 0, 0);
  } else {
    _fieldPosition = ::Zov::FieldPosition(server_id, location[0], location[1]);
  }
  return _fieldPosition;
}

// Text that is not in the table gives none, the same answer as the text "none". Where the two must
// be told apart, TypeFromName does it.
MapEntity::Type MapEntity::ParseType(std::string_view text) {
  for (const auto& [name, value] : kTypeNames) {
    if (name == text) return value;
  }
  return Type::none;
}

// Returns whether the text is known and writes `value` only then, so on false the caller's number
// stays as it was. For "none" it returns true.
bool MapEntity::TypeFromName(std::string_view text, int32_t& value) {
  for (const auto& [name, kind] : kTypeNames) {
    if (name == text) {
      value = static_cast<int32_t>(kind);
      return true;
    }
  }
  return false;
}

MapEntity::Type MapEntity::EnumType() const {
  // The value none doubles as "not parsed yet". The test of the text spares the search for an
  // entity whose type really is "none"; an unknown type is searched for again on each call. Once a
  // kind is found, a later change to `type` has no effect.
  if (_enumType == Type::none && type != "none") _enumType = ParseType(type);
  return _enumType;
}

// Moves from the entity's placing corner to its middle by half its width in world units. With
// entity_size 3 and a grid size of 10 the shift is 3 * 0.5 * 10 = 15, so a corner at x 100, z 200
// gives (115, 0, 215). The height is set to 0 whatever the position holds.
Engine::Vector3 MapEntity::CenterPosition() const {
  const Engine::Vector3 world = FieldPosition().WorldPosition;
  const float half = static_cast<float>(entity_size) * 0.5f * static_cast<float>(::Zov::FieldPosition::GridSize());
  return {world.x + half, 0.0f, world.z + half};
}

// The dictionary is keyed by the guild id written as decimal text, so guild 42 is looked up as
// "42". No guild, or a guild without an entry, counts as 0.
int32_t MapEntity::GetAssembleCount(int32_t guild_id) const {
  if (guild_id < 1) return 0;
  auto it = assemble_guild_dict.find(std::to_string(guild_id));
  return it == assemble_guild_dict.end() ? 0 : it->second;
}

// The suffix is the ending the entity types here share, as in station and station_MapEntity, so
// renaming a type affects how it is matched to its type text.
std::shared_ptr<Zov::X::XObject> MapEntity::CreateMapEntity(std::string_view type) {
  return CreateFamilyMemberOfType(MapEntity::StaticRecordInfo(), type, "_MapEntity");
}

// ---- station ----

bool station_MapEntity::IsMyGuildWaitingAssemble() const {
  // The owner's guild id must be above 0 before it is compared, so a station whose owner has no
  // guild never counts as the player's guild waiting to assemble.
  return owner && owner->guild_id > 0 && RecordContext::IsMyGuild(owner->guild_id) && is_waiting_assemble;
}

std::string station_MapEntity::RenderingObjectTemplateName() const {
  // A skin of the owner takes precedence; only when it yields no template does the station's level
  // choose the prefab.
  if (std::optional<std::string> skin = OwnerSkinTemplateName(owner.get(), 1)) return *skin;
  return Zov::Table::Manager::station_base_prefab.GetTemplateName(level);
}

// A station is recognised by its own id, where the other kinds ask about the account of their
// owner or occupant.
bool station_MapEntity::IsMine() const { return RecordContext::IsMe(id); }

// Shield and skins are compared by content, so a fresh record with new Term and Person objects but
// the same values is still equal. Changes of level, guild, shield times, skins or nation make it
// differ.
bool station_MapEntity::Equals(const MapEntity* other) const {
  const auto* o = SameKind<station_MapEntity>(this, other);
  return o && level == o->level && GuildId() == o->GuildId() && GuildShortName() == o->GuildShortName() &&
         GuildName() == o->GuildName() && GuildMark() == o->GuildMark() &&
         TermTimes(shield_term) == TermTimes(o->shield_term) && SameSkins(SkinsOf(owner), SkinsOf(o->owner)) &&
         nation == o->nation;
}

// ---- resource planet ----

std::string resource_planet_MapEntity::TableKey() const { return resource_type + "_" + TwoDigits(level); }

// The wrecked ship has a prefab name outside the pattern; other types are appended, so "metal"
// gives "asteroid_metal".
std::string resource_planet_MapEntity::RenderingObjectTemplateName() const {
  return resource_type == "wrecked_ship" ? "event_npc_wrecked_ship" : "asteroid_" + resource_type;
}

bool resource_planet_MapEntity::IsMine() const { return RecordContext::IsMe(AccountId()); }

// Includes the account and guild on the planet, so a planet that changes hands compares as
// different even though its level and resource stay the same.
bool resource_planet_MapEntity::Equals(const MapEntity* other) const {
  const auto* o = SameKind<resource_planet_MapEntity>(this, other);
  return o && level == o->level && resource_type == o->resource_type && AccountId() == o->AccountId() &&
         AccountName() == o->AccountName() && GuildId() == o->GuildId() && GuildName() == o->GuildName() &&
         GuildShortName() == o->GuildShortName();
}

// ---- monster, camps, rebels ----

namespace {
// The one lookup behind the four kinds that name an enemy group. The row can be null, so callers
// must test it before use.
const Zov::Table::enemy_groupTableItem* EnemyGroupRow(const std::string& key) {
  return Zov::Table::Manager::enemy_group.GetItem(key);
}
}  // namespace

const Zov::Table::enemy_groupTableItem* monster_MapEntity::TableItem() const { return EnemyGroupRow(enemy_group); }
const Zov::Table::enemy_groupTableItem* free_camp_MapEntity::TableItem() const { return EnemyGroupRow(enemy_group); }
const Zov::Table::enemy_groupTableItem* event_camp_MapEntity::TableItem() const { return EnemyGroupRow(enemy_group); }
const Zov::Table::enemy_groupTableItem* visit_object_MapEntity::TableItem() const {
  return EnemyGroupRow(enemy_group);
}

namespace {
// Turns a missing row into an empty template name, which spares the four methods below a test
// each.
std::string PrefabOf(const Zov::Table::enemy_groupTableItem* row) { return row ? row->PREFAB : std::string(); }
}  // namespace

std::string monster_MapEntity::RenderingObjectTemplateName() const { return PrefabOf(TableItem()); }
std::string free_camp_MapEntity::RenderingObjectTemplateName() const { return PrefabOf(TableItem()); }
std::string event_camp_MapEntity::RenderingObjectTemplateName() const { return PrefabOf(TableItem()); }
std::string visit_object_MapEntity::RenderingObjectTemplateName() const { return PrefabOf(TableItem()); }

bool monster_MapEntity::Equals(const MapEntity* other) const {
  const auto* o = SameKind<monster_MapEntity>(this, other);
  return o && enemy_group == o->enemy_group;
}

// Hit points take part, so a camp that has been damaged since the last record compares as
// different.
bool free_camp_MapEntity::Equals(const MapEntity* other) const {
  const auto* o = SameKind<free_camp_MapEntity>(this, other);
  return o && enemy_group == o->enemy_group && current_hp == o->current_hp && max_hp == o->max_hp;
}

// Both ends of the station's lifetime count, so one that returns with new times is not equal to
// the earlier one.
bool revolution_station_MapEntity::Equals(const MapEntity* other) const {
  const auto* o = SameKind<revolution_station_MapEntity>(this, other);
  return o && create_time == o->create_time && exired_time == o->exired_time;
}

// Like the free camp this follows hit points, and it adds the sub type and level.
bool event_camp_MapEntity::Equals(const MapEntity* other) const {
  const auto* o = SameKind<event_camp_MapEntity>(this, other);
  return o && sub_type == o->sub_type && level == o->level && enemy_group == o->enemy_group &&
         current_hp == o->current_hp && max_hp == o->max_hp;
}

bool visit_object_MapEntity::Equals(const MapEntity* other) const {
  const auto* o = SameKind<visit_object_MapEntity>(this, other);
  return o && sub_type == o->sub_type;
}

// ---- occupation planet ----

std::string occupation_planet_MapEntity::RenderingObjectTemplateName() const {
  // A planet_key without a row gives an empty name, here and in SubTemplateName.
  const auto* row = Zov::Table::Manager::planet_etc.GetItem(planet_key);
  return row ? row->PREFAB : std::string();
}

// Reads a second prefab, PREFAB_TOP, from the same row that RenderingObjectTemplateName uses.
std::string occupation_planet_MapEntity::SubTemplateName() const {
  const auto* row = Zov::Table::Manager::planet_etc.GetItem(planet_key);
  return row ? row->PREFAB_TOP : std::string();
}

// The member pointer picks which text of a Person to read, so one method serves several fields.
// The fallback is made for each field separately: an occupant with a guild name but an empty
// emblem gives its own name and the owner's emblem.
std::string occupation_planet_MapEntity::OccupantOrOwnerText(std::string Person::*member) const {
  if (occupant && !((*occupant).*member).empty()) return (*occupant).*member;
  return PersonText(owner, member);
}

// An occupant's id decides alone when there is one, so a planet held by somebody else is not the
// player's, whatever AccountId() says.
bool occupation_planet_MapEntity::IsMine() const {
  const std::string occupant_id = OccupantId();
  return RecordContext::IsMe(!occupant_id.empty() ? occupant_id : AccountId());
}

// An occupant in a guild settles the answer, even if the owner belongs to the player's guild. An
// occupant without a guild leaves it to the owner. The early return keeps a player without a guild
// from matching an owner whose guild id is 0.
bool occupation_planet_MapEntity::IsAlliance() const {
  const int32_t mine = RecordContext::MyGuildId();
  if (mine < 1) return false;
  if (occupant && occupant->guild_id > 0) return occupant->guild_id == mine;
  return owner && owner->guild_id == mine;
}

// The battle state is compared too, so a battle starting or ending makes the planet differ even
// with the same guild in place.
bool occupation_planet_MapEntity::Equals(const MapEntity* other) const {
  const auto* o = SameKind<occupation_planet_MapEntity>(this, other);
  return o && planet_key == o->planet_key && GuildName() == o->GuildName() &&
         GuildShortName() == o->GuildShortName() && GuildMark() == o->GuildMark() && GuildId() == o->GuildId() &&
         IsBattleState() == o->IsBattleState();
}

// ---- centre council and turrets ----

std::string center_council_MapEntity::GuildMark() const {
  // The chairman's emblem is used only outside battle and when it is not empty; in every other
  // case the occupant's is taken.
  if (!IsBattleState() && chairman && !chairman->guild_emblem.empty()) return chairman->guild_emblem;
  return PersonText(occupant, &Person::guild_emblem);
}

bool center_council_MapEntity::IsMine() const { return RecordContext::IsMe(OwnerId()); }

// Compares the nation as well as the owner, which the turrets below do not.
bool center_council_MapEntity::Equals(const MapEntity* other) const {
  const auto* o = SameKind<center_council_MapEntity>(this, other);
  return o && OwnerName() == o->OwnerName() && OwnerId() == o->OwnerId() && nation == o->nation;
}

bool council_turret_MapEntity::IsMine() const { return RecordContext::IsMe(OwnerId()); }

bool council_turret_MapEntity::Equals(const MapEntity* other) const {
  const auto* o = SameKind<council_turret_MapEntity>(this, other);
  return o && OwnerName() == o->OwnerName() && OwnerId() == o->OwnerId();
}

// ---- field occupation ----

bool field_occupation_MapEntity::IsMine() const { return RecordContext::IsMe(AccountId()); }

bool field_occupation_MapEntity::Equals(const MapEntity* other) const {
  const auto* o = SameKind<field_occupation_MapEntity>(this, other);
  return o && sub_type == o->sub_type;
}

// ---- guild building ----

const Zov::Table::guild_buildingTableItem* guild_building_MapEntity::TableItem() const {
  // Null has three causes: no building information, a key text that is not a number, or a number
  // without a row. The key arrives as text while the table is looked up by integer, hence the
  // parse.
  if (!guild_building_info) return nullptr;
  auto key = TryParseInt32(guild_building_info->guild_building_key);
  return key ? Zov::Table::Manager::guild_building.GetItem(*key) : nullptr;
}

// A missing row gives -1, which cannot be mistaken for a maximum of 0. The occupation planet
// building below answers 0 in that case, so callers cannot treat the two alike.
int32_t guild_building_MapEntity::MaxHp() const {
  const Zov::Table::guild_buildingTableItem* row = TableItem();
  return row ? row->HP : -1;
}

std::string guild_building_MapEntity::RenderingObjectTemplateName() const {
  const Zov::Table::guild_buildingTableItem* row = TableItem();
  if (!row) return std::string();
  // Each building has its own model for the time it is being built, named by suffix: a PREFAB_NAME
  // of "tower" becomes "tower_ing".
  return complete_construct ? row->PREFAB_NAME : row->PREFAB_NAME + "_ing";
}

// Any flags value other than 2 means no. The player as occupant counts even without a guild;
// otherwise the occupant must have a guild id above 0 that is the player's.
bool guild_building_MapEntity::IsMyGuildAttack() const {
  if (flags != 2) return false;
  if (RecordContext::IsMe(OccupantId())) return true;
  return occupant && occupant->guild_id > 0 && RecordContext::IsMyGuild(occupant->guild_id);
}

bool guild_building_MapEntity::IsMine() const { return RecordContext::MyGuildId() == GuildId(); }

bool guild_building_MapEntity::Equals(const MapEntity* other) const {
  const auto* o = SameKind<guild_building_MapEntity>(this, other);
  if (!o || complete_construct != o->complete_construct || flags != o->flags) return false;
  // Without building information on either side, only both missing compare equal.
  if (!guild_building_info || !o->guild_building_info) return !guild_building_info && !o->guild_building_info;
  // Both pointers are known to be set at this point, since the test above returns when either is
  // missing.
  return guild_building_info->bare_info == o->guild_building_info->bare_info;
}

// ---- occupation planet building ----

const Zov::Table::planet_buildingTableItem* occupation_planet_building_MapEntity::TableItem() const {
  // A building key below 1 stands for no building and is not looked up.
  if (!planet_building_info || planet_building_info->occupation_planet_building_key < 1) return nullptr;
  return Zov::Table::Manager::planet_building.GetItem(planet_building_info->occupation_planet_building_key);
}

// Gives 0 when there is no building or no row for it.
int32_t occupation_planet_building_MapEntity::MaxHP() const {
  const Zov::Table::planet_buildingTableItem* row = TableItem();
  return row ? row->HP : 0;
}

std::string occupation_planet_building_MapEntity::RenderingObjectTemplateName() const {
  // Tested before the row, because a site with flags 0 shows its platform even when it has no
  // building to look up.
  if (flags == 0) return "planet_platform_module_01";
  const Zov::Table::planet_buildingTableItem* row = TableItem();
  if (!row) return std::string();
  // All buildings share one model while under construction, unlike guild buildings. The row is
  // still required, so an unknown building gives an empty name even then.
  return complete_construct ? row->PREFAB.str() : "planet_building_resource_ing";
}

bool occupation_planet_building_MapEntity::IsMine() const { return RecordContext::IsMe(OwnerId()); }

bool occupation_planet_building_MapEntity::IsAlliance() const {
  return owner && RecordContext::IsMyGuild(owner->guild_id);
}

bool occupation_planet_building_MapEntity::Equals(const MapEntity* other) const {
  const auto* o = SameKind<occupation_planet_building_MapEntity>(this, other);
  // These fields are read without touching the building information, which may be null on either
  // side.
  if (!o || OwnerId() != o->OwnerId() || complete_construct != o->complete_construct || flags != o->flags) {
    return false;
  }
  const auto& a = planet_building_info;
  const auto& b = o->planet_building_info;
  // Two sites without building information are equal; one with and one without are not. Past this
  // line both can be dereferenced.
  if (!a || !b) return !a && !b;
  return a->planet_key == b->planet_key && a->occupation_planet_building_key == b->occupation_planet_building_key &&
         a->bare_info == b->bare_info;
}

// ---- guild flag ----

guildflag_MapEntity::guildflag_MapEntity(const Zov::Data::Source::GuildFlag& flag) : GuildFlag(flag) {
  // The fields set here are the ones a map entity otherwise receives as data, so that base methods
  // such as Equals and FieldPosition work on a flag as well.
  name = flag.nickname;
  // The id is made from the cell, so a flag at 120, 45 has the id "[guild_flag](120,45)" and a
  // moved flag counts as another entity.
  id = Zov::Text::Format("[guild_flag]({0},{1})", flag.x_pos, flag.y_pos);
  type = "guild_flag";
  // The flag is placed on the player's own server, with the id clamped to the range of int32_t.
  server_id = Zov::Number::ClampTo<int32_t>(RecordContext::MyServerId());
  // FieldPosition needs exactly this order, x then y, and keeps what it reads, so the cell is set
  // here before anyone can ask for it.
  location = {flag.x_pos, flag.y_pos};
  entity_size = 1;
}

std::string guildflag_MapEntity::RenderingObjectTemplateName() const {
  return "fx_field_bookmark_alliance_" + TwoDigits(GuildFlag.flag_key);
}

// ---- pirate resource base ----

std::string pirate_resource_base_MapEntity::Name() const {
  // The name comes from the table rather than from the record, and is empty when the level and
  // resource have no row.
  const auto* row = Zov::Table::Manager::pirate_resource_planet.GetItem(TableKey());
  return row ? Zov::Extension::ToLocalize(row->NAME_) : std::string();
}

// At level 3 with the name "Base" this gives "Lv.3 Base".
std::string pirate_resource_base_MapEntity::NameCard() const { return Zov::Text::Format("Lv.{0} {1}", level, Name()); }

std::string pirate_resource_base_MapEntity::TargetNameCard() const {
  // Without a guild there is no tag to show. With the guild tag ABC the card at level 3 becomes
  // "[ff0000][[]ABC][-]Lv.3 Base", where the colour ends before the level.
  if (GuildId() < 1) return NameCard();
  // The tag is the guild's own text: shown as typed inside the red brackets.
  return "[ff0000][[]" + Widgets::EscapeMarkup(GuildShortName()) + "][-]" + NameCard();
}

std::string pirate_resource_base_MapEntity::RenderingObjectTemplateName() const {
  const auto* row = Zov::Table::Manager::pirate_resource_planet.GetItem(TableKey());
  return row ? row->PREFAB : std::string();
}

// Level and resource code together form the row key: metal at level 3 gives
// "pirate_resource_planet_Lv3_R2". A resource type outside the five cases keeps the code ETC.
std::string pirate_resource_base_MapEntity::TableKey() const {
  const char* code = "ETC";
  switch (Zov::Data::EnumExtension::ToResourceType(resource_type)) {
    case Zov::Data::EResourceType::mineral: code = "R1"; break;
    case Zov::Data::EResourceType::metal: code = "R2"; break;
    case Zov::Data::EResourceType::gas: code = "R3"; break;
    case Zov::Data::EResourceType::silver: code = "R4"; break;
    case Zov::Data::EResourceType::gold: code = "R0"; break;
    default: break;
  }
  return Zov::Text::Format("pirate_resource_planet_Lv{0}_{1}", level, code);
}

// Guards the three methods below. As it is true only for a non-empty list, they can take a minimum
// or divide by the size.
bool pirate_resource_base_MapEntity::HasGuildGathering() const {
  return occupant && occupant->guild_id > 0 && !gather_info.empty();
}

// The time the first gatherer began: starts of 500 and 300 give 300. The largest int64_t is only
// the starting point of the search, and 0 means nobody is gathering.
int64_t pirate_resource_base_MapEntity::HarvestStartTime() const {
  if (!HasGuildGathering()) return 0;
  int64_t earliest = std::numeric_limits<int64_t>::max();
  for (const auto& g : gather_info) earliest = std::min(earliest, g.gather_start_time);
  return earliest;
}

// This is the earliest end, not the last: ends of 900 and 700 give 700, when the first of the
// gatherers finishes.
int64_t pirate_resource_base_MapEntity::HarvestEndTime() const {
  if (!HasGuildGathering()) return 0;
  int64_t earliest = std::numeric_limits<int64_t>::max();
  for (const auto& g : gather_info) earliest = std::min(earliest, g.gather_end_time());
  return earliest;
}

// The average speed of the gatherers, not their total: speeds of 2 and 4 give 3.
float pirate_resource_base_MapEntity::mining_per_seconds() const {
  if (!HasGuildGathering()) return 0.0f;
  float sum = 0.0f;
  for (const auto& g : gather_info) sum += g.mining_speed;
  return sum / static_cast<float>(gather_info.size());
}

// The pointer refers to an element of gather_info and becomes invalid when that list changes or
// the entity goes away. Null means the player is not gathering here.
const GatherInfo* pirate_resource_base_MapEntity::MyGatherInfo() const {
  const std::string me = RecordContext::MyAccountId();
  for (const auto& g : gather_info) {
    if (g.account_id == me) return &g;
  }
  return nullptr;
}

bool pirate_resource_base_MapEntity::IsMine() const { return RecordContext::IsMe(AccountId()); }

// The gatherers are compared by number only, so progress within a gathering does not count, while
// one joining or leaving does. A change of the amount also makes the base differ.
bool pirate_resource_base_MapEntity::Equals(const MapEntity* other) const {
  const auto* o = SameKind<pirate_resource_base_MapEntity>(this, other);
  return o && GuildId() == o->GuildId() && amount == o->amount && AccountId() == o->AccountId() &&
         gather_info.size() == o->gather_info.size();
}

// Registers the concrete kinds; MapEntity itself has a record definition below but is not in this
// list. A new kind needs an entry here, a definition below and, for its type text to be known, a
// row in kTypeNames.
void RegisterMapEntityRecords() {
  using namespace Zov::X;
  RegisterRecord<station_MapEntity>();
  RegisterRecord<resource_planet_MapEntity>();
  RegisterRecord<monster_MapEntity>();
  RegisterRecord<free_camp_MapEntity>();
  RegisterRecord<revolution_station_MapEntity>();
  RegisterRecord<occupation_planet_MapEntity>();
  RegisterRecord<center_council_MapEntity>();
  RegisterRecord<council_turret_MapEntity>();
  RegisterRecord<field_occupation_MapEntity>();
  RegisterRecord<guild_building_MapEntity>();
  RegisterRecord<event_camp_MapEntity>();
  RegisterRecord<visit_object_MapEntity>();
  RegisterRecord<occupation_planet_building_MapEntity>();
  RegisterRecord<guildflag_MapEntity>();
  RegisterRecord<pirate_resource_base_MapEntity>();
}

}  // namespace Zov::Data::Source::Packet

// The record infos of map_entity_records.h.
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::MapEntity)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::station_MapEntity)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::resource_planet_MapEntity)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::monster_MapEntity)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::free_camp_MapEntity)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::revolution_station_MapEntity)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::occupation_planet_MapEntity)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::center_council_MapEntity)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::council_turret_MapEntity)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::field_occupation_MapEntity)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::guild_building_MapEntity)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::event_camp_MapEntity)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::visit_object_MapEntity)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::occupation_planet_building_MapEntity)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::guildflag_MapEntity)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::pirate_resource_base_MapEntity)
