/*
 * Answers the questions about maps and sectors that need more than one plain row look-up: the zone
 * of a cell, the zones that make up an area, the place of a sector in the galaxy, the drawing
 * order of icons. Lists and positions derived from columns are built on the first call and kept in
 * mutable members, so a later change to those columns does not reach them. The two sector look-ups
 * are static, read Manager::server_list, and are handed to FieldConfig as function addresses
 * during static initialisation. A table added to this family needs a line in both macro lists at
 * the end.
 */
#include "data/tables/map_tables.h"
#include "data/tables/manager_decl.h"

#include <algorithm>

#include "core/util/debug/debug.h"
#include "data/tables/row_columns.h"
#include "data/tables/row_select.h"
#include "data/tables/table_convert.h"
#include "platform/engine/player_prefs.h"

namespace Zov::Table {

// Both columns must match exactly, case and blanks included; if two rows share the pair, the
// earlier one in the table wins.
field_searchTableItem* field_searchTable::FindItem(std::string_view mainType, std::string_view subType) const {
  return detail::FirstRow(
      *this, [&](const field_searchTableItem& r) { return r.MAIN_TYPE == mainType && r.SUB_TYPE == subType; });
}

// The preference name is built from both texts, so type "a" with subType "b" reads
// "last_target_a_b". Code that stores the level must build the same name, or this keeps returning
// the default of 1.
int32_t field_searchTable::GetLastSearchLevel(const std::string& type, const std::string& subType) {
  return Engine::PlayerPrefs::GetInt("last_target_" + type + "_" + subType, 1);
}

const std::vector<int32_t>& map_areaTableItem::AttachedAreas() const {
  if (attachedAreas_) return *attachedAreas_;
  // The list is filled in a local and moved into the member only when complete, so a set member
  // means the whole text has been parsed. An empty list is kept too, and the text is not parsed
  // again.
  std::vector<int32_t> areas;
  // A view over the column's own characters: trimming and splitting only move its ends, and
  // ATTACHED_AREA stays whole for the error line below.
  std::string_view text = ATTACHED_AREA;
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // Without this test a blank column would still go through the loop once, as a single empty
  // piece. With it, a row with no attached areas gives an empty list and logs nothing.
  if (!text.empty()) {
    size_t bad = 0;
    for (;;) {
      const size_t comma = text.find(',');
      int32_t value = 0;
      // For the last piece comma is npos, and substr then takes all that is left. With "3,x,5" the
      // pieces are "3", "x" and "5": the result is {3, 5} and bad ends at 1.
      if (Convert::ParseInt32(text.substr(0, comma), value) == Convert::ParseResult::Ok) {
        areas.push_back(value);
      } else {
        ++bad;
      }
      if (comma == std::string_view::npos) break;
      text.remove_prefix(comma + 1);
    }
    // One line for the whole row, not one for each bad piece; as the result is kept, a row reports
    // this once.
    if (bad > 0) {
      Debug::LogErrorFormat("map_area {0}: ATTACHED_AREA \"{1}\" has {2} pieces that are not numbers", KEY,
                            ATTACHED_AREA, bad);
    }
  }
  attachedAreas_ = std::move(areas);
  return *attachedAreas_;
}

// With a zone size of 10, coordinate 0 to 9 gives 1 and 25 gives 3. Division truncates toward
// zero, so -5 also gives 1. A zone size of 0 would divide by zero; it puts every coordinate in
// zone 1 instead.
int32_t map_baseTable::ToKey(int32_t coordinate) {
  const int32_t zone = FieldPosition::ZoneSize();
  return (zone != 0 ? coordinate / zone : 0) + 1;
}

std::string map_baseTable::ToXKey(int32_t x) { return "X" + std::to_string(ToKey(x)); }
std::string map_baseTable::ToYKey(int32_t y) { return "Y" + std::to_string(ToKey(y)); }

// Two kinds of absence are kept apart: a missing row gives an empty string, a missing column gives
// nullopt. Callers must test the optional before reading it, and must not take a held value to
// mean that the row exists.
std::optional<std::string> map_baseTable::GetValue(int32_t x, int32_t y) const {
  const map_baseTableItem* row = GetItem(ToYKey(y));
  if (row == nullptr) return std::string();
  const ColumnText* zone = RowColumns::FindText(*row, ToXKey(x));
  if (zone == nullptr) return std::nullopt;
  return *zone;
}

const std::map<int32_t, std::vector<Engine::Vector2Int>>& map_planet_areaTable::Areas() const {
  if (areas_) return *areas_;
  std::map<int32_t, std::vector<Engine::Vector2Int>> areas;
  // Pointers to members let the loop below reach the columns by index. The order matters, since
  // the index becomes the x of the position: X1 is 0 and X30 is 29. A change in the number of
  // columns must also change the loop's limit of 30.
  const int32_t map_planet_areaTableItem::*columns[] = {
      &map_planet_areaTableItem::X1,  &map_planet_areaTableItem::X2,  &map_planet_areaTableItem::X3,
      &map_planet_areaTableItem::X4,  &map_planet_areaTableItem::X5,  &map_planet_areaTableItem::X6,
      &map_planet_areaTableItem::X7,  &map_planet_areaTableItem::X8,  &map_planet_areaTableItem::X9,
      &map_planet_areaTableItem::X10, &map_planet_areaTableItem::X11, &map_planet_areaTableItem::X12,
      &map_planet_areaTableItem::X13, &map_planet_areaTableItem::X14, &map_planet_areaTableItem::X15,
      &map_planet_areaTableItem::X16, &map_planet_areaTableItem::X17, &map_planet_areaTableItem::X18,
      &map_planet_areaTableItem::X19, &map_planet_areaTableItem::X20, &map_planet_areaTableItem::X21,
      &map_planet_areaTableItem::X22, &map_planet_areaTableItem::X23, &map_planet_areaTableItem::X24,
      &map_planet_areaTableItem::X25, &map_planet_areaTableItem::X26, &map_planet_areaTableItem::X27,
      &map_planet_areaTableItem::X28, &map_planet_areaTableItem::X29, &map_planet_areaTableItem::X30};
  for (const auto& entry : dicData) {
    std::string digits = entry.key;
    // Takes out every 'Y', not only a leading one, so "Y12" leaves "12".
    digits.erase(std::remove(digits.begin(), digits.end(), 'Y'), digits.end());
    int32_t row_number = 0;
    if (Convert::ParseInt32(digits, row_number) != Convert::ParseResult::Ok) {
      Debug::LogErrorFormat("map_planet_area: the key {0} is not Y and a number; the row is left out", entry.key);
      continue;
    }
    // Keys count rows from 1, positions from 0. In row "Y3" a value of 7 in X5 adds (4, 2) to the
    // list of area 7.
    const int32_t row_index = row_number - 1;
    for (int32_t column = 0; column < 30; ++column) {
      const int32_t area = entry.value->*columns[column];
      if (area != 0) areas[area].push_back(Engine::Vector2Int{column, row_index});
    }
  }
  areas_ = std::move(areas);
  return *areas_;
}

sectormap_iconTableItem::Type sectormap_iconTableItem::IconType() const {
  // none doubles as the mark for "not parsed yet". A key that really means none is therefore
  // parsed again on each call, with the same result.
  if (iconType_ != Type::none) return iconType_;
  static constexpr std::pair<const char*, Type> kNames[] = {
      {"none", Type::none},
      {"base_mine", Type::base_mine},
      {"base_guild_master", Type::base_guild_master},
      {"bookmark", Type::bookmark},
      {"guild_station", Type::guild_station},
      {"base_guild_member", Type::base_guild_member},
      {"council", Type::council},
      {"planet", Type::planet},
      {"guild_bookmark", Type::guild_bookmark},
      {"Count", Type::Count}};
  Type type = Type::base_mine;
  int32_t number = 0;
  bool named = false;
  for (const auto& [name, value] : kNames) {
    if (KEY == name) {
      type = value;
      named = true;
      break;
    }
  }
  // Numbers are tried only after the names, so "6" gives planet. A key that is neither leaves type
  // at its starting value, base_mine.
  if (!named && Convert::ParseInt32(KEY, number) == Convert::ParseResult::Ok) type = static_cast<Type>(number);
  iconType_ = type;
  return iconType_;
}

std::vector<sectormap_iconTableItem::Type> sectormap_iconTable::IconDepthOrder() const {
  // The sort key is SORT negated, which puts the greatest first. It is widened to 64 bits before
  // the minus because the lowest 32-bit value has no 32-bit negative.
  std::vector<sectormap_iconTableItem*> rows =
      detail::SortedRows(*this, [](const sectormap_iconTableItem&) { return true; },
                         [](const sectormap_iconTableItem& r) { return -static_cast<int64_t>(r.SORT); });
  std::vector<sectormap_iconTableItem::Type> out;
  out.reserve(rows.size());
  for (const sectormap_iconTableItem* row : rows) out.push_back(row->IconType());
  return out;
}

// Parsed on each call and not kept, so a bad key logs a line every time it is asked for. The 0
// returned then looks the same as a key of "0".
int32_t server_achievementTableItem::KEY_() const {
  int32_t value = 0;
  if (Convert::ParseInt32(KEY, value) == Convert::ParseResult::Ok) return value;
  Debug::LogErrorFormat("server_achievement: the key {0} is not a number", KEY);
  return 0;
}

const FieldPosition& server_listTableItem::SectorFieldPosition() const {
  if (!sectorFieldPosition_) sectorFieldPosition_ = FieldPosition(KEY, Engine::Vector2Int{0, 0});
  return *sectorFieldPosition_;
}

// Takes its corner from SectorFieldPosition, so the first call here also fills that cached
// position. Both stay as they were first computed, even if the sector size changes later.
const Engine::Rect& server_listTableItem::SectorBound() const {
  if (!sectorBound_) {
    const Engine::Vector2Int corner = SectorFieldPosition().LocationInGalaxy;
    const float size = static_cast<float>(FieldPosition::SectorSize());
    sectorBound_ = Engine::Rect(static_cast<float>(corner.x), static_cast<float>(corner.y), size, size);
  }
  return *sectorBound_;
}

// An unknown sector gives the same (0, 0) as a sector that really lies there, so the result alone
// does not prove that the sector exists.
Engine::Vector2Int server_listTable::GetSectorCoordinate(int32_t sectorId) {
  const server_listTableItem* row = Manager::server_list.GetItem(sectorId);
  return row != nullptr ? Engine::Vector2Int{row->POS_X, row->POS_Y} : Engine::Vector2Int{};
}

// The reverse of GetSectorCoordinate, searching by place instead of by key. Since 0 stands for "no
// sector here", a row whose KEY is 0 could not be told from a miss.
int32_t server_listTable::GetSectorId(Engine::Vector2Int c) {
  const server_listTableItem* row = detail::FirstRow(
      Manager::server_list, [c](const server_listTableItem& r) { return r.POS_X == c.x && r.POS_Y == c.y; });
  return row != nullptr ? row->KEY : 0;
}

namespace {
// Linked in with the server list itself, so every configuration without
// look-ups of its own reads this table.
[[maybe_unused]] const bool kSectorLookupsRegistered =
    (FieldConfig::SetDefaultSectorLookups(&server_listTable::GetSectorCoordinate, &server_listTable::GetSectorId),
     true);
}  // namespace

std::string station_base_prefabTable::GetTemplateName(int32_t level) const {
  const station_base_prefabTableItem* row = GetItem(level);
  return row != nullptr ? row->PREFAB : std::string();
}

}  // namespace Zov::Table

namespace Zov::Table {

// The row records of this family, compiled here once (see data/tables/table_columns.h).
ZOV_TABLE_DEFINE(alliance_bookmarkTable, alliance_bookmarkTableItem, alliance_bookmark)
ZOV_TABLE_DEFINE(beacon_linkTable, beacon_linkTableItem, beacon_link)
ZOV_TABLE_DEFINE(field_searchTable, field_searchTableItem, field_search)
ZOV_TABLE_DEFINE(map_areaTable, map_areaTableItem, map_area)
ZOV_TABLE_DEFINE(map_baseTable, map_baseTableItem, map_base)
ZOV_TABLE_DEFINE(map_ggroupTable, map_ggroupTableItem, map_ggroup)
ZOV_TABLE_DEFINE(map_ggroup_alphaTable, map_ggroup_alphaTableItem, map_ggroup_alpha)
ZOV_TABLE_DEFINE(map_ggroup_eventTable, map_ggroup_eventTableItem, map_ggroup_event)
ZOV_TABLE_DEFINE(map_planet_areaTable, map_planet_areaTableItem, map_planet_area)
ZOV_TABLE_DEFINE(obj_kolonieTable, obj_kolonieTableItem, obj_kolonie)
ZOV_TABLE_DEFINE(sectormap_iconTable, sectormap_iconTableItem, sectormap_icon)
ZOV_TABLE_DEFINE(server_achievementTable, server_achievementTableItem, server_achievement)
ZOV_TABLE_DEFINE(server_listTable, server_listTableItem, server_list)
ZOV_TABLE_DEFINE(station_base_prefabTable, station_base_prefabTableItem, station_base_prefab)

}  // namespace Zov::Table

// The table classes of this family, instantiated here once.
ZOV_TABLE_INSTANTIATE(int32_t, alliance_bookmarkTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, beacon_linkTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, field_searchTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, map_areaTableItem)
ZOV_TABLE_INSTANTIATE(std::string, map_baseTableItem)
ZOV_TABLE_INSTANTIATE(std::string, map_ggroupTableItem)
ZOV_TABLE_INSTANTIATE(std::string, map_ggroup_alphaTableItem)
ZOV_TABLE_INSTANTIATE(std::string, map_ggroup_eventTableItem)
ZOV_TABLE_INSTANTIATE(std::string, map_planet_areaTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, obj_kolonieTableItem)
ZOV_TABLE_INSTANTIATE(std::string, sectormap_iconTableItem)
ZOV_TABLE_INSTANTIATE(std::string, server_achievementTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, server_listTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, station_base_prefabTableItem)
