#pragma once
// Map, sector and field tables: where each sector lies in the galaxy
// (server_list), a sector's zone grid (map_base) and planet areas
// (map_planet_area), the areas (map_area), the space map's icons, the field
// search's kinds, guild bookmarks, the sector achievements of occupation
// planets, the home base's colony objects, station models by level, and the
// spawn groups and beacons. Columns: see data/tables/table_columns.h.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/sector_achievement_contents_item.h"
#include "core/field/field_position.h"
#include "data/tables/mission_tables.h"
#include "data/tables/table_columns.h"
#include "platform/engine/math.h"
#include "platform/engine/vector2int.h"

namespace Zov::Table {

ZOV_TABLE(alliance_bookmarkTable, alliance_bookmarkTableItem, int32_t, (int32_t, KEY)(ColumnText, ICON)(int32_t, NAME_, "_NAME"))
ZOV_TABLE(beacon_linkTable, beacon_linkTableItem, int32_t,
  (int32_t, KEY)(int32_t, EVENT_CODE)(ColumnText, FIRST)(ColumnText, SECOND)(int32_t, SECOND_DICE)(int32_t, MAP_GROUP))

// One kind of object the field search offers (MAIN_TYPE with SUB_TYPE).
struct field_searchTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(field_searchTableItem, int32_t,
    (int32_t, KEY)(int32_t, LIST_TYPE)(int32_t, POSITION)(ColumnText, MAIN_TYPE)(ColumnText, SUB_TYPE)
    (int32_t, NAME_, "_NAME")(ColumnText, ICON))
};
class field_searchTable : public XJsonTable<int32_t, field_searchTableItem> {
 public:
  // The first row of this MAIN_TYPE and SUB_TYPE, or null.
  field_searchTableItem* FindItem(std::string_view mainType, std::string_view subType) const;
  // The level stored in the preferences under "last_target_<type>_<subType>"; 1 when none.
  static int32_t GetLastSearchLevel(const std::string& type, const std::string& subType);
  ZOV_TABLE_CLASS(field_searchTable)
};

// One area; ATTACHED_AREA lists the ids of the areas attached to it.
struct map_areaTableItem : XJsonTableItem<int32_t>, Data::Target::ISectorAchievementContentsItem {
  ZOV_TABLE_ROW(map_areaTableItem, int32_t,
    (int32_t, KEY)(int32_t, SECTOR_ACHIEVEMENT_RESULT_VALUE)(ColumnText, ATTACHED_AREA)
    (int32_t, SECTOR_ACHIEVEMENT_KEY)(int32_t, ERROR_MSG_, "_ERROR_MSG"))
  // ATTACHED_AREA trimmed and split at commas, each piece a decimal integer
  // (blanks around it allowed); built on first use and kept. A piece that is
  // not a number is left out with an error line; an empty text has no piece.
  const std::vector<int32_t>& AttachedAreas() const;
  int32_t SectorAchievementKey() const override { return SECTOR_ACHIEVEMENT_KEY; }

 private:
  mutable std::optional<std::vector<int32_t>> attachedAreas_;
};
class map_areaTable : public XJsonTable<int32_t, map_areaTableItem> {
  ZOV_TABLE_CLASS(map_areaTable)
};

// One row of zones of a sector, keyed "Y<row from 1>"; X<n> is the zone in column n.
struct map_baseTableItem : XJsonTableItem<std::string> {
  ZOV_TABLE_ROW(map_baseTableItem, std::string,
    (ColumnText, KEY)
    (ColumnText, X1)(ColumnText, X2)(ColumnText, X3)(ColumnText, X4)(ColumnText, X5)(ColumnText, X6)
    (ColumnText, X7)(ColumnText, X8)(ColumnText, X9)(ColumnText, X10)(ColumnText, X11)(ColumnText, X12)
    (ColumnText, X13)(ColumnText, X14)(ColumnText, X15)(ColumnText, X16)(ColumnText, X17)(ColumnText, X18)
    (ColumnText, X19)(ColumnText, X20)(ColumnText, X21)(ColumnText, X22)(ColumnText, X23)(ColumnText, X24)
    (ColumnText, X25)(ColumnText, X26)(ColumnText, X27)(ColumnText, X28)(ColumnText, X29)(ColumnText, X30))
};
class map_baseTable : public XJsonTable<std::string, map_baseTableItem> {
 public:
  // The 1-based zone number of a cell coordinate: coordinate / ZoneSize + 1 (truncated).
  static int32_t ToKey(int32_t coordinate);
  static std::string ToXKey(int32_t x);
  static std::string ToYKey(int32_t y);
  // The zone text of cell (x, y): the empty text without the row ToYKey(y);
  // none when the row has no column ToXKey(x) (a zone beyond 30).
  std::optional<std::string> GetValue(int32_t x, int32_t y) const;
  ZOV_TABLE_CLASS(map_baseTable)
};

ZOV_TABLE(map_ggroupTable, map_ggroupTableItem, std::string,
  (ColumnText, KEY)(ColumnText, ZONE)(ColumnText, SUB_KEY)(int32_t, MOB_GROUP_ID)(int32_t, MOB_MAX))
ZOV_TABLE(map_ggroup_alphaTable, map_ggroup_alphaTableItem, std::string,
  (ColumnText, KEY)
    (int32_t, MOB1)(int32_t, MOB2)(int32_t, MOB3)(int32_t, MOB4)(int32_t, MOB5)(int32_t, MOB6)
    (int32_t, MOB7)(int32_t, CREDIT)(int32_t, R1)(int32_t, R2)(int32_t, R3)(int32_t, R4)
    (int32_t, REVOLUTION_STATION)(int32_t, MOB1_MAX)(int32_t, MOB2_MAX)(int32_t, MOB3_MAX)(int32_t, MOB4_MAX)(int32_t, MOB5_MAX)
    (int32_t, MOB6_MAX)(int32_t, MOB7_MAX)(int32_t, CREDIT_MAX)(int32_t, R1_MAX)(int32_t, R2_MAX)(int32_t, R3_MAX)
    (int32_t, R4_MAX))
ZOV_TABLE(map_ggroup_eventTable, map_ggroup_eventTableItem, std::string,
  (ColumnText, KEY)
    (int32_t, MOB1)(int32_t, MOB2)(int32_t, MOB3)(int32_t, MOB4)(int32_t, MOB5)(int32_t, MOB1_MAX)
    (int32_t, MOB2_MAX)(int32_t, MOB3_MAX)(int32_t, MOB4_MAX)(int32_t, MOB5_MAX))

// The zone grid keyed like map_base, each cell an area id (0: none).
struct map_planet_areaTableItem : XJsonTableItem<std::string> {
  ZOV_TABLE_ROW(map_planet_areaTableItem, std::string,
    (ColumnText, KEY)
    (int32_t, X1)(int32_t, X2)(int32_t, X3)(int32_t, X4)(int32_t, X5)(int32_t, X6)
    (int32_t, X7)(int32_t, X8)(int32_t, X9)(int32_t, X10)(int32_t, X11)(int32_t, X12)
    (int32_t, X13)(int32_t, X14)(int32_t, X15)(int32_t, X16)(int32_t, X17)(int32_t, X18)
    (int32_t, X19)(int32_t, X20)(int32_t, X21)(int32_t, X22)(int32_t, X23)(int32_t, X24)
    (int32_t, X25)(int32_t, X26)(int32_t, X27)(int32_t, X28)(int32_t, X29)(int32_t, X30))
};
class map_planet_areaTable : public XJsonTable<std::string, map_planet_areaTableItem> {
 public:
  // Area id to its 0-based zone positions (column, row), in walking order.
  // Built on the first call and kept for the table object's life (a reload of
  // the rows does not rebuild it). A row whose key is not "Y" and digits is
  // left out with an error line.
  const std::map<int32_t, std::vector<Engine::Vector2Int>>& Areas() const;

 private:
  mutable std::optional<std::map<int32_t, std::vector<Engine::Vector2Int>>> areas_;
  ZOV_TABLE_CLASS(map_planet_areaTable)
};

// Home-base colony objects by command-centre level.
ZOV_TABLE(obj_kolonieTable, obj_kolonieTableItem, int32_t, (int32_t, KEY)(ColumnText, KOLONIE)(int32_t, COMMAND_CENTER_LV))

// KEY names a Type; ICON is its sprite on the space map, SORT its drawing order.
struct sectormap_iconTableItem : XJsonTableItem<std::string> {
  ZOV_TABLE_ROW(sectormap_iconTableItem, std::string, (ColumnText, KEY)(ColumnText, ICON)(int32_t, SORT))
  enum class Type : int32_t {
    none = -1, base_mine = 0, base_guild_master = 1, bookmark = 2, guild_station = 3, base_guild_member = 4,
    council = 5, planet = 6, guild_bookmark = 7, Count = 8,
  };
  // The type KEY names (by name or number), parsed on first use and kept; a key
  // that names no type gives base_mine.
  Type IconType() const;

 private:
  mutable Type iconType_ = Type::none;
};
class sectormap_iconTable : public XJsonTable<std::string, sectormap_iconTableItem> {
 public:
  // The rows' IconType by SORT, greatest first (equal SORT in table order), read anew on each call.
  std::vector<sectormap_iconTableItem::Type> IconDepthOrder() const;
  ZOV_TABLE_CLASS(sectormap_iconTable)
};

// One sector achievement shown for occupation planets; KEY holds decimal digits.
struct server_achievementTableItem : XJsonTableItem<std::string>, IMissionItem {
  ZOV_TABLE_ROW(server_achievementTableItem, std::string,
    (ColumnText, KEY)(int32_t, CODE)(int32_t, LIST)(int32_t, KIND)(int32_t, COUNT)(int32_t, TYPE)(int32_t, SORT)
    (ColumnText, RESULT)(ColumnText, RESULT_TARGET)(int32_t, RESULT_VALUE)(int32_t, TARGET_STRING)
    (int32_t, TARGET_INT)(int32_t, VALUE)(ColumnText, BANNER)(int32_t, NAME_, "_NAME")(int32_t, DESC1_, "_DESC1")
    (int32_t, DESC2_, "_DESC2")(ColumnText, OPEN_ICON)(int32_t, OPEN_DESC)(int32_t, REWARD_GROUP))
  // KEY read as a decimal integer; 0 with an error line when it is not one.
  int32_t KEY_() const override;
  int32_t KIND_() const override { return 0; }
  int32_t CODE_() const override { return CODE; }
  std::string MODULE_LEVEL_() const override { return std::string(); }
  std::string ICON_TYPE_() const override { return std::string(); }
  int32_t SORT_() const override { return 1; }
  std::string TARGET_STRING_() const override { return std::string(); }
  int32_t TARGET_INT_() const override { return TARGET_INT; }
  int32_t VALUE_() const override { return VALUE; }
  int32_t DESC1() const override { return DESC1_; }
  int32_t DESC2() const override { return DESC2_; }
  int32_t SHORT_CUT1_() const override { return 0; }
  int32_t SHORT_CUT_TYPE_() const override { return 0; }
  std::string TARGET_KIND_() const { return std::string(); }
};
class server_achievementTable : public XJsonTable<std::string, server_achievementTableItem> {
  ZOV_TABLE_CLASS(server_achievementTable)
};

// One sector: KEY is its id (its game server's), POS_X and POS_Y its place on
// the galaxy's sector grid, IMG its picture on the galaxy map.
struct server_listTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(server_listTableItem, int32_t, (int32_t, KEY)(int32_t, POS_X)(int32_t, POS_Y)(ColumnText, IMG))
  // The position of cell (0, 0) of the sector, built on first use and kept.
  const FieldPosition& SectorFieldPosition() const;
  // The sector's square in galaxy cells (corner and SectorSize), built on first use and kept.
  const Engine::Rect& SectorBound() const;

 private:
  mutable std::optional<FieldPosition> sectorFieldPosition_;
  mutable std::optional<Engine::Rect> sectorBound_;
};
class server_listTable : public XJsonTable<int32_t, server_listTableItem> {
 public:
  // The field configuration finds sectors in Manager::server_list (registered
  // as its process-wide look-ups when the tables are linked in): a sector's
  // coordinates are (POS_X, POS_Y) of its row, (0, 0) without one; the sector
  // at coordinates is the KEY of the first row there, 0 when none.
  static Engine::Vector2Int GetSectorCoordinate(int32_t sectorId);
  static int32_t GetSectorId(Engine::Vector2Int sectorCoordinate);
  ZOV_TABLE_CLASS(server_listTable)
};

// KEY is a station level, PREFAB the station model shown for it.
struct station_base_prefabTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(station_base_prefabTableItem, int32_t, (int32_t, KEY)(ColumnText, PREFAB))
};
class station_base_prefabTable : public XJsonTable<int32_t, station_base_prefabTableItem> {
 public:
  // PREFAB of the level's row, or the empty text.
  std::string GetTemplateName(int32_t level) const;
  ZOV_TABLE_CLASS(station_base_prefabTable)
};

}  // namespace Zov::Table

// Instantiated once, in this family's source file.
ZOV_TABLE_EXTERN(int32_t, alliance_bookmarkTableItem)
ZOV_TABLE_EXTERN(int32_t, beacon_linkTableItem)
ZOV_TABLE_EXTERN(int32_t, field_searchTableItem)
ZOV_TABLE_EXTERN(int32_t, map_areaTableItem)
ZOV_TABLE_EXTERN(std::string, map_baseTableItem)
ZOV_TABLE_EXTERN(std::string, map_ggroupTableItem)
ZOV_TABLE_EXTERN(std::string, map_ggroup_alphaTableItem)
ZOV_TABLE_EXTERN(std::string, map_ggroup_eventTableItem)
ZOV_TABLE_EXTERN(std::string, map_planet_areaTableItem)
ZOV_TABLE_EXTERN(int32_t, obj_kolonieTableItem)
ZOV_TABLE_EXTERN(std::string, sectormap_iconTableItem)
ZOV_TABLE_EXTERN(std::string, server_achievementTableItem)
ZOV_TABLE_EXTERN(int32_t, server_listTableItem)
ZOV_TABLE_EXTERN(int32_t, station_base_prefabTableItem)
