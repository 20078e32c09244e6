#pragma once
// Enemy and planet tables: the enemy groups with their fleets, strength,
// rewards and battle lines, the fleets' ship lists, the occupation planets with
// their buildings and trade offers, and the pirate resource planets. Columns:
// see data/tables/table_columns.h.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/sector_achievement_contents_item.h"
#include "data/tables/table_columns.h"

namespace Zov::Table {

ZOV_TABLE(enemy_defense_event_groupTable, enemy_defense_event_groupTableItem, int32_t,
  (int32_t, KEY)(int32_t, GRADE_GROUP)(int32_t, STEP)(ColumnText, NORMAL_GROUP)(ColumnText, SPECIAL_GROUP1)
  (ColumnText, SPECIAL_GROUP2)(ColumnText, SPECIAL_GROUP3)(int32_t, MAX1)(int32_t, MAX2)(int32_t, MAX3))

struct enemy_ggroupTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(enemy_ggroupTableItem, int32_t, (int32_t, KEY)(ColumnText, GROUP)(int32_t, NAME_, "_NAME"))
  std::string NAME() const;
};
class enemy_ggroupTable : public XJsonTable<int32_t, enemy_ggroupTableItem> {
  ZOV_TABLE_CLASS(enemy_ggroupTable)
};

// One enemy group; KEY is the group key map entities and reports carry.
// GROUP_1 to GROUP_20 are enemy_list keys ("none": an empty slot), of which
// the first 15 are read; HERO_CODE is the leading captain; DIALOGUE the
// enemy_group_dialogue row (below 1: none); ARCHIVE the sector achievement
// that opens the group.
struct enemy_groupTableItem : XJsonTableItem<std::string>, Data::Target::ISectorAchievementContentsItem {
  ZOV_TABLE_ROW(enemy_groupTableItem, std::string,
    (ColumnText, KEY)(int32_t, KIND)(ColumnText, SUB_TYPE)(int32_t, LEVEL)(int32_t, NAME_, "_NAME")(int32_t, REWARD)(int32_t, GUILD_PRESENT)
    (ColumnText, PREFAB)(ColumnText, IMAGE)(int32_t, FIRST_KILL)(int32_t, TEAM_SUM)(ColumnText, GROUP_1)(ColumnText, GROUP_2)(ColumnText, GROUP_3)
    (ColumnText, GROUP_4)(ColumnText, GROUP_5)(ColumnText, GROUP_6)(ColumnText, GROUP_7)(ColumnText, GROUP_8)(ColumnText, GROUP_9)(ColumnText, GROUP_10)
    (ColumnText, GROUP_11)(ColumnText, GROUP_12)(ColumnText, GROUP_13)(ColumnText, GROUP_14)(ColumnText, GROUP_15)(ColumnText, GROUP_16)(ColumnText, GROUP_17)
    (ColumnText, GROUP_18)(ColumnText, GROUP_19)(ColumnText, GROUP_20)(int32_t, SPEED)(int32_t, SPAWN)(int32_t, GET_POINT)(int32_t, DESC_, "_DESC")
    (int32_t, EVENT_CODE)(ColumnText, ICON)(int32_t, EVENT_REWARD1)(int32_t, EVENT_REWARD2)(int32_t, EVENT_REWARD3)(int32_t, ABILITY_KEY)(float, RATE)
    (float, VALUE)(ColumnText, HERO_CODE)(int32_t, ARCHIVE)(int32_t, VOICE)(int32_t, DIALOGUE))
  enum class eKIND : int32_t {
    none = 0, pirate = 1, fcamp = 2, mining = 3, finvade = 4, schemer = 5, junk = 6, factory = 7, acamp = 8,
    bcamp = 9, ccamp = 10, rpost = 11, prison = 12, event_npc = 13,
  };
  std::string NAME() const;
  // GROUP_1 to GROUP_15 that are not "none", in order.
  std::vector<std::string> GetGroupKeyList() const;
  // The estimated battle power: each listed fleet's ships valued by the other-
  // fleet battle point with HERO_CODE as main captain, cut to an integer, summed.
  // A key without an enemy_list row adds nothing.
  int64_t BattlePoint() const;
  int32_t SectorAchievementKey() const override { return ARCHIVE; }
};
class enemy_groupTable : public XJsonTable<std::string, enemy_groupTableItem> {
 public:
  // PREFAB of the key's row, or the empty text.
  std::string GetPrefabName(std::string_view key) const;
  // Always 0.
  int32_t GetRewardPoint(std::string_view key) const;
  // The first row of this KIND and LEVEL, or null.
  enemy_groupTableItem* GetItemByKindLevel(int32_t kind, int32_t level) const;
  ZOV_TABLE_CLASS(enemy_groupTable)
};

// A dialogue code for each moment of a battle; every read of a moment picks a line anew.
struct enemy_group_dialogueTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(enemy_group_dialogueTableItem, int32_t,
    (int32_t, KEY)(int32_t, BATTLE_START)(int32_t, SKILL)(int32_t, BATTLE_ING)(int32_t, BATTLE_END_WIN)
    (int32_t, BATTLE_END_LOSE))
  std::string BattleStart() const;
  std::string Skill() const;
  std::string Battle() const;
  std::string BattleEndWin() const;
  std::string BattleEndLose() const;
};
class enemy_group_dialogueTable : public XJsonTable<int32_t, enemy_group_dialogueTableItem> {
  ZOV_TABLE_CLASS(enemy_group_dialogueTable)
};

// The lines of each dialogue CODE, one per row.
struct enemy_group_dialogue_groupTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(enemy_group_dialogue_groupTableItem, int32_t,
    (int32_t, KEY)(int32_t, CODE)(int32_t, DIALOGUE_, "_DIALOGUE"))
};
class enemy_group_dialogue_groupTable : public XJsonTable<int32_t, enemy_group_dialogue_groupTableItem> {
 public:
  // The text of one of the code's lines, picked at random with equal chance;
  // the empty text (and an error line) for a code without lines.
  std::string GetString(int32_t code) const;
  ZOV_TABLE_CLASS(enemy_group_dialogue_groupTable)
};

// One fleet of up to 8 ship kinds: SLOT_<n> a unit_ship key, NUM<n> its count.
struct enemy_listTableItem : XJsonTableItem<std::string> {
  ZOV_TABLE_ROW(enemy_listTableItem, std::string,
    (ColumnText, KEY)(int32_t, SLOT_1)(int32_t, SLOT_2)(int32_t, SLOT_3)(int32_t, SLOT_4)(int32_t, SLOT_5)(int32_t, SLOT_6)(int32_t, SLOT_7)(int32_t, SLOT_8)
    (int32_t, NUM1)(int32_t, NUM2)(int32_t, NUM3)(int32_t, NUM4)(int32_t, NUM5)(int32_t, NUM6)(int32_t, NUM7)(int32_t, NUM8))
  // The columns "SLOT_{0}" and "NUM{0}" with index + 1 (index 0 to 7); another
  // index logs an error and gives 0.
  int32_t GetSlot(int32_t index) const;
  int32_t GetNum(int32_t index) const;
  // The column "SLOT_{0}" with index + 1 as a text: none, as those columns are integers.
  std::optional<std::string> GetSlotKey(int32_t index) const;
  // Ship id to count of the slots with both above 0 (a ship in two slots adds its counts).
  std::map<int32_t, int32_t> DepartShips() const;
  // DepartShips valued by the fleet battle power formula.
  int32_t BattlePoint() const;
};
class enemy_listTable : public XJsonTable<std::string, enemy_listTableItem> {
  ZOV_TABLE_CLASS(enemy_listTable)
};
ZOV_TABLE(enemy_list_devTable, enemy_list_devTableItem, std::string,
  (ColumnText, KEY)(int32_t, SLOT_1)(int32_t, SLOT_2)(int32_t, SLOT_3)(int32_t, SLOT_4)(int32_t, SLOT_5)(int32_t, SLOT_6)(int32_t, SLOT_7)(int32_t, SLOT_8)
  (int32_t, NUM1)(int32_t, NUM2)(int32_t, NUM3)(int32_t, NUM4)(int32_t, NUM5)(int32_t, NUM6)(int32_t, NUM7)(int32_t, NUM8))

ZOV_TABLE(enemy_statusTable, enemy_statusTableItem, std::string,
  (ColumnText, KEY)(int32_t, CMD)(int32_t, SPL)(int32_t, LOD)(int32_t, ATK)(int32_t, DEF)(int32_t, CRI)(int32_t, SPD)
  (int32_t, EVD)(int32_t, ACC))

// One pirate resource base with the amounts R1 to R4 of its resources.
struct pirate_resource_planetTableItem : XJsonTableItem<std::string> {
  ZOV_TABLE_ROW(pirate_resource_planetTableItem, std::string,
    (ColumnText, KEY)(int32_t, LEVEL)(int32_t, R1)(int32_t, R2)(int32_t, R3)(int32_t, R4)(int32_t, LEVEL_LIMIT)
    (float, SPD)(float, LOD)(ColumnText, ENEMY_GROUP)(int32_t, REWARD)(ColumnText, PREFAB)(ColumnText, ICON)
    (int32_t, NAME_, "_NAME"))
  // The first of R1 to R4 above 0; 0 when none is.
  int32_t TotalAmount() const;
};
class pirate_resource_planetTable : public XJsonTable<std::string, pirate_resource_planetTableItem> {
  ZOV_TABLE_CLASS(pirate_resource_planetTable)
};

ZOV_TABLE(planet_buildingTable, planet_buildingTableItem, int32_t,
  (int32_t, KEY)(int32_t, NAME_, "_NAME")(ColumnText, PREFAB)(int32_t, PLATFORM)(int32_t, HP)(int32_t, GP3)
  (int32_t, ABILITY1)(int32_t, ABILITY2)(int32_t, ABILITY3)(ColumnText, ICON))

// One planet of the map; AREA_NUM is the area number of the sector's zone grid.
struct planet_etcTableItem : XJsonTableItem<std::string> {
  ZOV_TABLE_ROW(planet_etcTableItem, std::string,
    (ColumnText, KEY)(int32_t, PLATFORM_TYPE)(int32_t, NAME_, "_NAME")(ColumnText, PREFAB)(ColumnText, PREFAB_TOP)(ColumnText, AREA)(int32_t, AREA_NUM)
    (int32_t, POSITION_X)(int32_t, POSITION_Y)(int32_t, X)(int32_t, Y)(int32_t, GRADE)(int32_t, ABILITY1)(int32_t, ABILITY2)
    (ColumnText, ICON)(int32_t, TRADE_PORT_COUNT)(int32_t, IS_TRADE)(ColumnText, ENEMY_GROUP)(float, R1_PRODUCTION)(float, R2_PRODUCTION)(float, R3_PRODUCTION)
    (float, R4_PRODUCTION))
  std::string NAME() const;
};
class planet_etcTable : public XJsonTable<std::string, planet_etcTableItem> {
 public:
  // PREFAB of the key's row, or the empty text.
  std::string GetPrefabName(std::string_view key) const;
  ZOV_TABLE_CLASS(planet_etcTable)
};

// One trade offer of planet PLANET_KEY: PRICE_R1 to R4 asked (mineral, metal,
// gas, silver), REWARD_ and BONUS_ columns given (credit is gold).
struct planet_tradeTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(planet_tradeTableItem, int32_t,
    (int32_t, KEY)(ColumnText, PLANET_KEY)(int32_t, DICE)(int32_t, LIMIT_COUNT)(int32_t, TIME)(int32_t, PRICE_R1)(int32_t, PRICE_R2)
    (int32_t, PRICE_R3)(int32_t, PRICE_R4)(int32_t, REWARD_R1)(int32_t, REWARD_R2)(int32_t, REWARD_R3)(int32_t, REWARD_R4)(int32_t, REWARD_CREDIT)
    (int32_t, REWARD_ITEM)(int32_t, REWARD_ITEM_COUNT)(int32_t, BONUS_R1)(int32_t, BONUS_R2)(int32_t, BONUS_R3)(int32_t, BONUS_R4)(int32_t, BONUS_CREDIT)
    (int32_t, BONUS_ITEM)(int32_t, BONUS_ITEM_COUNT))
  // The resource and amount of the first PRICE_R1 to R4 above 0; "" and 0 when none.
  std::string NeedResource() const;
  int32_t NeedAmount() const;
  // The resource of the first REWARD_R1 to R4 or REWARD_CREDIT above 0, or "".
  std::string RewardResource() const;
  // That amount, or REWARD_ITEM_COUNT when none is above 0.
  int32_t RewardItemCount() const;
  int32_t RewardItemKey() const { return REWARD_ITEM; }
  // The same three for the bonus.
  std::string BonusResource() const;
  int32_t BonusItemCount() const;
  int32_t BonusItemKey() const { return BONUS_ITEM; }
};
class planet_tradeTable : public XJsonTable<int32_t, planet_tradeTableItem> {
  ZOV_TABLE_CLASS(planet_tradeTable)
};

}  // namespace Zov::Table

// Instantiated once, in this family's source file.
ZOV_TABLE_EXTERN(int32_t, enemy_defense_event_groupTableItem)
ZOV_TABLE_EXTERN(int32_t, enemy_ggroupTableItem)
ZOV_TABLE_EXTERN(std::string, enemy_groupTableItem)
ZOV_TABLE_EXTERN(int32_t, enemy_group_dialogueTableItem)
ZOV_TABLE_EXTERN(int32_t, enemy_group_dialogue_groupTableItem)
ZOV_TABLE_EXTERN(std::string, enemy_listTableItem)
ZOV_TABLE_EXTERN(std::string, enemy_list_devTableItem)
ZOV_TABLE_EXTERN(std::string, enemy_statusTableItem)
ZOV_TABLE_EXTERN(std::string, pirate_resource_planetTableItem)
ZOV_TABLE_EXTERN(int32_t, planet_buildingTableItem)
ZOV_TABLE_EXTERN(std::string, planet_etcTableItem)
ZOV_TABLE_EXTERN(int32_t, planet_tradeTableItem)
