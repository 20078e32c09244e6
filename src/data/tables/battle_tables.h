#pragma once
// Battle, command, resource and roamer tables: map-target limits and battle
// expectations, fleet arrival cases, command icons, resource planets and loads,
// wrecked-ship mails, the home base's roamers, and two rate tables that are
// loaded and kept as they are. Columns: see data/tables/table_columns.h.
#include <cstdint>
#include <string>
#include <string_view>

#include "data/tables/table_columns.h"

namespace Zov::Table {

struct battle_expectTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(battle_expectTableItem, int32_t,
    (int32_t, KEY)
    (int32_t, ENEMY_LEVEL)
    (int32_t, ENEMY_KIND)
    (int32_t, BP)
    (int32_t, GRADE)
    (int32_t, DESC_, "_DESC"))
};
class battle_expectTable : public XJsonTable<int32_t, battle_expectTableItem> {
 public:
  // Of the rows of this enemy level and kind, ordered by BP from high to low
  // (ties in row order), the first whose BP is at most `point`, else the one of
  // the lowest BP; null when no row has this level and kind.
  battle_expectTableItem* GetItemByTypeAndPoint(int32_t level, int32_t kind, int32_t point) const;
  ZOV_TABLE_CLASS(battle_expectTable)
};

struct battle_limitTableItem : XJsonTableItem<std::string> {
  ZOV_TABLE_ROW(battle_limitTableItem, std::string,
    (ColumnText, KEY)
    (int32_t, AP)
    (int32_t, LIMIT)
    (int32_t, NEED_ITEM)
    (int32_t, NEED_NUM)
    (int32_t, RETURN_ITEM1)
    (int32_t, NUM1)
    (int32_t, RETURN_ITEM2)
    (int32_t, NUM2)
    (float, REVIVE_ATTACKER)
    (float, INJURY_ATTACKER)
    (float, REVIVE_DEFENDER)
    (float, INJURY_DEFENDER)
    (int32_t, IS_HP)
    (int32_t, ATTACK_TYPE)
    (int32_t, TOTAL_POSSIBLE_COUNT)
    (int32_t, SPEED_ADJUST)
    (int32_t, NAME_, "_NAME")
    (int32_t, IS_OUCCUPIED_PLANET))
};
class battle_limitTable : public XJsonTable<std::string, battle_limitTableItem> {
 public:
  // AP of the row, or 0 without one.
  int32_t GetAP(std::string_view _key) const;
  // SPEED_ADJUST of the row, or 100 without one.
  float GetSpeedAdjust(std::string_view _key) const;
  // With a row: NEED_ITEM and NEED_NUM into the outputs, true; else false and
  // the outputs untouched.
  bool GetNeedItem(std::string_view _key, int32_t& item_key, int32_t& num) const;
  ZOV_TABLE_CLASS(battle_limitTable)
};

ZOV_TABLE(command_baseTable, command_baseTableItem, int32_t,
  (int32_t, KEY)
  (ColumnText, ABILITY)
  (ColumnText, TARGET)
  (ColumnText, CALC_TYPE)
  (int32_t, DESC1_, "_DESC1")
  (int32_t, DESC2_, "_DESC2"))

// What a fleet does when it arrives, and which ship model a moving fleet shows.
struct command_caseTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(command_caseTableItem, int32_t,
    (int32_t, KEY)
    (ColumnText, START_COMMAND)
    (ColumnText, SHIP)
    (ColumnText, BATTLE_LIMIT_KEY)
    (int32_t, OWNER_TYPE)
    (int32_t, OCCUPANT_TYPE)
    (ColumnText, ACTION_COMMAND))

  // Relations of a target to the player, as bit flags.
  enum class Stationed : int32_t {
    None = 1,
    Self = 2,
    SameGuildMember = 4,
    DiffGuildMember = 8,
    OwnByGuild = 16,
    Enemy = 32,
    OwnByEnemyGuild = 64,
    Count = 2147483647,
  };

  // The fleet command and map-entity enumerations belong to the layer above;
  // it installs their member-name parsers here (exact name to value; false
  // when the text names no member).
  using NameParser = bool (*)(std::string_view name, int32_t& value);
  static NameParser CommandParser;
  static NameParser TargetTypeParser;

  // START_COMMAND and ACTION_COMMAND as fleet commands: parsed on the first read
  // (a member name, or a decimal number) and kept; None (0) when they name none.
  // A name read while its parser is not installed gives None without keeping it.
  int32_t StartCommand();
  int32_t ActionCommand();
  // BATTLE_LIMIT_KEY in lower case as a map-entity type, parsed on the first
  // read and kept; none (0) when it names none.
  int32_t TargetType();
  Stationed OwnerType() const { return static_cast<Stationed>(OWNER_TYPE); }
  Stationed OccupantType() const { return static_cast<Stationed>(OCCUPANT_TYPE); }

 private:
  static constexpr int32_t kCommandNotParsed = 2147483647;
  static constexpr int32_t kTargetNotParsed = 19;  // the map-entity type Count
  int32_t _startCommand = kCommandNotParsed;
  int32_t _actionCommand = kCommandNotParsed;
  int32_t _targetType = kTargetNotParsed;
};
class command_caseTable : public XJsonTable<int32_t, command_caseTableItem> {
  ZOV_TABLE_CLASS(command_caseTable)
};

ZOV_TABLE(exchange_rateTable, exchange_rateTableItem, int32_t,
  (int32_t, KEY)
  (float, RATE)
  (float, DICE))

struct explore_rateTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(explore_rateTableItem, int32_t,
    (int32_t, KEY)
    (int32_t, BP)
    (float, ADD_RATE))
};
class explore_rateTable : public XJsonTable<int32_t, explore_rateTableItem> {
 public:
  // ADD_RATE of the first row in row order whose BP is at least `point`, else
  // of the last row; 0 for an empty table.
  float GetRateByBattlePoint(int32_t point) const;
  ZOV_TABLE_CLASS(explore_rateTable)
};

ZOV_TABLE(resource_infoTable, resource_infoTableItem, std::string,
  (ColumnText, KEY)
  (float, SPD)
  (float, LOD))

struct resource_planetTableItem : XJsonTableItem<std::string> {
  ZOV_TABLE_ROW(resource_planetTableItem, std::string,
    (ColumnText, KEY)
    (int32_t, NAME_, "_NAME")
    (int32_t, LEVEL)
    (int32_t, AMOUNT)
    (int32_t, LEVEL_LIMIT)
    (float, SPD)
    (float, LOD)
    (int32_t, BONUS_AMOUNT)
    (int32_t, BONUS_GROUP_REWARD)
    (int32_t, ARCHIVE))
  // The sector-achievement mission the planet belongs to.
  int32_t SectorAchievementKey() const { return ARCHIVE; }
};
class resource_planetTable : public XJsonTable<std::string, resource_planetTableItem> {
  ZOV_TABLE_CLASS(resource_planetTable)
};

ZOV_TABLE(roamer_listTable, roamer_listTableItem, int32_t,
  (int32_t, KEY)
  (ColumnText, PREFAB_FILENAME)
  (int32_t, TOUCH_REWARD_GROUP)
  (int32_t, TOUCH_STRING_GROUP)
  (int32_t, RANDOM_SPAWN))
ZOV_TABLE(roamer_pathTable, roamer_pathTableItem, int32_t,
  (int32_t, KEY)
  (ColumnText, PATH_NAME)
  (ColumnText, ROAMER_LIST))
ZOV_TABLE(roamer_string_groupTable, roamer_string_groupTableItem, int32_t,
  (int32_t, KEY)
  (int32_t, STRING_GROUP)
  (int32_t, STRING_, "_STRING"))
ZOV_TABLE(wrecked_ship_rewardTable, wrecked_ship_rewardTableItem, int32_t,
  (int32_t, KEY)
  (int32_t, GROUP)
  (int32_t, DICE)
  (int32_t, REWARD)
  (ColumnText, IMAGE)
  (int32_t, DESC1_, "_DESC1")
  (int32_t, DESC2_, "_DESC2")
  (int32_t, EVENT_CODE))

}  // namespace Zov::Table

// Instantiated once, in this family's source file.
ZOV_TABLE_EXTERN(int32_t, battle_expectTableItem)
ZOV_TABLE_EXTERN(std::string, battle_limitTableItem)
ZOV_TABLE_EXTERN(int32_t, command_baseTableItem)
ZOV_TABLE_EXTERN(int32_t, command_caseTableItem)
ZOV_TABLE_EXTERN(int32_t, exchange_rateTableItem)
ZOV_TABLE_EXTERN(int32_t, explore_rateTableItem)
ZOV_TABLE_EXTERN(std::string, resource_infoTableItem)
ZOV_TABLE_EXTERN(std::string, resource_planetTableItem)
ZOV_TABLE_EXTERN(int32_t, roamer_listTableItem)
ZOV_TABLE_EXTERN(int32_t, roamer_pathTableItem)
ZOV_TABLE_EXTERN(int32_t, roamer_string_groupTableItem)
ZOV_TABLE_EXTERN(int32_t, wrecked_ship_rewardTableItem)
