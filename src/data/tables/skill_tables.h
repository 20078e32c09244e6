#pragma once
// Skill and ability tables: the ability definitions and every source of
// bonuses (captain, commander, laboratory, guild, VIP, council, planets,
// turrets, ships, nuclear buffs, positions, equipment). Columns: see
// data/tables/table_columns.h. Integer columns named "_X" are text ids unless
// noted; skill_stationbufflist's _DESC is plain text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/sector_achievement_contents_item.h"
#include "core/util/game/game_enums.h"
#include "data/tables/table_columns.h"

namespace Zov::Table {

// What every skill row offers the ability containers and the screens.
class ISkillTableItem {
 public:
  ISkillTableItem() = default;
  ISkillTableItem(const ISkillTableItem&) = default;
  ISkillTableItem& operator=(const ISkillTableItem&) = default;
  virtual ~ISkillTableItem() = default;
  // The row's ABILITY_KEY (an ability_base key).
  virtual int32_t AbilityKey() const = 0;
  // The row's VALUE.
  virtual float AbilityValue() const = 0;
  // The row's ICON; the empty text for rows without one.
  virtual std::string Icon() const = 0;
};

// The ISkillTableItem members of a skill row; the icon is the given expression.
#define ZOV_SKILL_TABLE_ITEM(IconExpr)                            \
  int32_t AbilityKey() const override { return ABILITY_KEY; }     \
  float AbilityValue() const override { return VALUE; }           \
  std::string Icon() const override { return IconExpr; }

// ---- ability tables ----

struct abilityTableItem : XJsonTableItem<std::string> {
  ZOV_TABLE_ROW(abilityTableItem, std::string,
    (ColumnText, KEY)(int32_t, NAME_, "_NAME")(ColumnText, ICON))
  std::string NAME() const;
};
class abilityTable : public XJsonTable<std::string, abilityTableItem> {
  ZOV_TABLE_CLASS(abilityTable)
};

// TYPE, ABILITY and TARGET hold the names of Zov::Data::Ability::Type, Key and Target.
struct ability_baseTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(ability_baseTableItem, int32_t,
    (int32_t, KEY)
    (ColumnText, TYPE)
    (ColumnText, ABILITY)
    (ColumnText, TARGET)
    (ColumnText, CALC_TYPE)
    (int32_t, DESC1_, "_DESC1")
    (int32_t, DESC2_, "_DESC2"))
  // ABILITY, TYPE and TARGET read on every call as a member name (exact case)
  // or a decimal value of their enumeration; a text naming neither gives none.
  Zov::Data::Ability::Key AbilityKey() const;
  Zov::Data::Ability::Type AbilityType() const;
  Zov::Data::Ability::Target AbilityTarget() const;
};
class ability_baseTable : public XJsonTable<int32_t, ability_baseTableItem> {
  ZOV_TABLE_CLASS(ability_baseTable)
};

// DESC is plain text.
ZOV_TABLE(ability_defineTable, ability_defineTableItem, std::string, (ColumnText, KEY)(int32_t, CODE)(ColumnText, DESC))

struct ability_listTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(ability_listTableItem, int32_t,
    (int32_t, KEY)
    (int32_t, KIND)
    (ColumnText, ABILITY1)
    (ColumnText, ABILITY2)
    (ColumnText, ABILITY3)
    (int32_t, VALUE1)
    (int32_t, DESC1_, "_DESC1")
    (int32_t, DESC2_, "_DESC2"))
  std::string DESC1() const;
  std::string DESC2() const;
};
class ability_listTable : public XJsonTable<int32_t, ability_listTableItem> {
  ZOV_TABLE_CLASS(ability_listTable)
};

// ---- skill rows ----

struct skill_ability_councilTableItem : XJsonTableItem<int32_t>, ISkillTableItem {
  ZOV_TABLE_ROW(skill_ability_councilTableItem, int32_t,
    (int32_t, KEY)(int32_t, KIND)(int32_t, GROUP)(int32_t, ABILITY_KEY)(float, VALUE)
    (int32_t, DESC1_, "_DESC1")(int32_t, DESC2_, "_DESC2")(int32_t, DESC3_, "_DESC3")(int32_t, DESC4_, "_DESC4"))
  ZOV_SKILL_TABLE_ITEM(std::string())
  // The localised _DESC1.
  std::string DESC() const;
};
class skill_ability_councilTable : public XJsonTable<int32_t, skill_ability_councilTableItem> {
  ZOV_TABLE_CLASS(skill_ability_councilTable)
};

struct skill_buffitemTableItem : XJsonTableItem<int32_t>, ISkillTableItem {
  ZOV_TABLE_ROW(skill_buffitemTableItem, int32_t,
    (int32_t, KEY)(ColumnText, ICON)(int32_t, ABILITY_KEY)(float, VALUE)(int32_t, TIME))
  ZOV_SKILL_TABLE_ITEM(ICON)
};
class skill_buffitemTable : public XJsonTable<int32_t, skill_buffitemTableItem> {
  ZOV_TABLE_CLASS(skill_buffitemTable)
};

// The nuclear buffs.
struct skill_buffspTableItem : XJsonTableItem<int32_t>, ISkillTableItem {
  ZOV_TABLE_ROW(skill_buffspTableItem, int32_t,
    (int32_t, KEY)(int32_t, NAME_, "_NAME")(int32_t, ABILITY_KEY)(float, VALUE)
    (int32_t, DESC1_, "_DESC1")(int32_t, DESC2_, "_DESC2")(int32_t, DESC3_, "_DESC3")(int32_t, DESC4_, "_DESC4"))
  ZOV_SKILL_TABLE_ITEM(std::string())
  // The localised _DESC1 to _DESC4 that are not 0, joined directly.
  std::string DESC() const;
  std::string NAME() const;
  std::string DESC1() const;
  std::string DESC2() const;
  std::string DESC3() const;
  std::string DESC4() const;
};
class skill_buffspTable : public XJsonTable<int32_t, skill_buffspTableItem> {
  ZOV_TABLE_CLASS(skill_buffspTable)
};

// The nuclear battery list. _NAME is a text id, ICON a number; ABILITYn a skill_buffsp key (0: none).
struct skill_buffsp2_listTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(skill_buffsp2_listTableItem, int32_t,
    (int32_t, KEY)(int32_t, PREVIOUS)(int32_t, NAME_, "_NAME")(int32_t, ICON)(int32_t, GRADE)(int32_t, KIND)
    (int32_t, PRICE)(int32_t, ABILITY1)(int32_t, ABILITY2)(int32_t, ABILITY3)(int32_t, ABILITY4)(int32_t, ABILITY5)
    (int32_t, ABILITY6))
  enum class eABILITY : int32_t { eABILITY1 = 0, eABILITY2, eABILITY3, eABILITY4, eABILITY5, eABILITY6, MAX };
  std::string NAME() const;
  // The skill_buffsp row of that column; null for 0, a missing row or another value.
  skill_buffspTableItem* GetAbility(eABILITY ability) const;
  // The rows of the ABILITY1 to ABILITY6 columns that are not 0, in column order, without missing rows.
  std::vector<skill_buffspTableItem*> GetAllAbility() const;
};
class skill_buffsp2_listTable : public XJsonTable<int32_t, skill_buffsp2_listTableItem> {
  ZOV_TABLE_CLASS(skill_buffsp2_listTable)
};

// The nuclear convergence list. NAME is a text id and ICON a number, without
// the leading "_"; ABILITYn a skill_buffsp key (0: none).
struct skill_buffsp_listTableItem : XJsonTableItem<int32_t>, Data::Target::ISectorAchievementContentsItem {
  ZOV_TABLE_ROW(skill_buffsp_listTableItem, int32_t,
    (int32_t, KEY)(int32_t, NAME)(int32_t, ICON)(int32_t, GRADE)(int32_t, LOCK)(int32_t, PRICE)(int32_t, PARTS1)
    (int32_t, PARTS2)(int32_t, PARTS3)(int32_t, PARTS4)(int32_t, ABILITY1)(int32_t, ABILITY2)(int32_t, ABILITY3)
    (int32_t, ABILITY4)(int32_t, ABILITY5)(int32_t, ABILITY6)(int32_t, ARCHIVE))
  enum class eABILITY : int32_t { eABILITY1 = 0, eABILITY2, eABILITY3, eABILITY4, eABILITY5, eABILITY6 };
  enum class ePARTS : int32_t { ePARTS1 = 0, ePARTS2, ePARTS3, ePARTS4 };
  // The localised NAME; ICON as decimal text.
  std::string NAME_() const;
  std::string ICON_() const { return std::to_string(ICON); }
  int32_t SectorAchievementKey() const override { return ARCHIVE; }
  // ABILITY1 to ABILITY6 for eABILITY1 to eABILITY6; 0 for another value.
  int32_t GetBuffSpTableItemKey(eABILITY ability) const;
  skill_buffspTableItem* GetAbility(eABILITY ability) const;
  // PARTS1 to PARTS4; 0 for another value.
  int32_t GetPARTS(ePARTS parts) const;
  std::vector<skill_buffspTableItem*> GetAllAbility() const;
};
class skill_buffsp_listTable : public XJsonTable<int32_t, skill_buffsp_listTableItem> {
  ZOV_TABLE_CLASS(skill_buffsp_listTable)
};

// The commander's skill tree.
struct skill_commanderTableItem : XJsonTableItem<int32_t>, ISkillTableItem {
  ZOV_TABLE_ROW(skill_commanderTableItem, int32_t,
    (int32_t, KEY)(ColumnText, ICON)(int32_t, NAME_, "_NAME")(int32_t, CATEGORY_NAME_, "_CATEGORY_NAME")
    (int32_t, CATEGORY)(ColumnText, CATEGORY_ICON)(int32_t, GROUP)(int32_t, GRADE)(int32_t, ACTIVE)
    (int32_t, PREV_CONDITION)(int32_t, PREVIOUS1)(int32_t, PREVIOUS2)(int32_t, PREVIOUS3)(int32_t, PREVIOUS4)
    (int32_t, PREVIOUS5)(int32_t, TYPE)(int32_t, ABILITY_KEY)(float, VALUE)
    (int32_t, DESC1_, "_DESC1")(int32_t, DESC2_, "_DESC2")(int32_t, DESC3_, "_DESC3")(int32_t, DESC4_, "_DESC4"))
  ZOV_SKILL_TABLE_ITEM(ICON)
  enum class ECategory : int32_t { Battle = 10, Regin = 11, Assist = 12 };
  // TYPE not 0: the localised _DESC1; TYPE 0: "{_DESC1} {VALUE}{_DESC2}".
  std::string Description() const;
  // PREVIOUS1 to PREVIOUS5 that are not 0, in column order; built on first use.
  const std::vector<int32_t>& PreviousSkillSkeys() const;

 private:
  mutable std::vector<int32_t> previous_;
  mutable bool previous_built_ = false;
};
class skill_commanderTable : public XJsonTable<int32_t, skill_commanderTableItem> {
  ZOV_TABLE_CLASS(skill_commanderTable)
};

// The active commander skills (durations in seconds), keyed by the skill_commander key.
struct skill_commander_activeTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(skill_commander_activeTableItem, int32_t,
    (int32_t, KEY)(int32_t, SORT)(int32_t, ACTIVE_TIME)(int32_t, COOL_TIME))
  // Orange text 105820 for ACTIVE_TIME 0, else text 105819 with the time.
  std::string DescriptionActiveTime() const;
  // White text 105821 with COOL_TIME.
  std::string DescriptionCoolTime() const;
};
class skill_commander_activeTable : public XJsonTable<int32_t, skill_commander_activeTableItem> {
  ZOV_TABLE_CLASS(skill_commander_activeTable)
};

// The abilities of equipment items. VALUE names a value column of skill_equip_value.
struct skill_equipTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(skill_equipTableItem, int32_t,
    (int32_t, KEY)(int32_t, ITEM_KEY)(int32_t, ITEM_STEP)(int32_t, ABILITY_NUM)(int32_t, ABILITY_KEY)
    (ColumnText, VALUE)(int32_t, DESC1_, "_DESC1")(int32_t, DESC2_, "_DESC2"))
  std::string DESC() const;
  // The column VALUE names in the skill_equip_value row grade + ITEM_STEP x 10 + 1000; 0 when either is missing.
  float GetAbilityValue(int32_t grade) const;
  // That value with at most three decimals, then the localised _DESC2 when it is not 0.
  std::string GetAbilityString(int32_t grade) const;
};
class skill_equipTable : public XJsonTable<int32_t, skill_equipTableItem> {
 public:
  // The rows of this ITEM_KEY in row order.
  std::vector<skill_equipTableItem*> GetSkillEquip(int32_t itemKey) const;
  ZOV_TABLE_CLASS(skill_equipTable)
};

ZOV_TABLE(skill_equip_valueTable, skill_equip_valueTableItem, int32_t,
  (int32_t, KEY)(float, A1)(float, A2)(float, A3)(float, A4)(float, A5)(float, A6)(float, A7)(float, A8)(float, A9)
  (float, A10)(float, S1)(float, S2)(float, S3)(float, S4)(float, S5)(float, S6)(float, S7)(float, S8)(float, S9)
  (float, S10))

struct skill_etcTableItem : XJsonTableItem<int32_t>, ISkillTableItem {
  ZOV_TABLE_ROW(skill_etcTableItem, int32_t,
    (int32_t, KEY)(int32_t, KIND)(int32_t, GROUP)(int32_t, ABILITY_KEY)(int32_t, NAME_, "_NAME")(ColumnText, ICON)
    (float, VALUE)(int32_t, DESC1_, "_DESC1")(int32_t, DESC2_, "_DESC2")(int32_t, DESC3_, "_DESC3")
    (int32_t, DESC4_, "_DESC4"))
  ZOV_SKILL_TABLE_ITEM(ICON)
  // "{_DESC1} {VALUE:N0}", with the localised _DESC2 after it when _DESC2 is 1 or more.
  std::string DESC() const;
};
class skill_etcTable : public XJsonTable<int32_t, skill_etcTableItem> {
  ZOV_TABLE_CLASS(skill_etcTable)
};

// Guild research.
struct skill_guildTableItem : XJsonTableItem<int32_t>, ISkillTableItem {
  ZOV_TABLE_ROW(skill_guildTableItem, int32_t,
    (int32_t, KEY)(int32_t, NAME_, "_NAME")(ColumnText, ICON)(int32_t, ABILITY_KEY)(ColumnText, ABILITY_CODE)
    (float, VALUE)(int32_t, GROUP)(int32_t, GRADE)(int32_t, MAX_LEVEL)(int32_t, EXP)(int32_t, EXP_FACTOR)
    (int32_t, EXP_DEVISION)(int32_t, TIME)(int32_t, TIME_FACTOR)(int32_t, GP1)(int32_t, GP2)(int32_t, GP3)
    (int32_t, DESC1_, "_DESC1")(int32_t, DESC2_, "_DESC2")(int32_t, DESC3_, "_DESC3")(int32_t, DESC4_, "_DESC4"))
  ZOV_SKILL_TABLE_ITEM(ICON)
  // "{_DESC1} {VALUE x level}{_DESC2}{_DESC3}{_DESC4}".
  std::string GetDesc(int32_t level) const;
  // GP1 (GP2, GP3) alone for buttons other than 2 and 3, else times the button's rate setting.
  int32_t GetResearchPoint(int32_t index) const;
  int32_t GetHonorPoint(int32_t index) const;
  int32_t GetManagePoint(int32_t index) const;
  // The int column "_DESC{n}", 0 when there is none.
  int32_t GetAbilityDescription(int32_t n) const;
  // The columns "VALUE{n}" and "RATE{n}", which the row does not have: 0 and false.
  float GetAbilityValue(int32_t n) const;
  bool IsAbilityRate(int32_t n) const;
};
class skill_guildTable : public XJsonTable<int32_t, skill_guildTableItem> {
 public:
  // The manager's skill_guild rows of this GRADE, in row order.
  static std::vector<skill_guildTableItem*> GetGuildSkillTableItem(int32_t grade);
  ZOV_TABLE_CLASS(skill_guildTable)
};

ZOV_TABLE(skill_guild_groupTable, skill_guild_groupTableItem, int32_t, (int32_t, KEY)(int32_t, GROUP)(int32_t, TYPE)(int32_t, NUM))

// Captain skills. TYPE 1 is a trigger skill whose ABILITY_KEY is a skill_hero_trigger key.
struct skill_heroTableItem : XJsonTableItem<std::string>, ISkillTableItem {
  ZOV_TABLE_ROW(skill_heroTableItem, std::string,
    (ColumnText, KEY)(int32_t, NAME_, "_NAME")(ColumnText, ICON)(int32_t, TYPE)(int32_t, ABILITY_KEY)(float, VALUE)
    (float, FACTOR)(int32_t, MAX_LEVEL)(int32_t, NEED_ITEM)(int32_t, NEED_NUM)(int32_t, DESC1_, "_DESC1")
    (int32_t, DESC2_, "_DESC2")(int32_t, DESC3_, "_DESC3")(int32_t, DESC4_, "_DESC4"))
  ZOV_SKILL_TABLE_ITEM(ICON)
};
class skill_heroTable : public XJsonTable<std::string, skill_heroTableItem> {
  ZOV_TABLE_CLASS(skill_heroTable)
};

// KEY is a skill_hero key; NEED_NUM_n the items needed to raise the skill from level n.
struct skill_hero_skill_need_numTableItem : XJsonTableItem<std::string> {
  ZOV_TABLE_ROW(skill_hero_skill_need_numTableItem, std::string,
    (ColumnText, KEY)(int32_t, NEED_NUM_1)(int32_t, NEED_NUM_2)(int32_t, NEED_NUM_3)(int32_t, NEED_NUM_4)
    (int32_t, NEED_NUM_5)(int32_t, NEED_NUM_6)(int32_t, NEED_NUM_7)(int32_t, NEED_NUM_8)(int32_t, NEED_NUM_9)
    (int32_t, NEED_NUM_10))
  // The column "NEED_NUM_{level}"; 0 with an error line for a level without one.
  int32_t GetNeedNum(int32_t level) const;
};
class skill_hero_skill_need_numTable : public XJsonTable<std::string, skill_hero_skill_need_numTableItem> {
  ZOV_TABLE_CLASS(skill_hero_skill_need_numTable)
};

// Captain positions.
struct skill_jobTableItem : XJsonTableItem<int32_t>, ISkillTableItem {
  ZOV_TABLE_ROW(skill_jobTableItem, int32_t,
    (int32_t, KEY)(int32_t, GROUP)(int32_t, ABILITY_KEY)(float, VALUE)
    (int32_t, DESC1_, "_DESC1")(int32_t, DESC2_, "_DESC2")(int32_t, DESC3_, "_DESC3")(int32_t, DESC4_, "_DESC4"))
  ZOV_SKILL_TABLE_ITEM(std::string())
  // The localised _DESC1 to _DESC4 that are not 0, joined directly.
  std::string DESC() const;
  // Always 0 (the captain is not read).
  template <typename Captain>
  int32_t GetBonusStats(const Captain&) const {
    return 0;
  }
};
class skill_jobTable : public XJsonTable<int32_t, skill_jobTableItem> {
 public:
  // The rows of this GROUP in row order.
  std::vector<skill_jobTableItem*> GetSkillJobList(int32_t group) const;
  ZOV_TABLE_CLASS(skill_jobTable)
};

struct skill_job_listTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(skill_job_listTableItem, int32_t,
    (int32_t, KEY)(int32_t, NAME_, "_NAME")(ColumnText, ICON)(int32_t, GROUP)(int32_t, NEED_INF)(int32_t, SORT))
  // Always true (the captain status row is not read).
  template <typename Status>
  bool ShouldDuty(const Status&) const {
    return true;
  }
  template <typename Status>
  bool ShouldDuty(const Status&, int32_t) const {
    return true;
  }
};
class skill_job_listTable : public XJsonTable<int32_t, skill_job_listTableItem> {
  ZOV_TABLE_CLASS(skill_job_listTable)
};

// Laboratory research; a row of the skill tree (Id, Previous, GroupId, Grade, Category).
struct skill_labTableItem : XJsonTableItem<int32_t>, ISkillTableItem {
  ZOV_TABLE_ROW(skill_labTableItem, int32_t,
    (int32_t, KEY)(ColumnText, ICON)(int32_t, NAME_, "_NAME")(int32_t, LEVEL)(int32_t, CATEGORY_NAME_, "_CATEGORY_NAME")
    (int32_t, CATEGORY)(ColumnText, CATEGORY_ICON)(int32_t, GROUP)(int32_t, GRADE)(int32_t, SKILL_PRIORITY)
    (int32_t, LAB_KEY)(int32_t, PREV_CONDITION)(int32_t, PREVIOUS1)(int32_t, PREVIOUS2)(int32_t, PREVIOUS3)
    (int32_t, PREVIOUS4)(int32_t, PREVIOUS5)(int32_t, TIME)(int32_t, RESOURCES1)(int32_t, RESOURCES2)
    (int32_t, RESOURCES3)(int32_t, RESOURCES4)(int32_t, ABILITY_KEY)(float, VALUE)(int32_t, DESC1_, "_DESC1")
    (int32_t, DESC2_, "_DESC2")(int32_t, DESC3_, "_DESC3")(int32_t, DESC4_, "_DESC4")(int32_t, INF)(int32_t, EXP)
    (int32_t, RECOMMEND))
  ZOV_SKILL_TABLE_ITEM(ICON)
  int32_t Id() const { return KEY; }
  // PREVIOUS1 to PREVIOUS5 that are not 0, in column order; built on first use.
  const std::vector<int32_t>& Previous() const;
  int32_t GroupId() const { return GROUP; }
  int32_t Grade() const { return GRADE; }
  int32_t Category() const { return CATEGORY; }

 private:
  mutable std::vector<int32_t> previous_;
  mutable bool previous_built_ = false;
};
class skill_labTable : public XJsonTable<int32_t, skill_labTableItem> {
 public:
  // The localised _NAME of the first row with this ABILITY_KEY, or the empty text.
  std::string GetSkillNameByAbilityKey(int32_t abilityKey) const;
  ZOV_TABLE_CLASS(skill_labTable)
};

// The layout of the laboratory tree pages; a view row of the skill tree (Order, Category, GroupIds).
struct skill_lab_previewTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(skill_lab_previewTableItem, int32_t,
    (int32_t, KEY)(int32_t, KIND)(int32_t, CATEGORY)(int32_t, ORDER)(int32_t, GROUP1)(int32_t, GROUP2)
    (int32_t, GROUP3)(int32_t, GROUP4)(int32_t, GROUP5))
  int32_t Order() const { return ORDER; }
  int32_t Category() const { return CATEGORY; }
  // GROUP1 to GROUP5, zeros included; built on first use.
  const std::vector<int32_t>& GroupIds() const;

 private:
  mutable std::vector<int32_t> group_ids_;
  mutable bool group_ids_built_ = false;
};
class skill_lab_previewTable : public XJsonTable<int32_t, skill_lab_previewTableItem> {
 public:
  // A new list of the rows of this CATEGORY in row order.
  std::vector<skill_lab_previewTableItem*> GetItemsByCategory(int32_t category) const;
  ZOV_TABLE_CLASS(skill_lab_previewTable)
};

// Occupied planets.
struct skill_planetTableItem : XJsonTableItem<int32_t>, ISkillTableItem {
  ZOV_TABLE_ROW(skill_planetTableItem, int32_t,
    (int32_t, KEY)(int32_t, ABILITY_KEY)(float, VALUE)
    (int32_t, DESC1_, "_DESC1")(int32_t, DESC2_, "_DESC2")(int32_t, DESC3_, "_DESC3")(int32_t, DESC4_, "_DESC4"))
  ZOV_SKILL_TABLE_ITEM(std::string())
  // The text of _DESC1 as a format with VALUE as {0}; empty for an empty text.
  std::string DESC() const;
};
class skill_planetTable : public XJsonTable<int32_t, skill_planetTableItem> {
  ZOV_TABLE_CLASS(skill_planetTable)
};

struct skill_planet_buildingTableItem : XJsonTableItem<int32_t>, ISkillTableItem {
  ZOV_TABLE_ROW(skill_planet_buildingTableItem, int32_t,
    (int32_t, KEY)(int32_t, ABILITY_KEY)(int32_t, NAME_, "_NAME")(float, VALUE)(int32_t, DESC1_, "_DESC1")
    (int32_t, DESC2_, "_DESC2"))
  ZOV_SKILL_TABLE_ITEM(std::string())
  // As skill_etc's DESC.
  std::string DESC() const;
};
class skill_planet_buildingTable : public XJsonTable<int32_t, skill_planet_buildingTableItem> {
  ZOV_TABLE_CLASS(skill_planet_buildingTable)
};

// Ship skills.
struct skill_shipTableItem : XJsonTableItem<std::string>, ISkillTableItem {
  ZOV_TABLE_ROW(skill_shipTableItem, std::string,
    (ColumnText, KEY)(int32_t, NAME_, "_NAME")(ColumnText, ICON)(int32_t, ABILITY_KEY)(float, RATE)(float, VALUE)
    (int32_t, DESC1_, "_DESC1")(int32_t, DESC2_, "_DESC2")(int32_t, DESC3_, "_DESC3")(int32_t, DESC4_, "_DESC4"))
  ZOV_SKILL_TABLE_ITEM(ICON)
  // The localised _DESC1, " {VALUE}" when VALUE is not 0, then _DESC2 to _DESC4.
  std::string DESC() const;
};
class skill_shipTable : public XJsonTable<std::string, skill_shipTableItem> {
 public:
  // Null for the key "none"; otherwise the row, or null.
  ISkillTableItem* GetSkillItem(std::string_view key) const;
  ZOV_TABLE_CLASS(skill_shipTable)
};

// _DESC is plain text, not a text id.
ZOV_TABLE(skill_stationbufflistTable, skill_stationbufflistTableItem, int32_t, (int32_t, KEY)(ColumnText, DESC_, "_DESC"))

struct skill_turretTableItem : XJsonTableItem<int32_t>, ISkillTableItem {
  ZOV_TABLE_ROW(skill_turretTableItem, int32_t,
    (int32_t, KEY)(int32_t, NAME_, "_NAME")(ColumnText, ICON)(int32_t, ABILITY_KEY)(float, VALUE)
    (int32_t, DESC1_, "_DESC1")(int32_t, DESC2_, "_DESC2")(int32_t, DESC3_, "_DESC3")(int32_t, DESC4_, "_DESC4"))
  ZOV_SKILL_TABLE_ITEM(ICON)
};
class skill_turretTable : public XJsonTable<int32_t, skill_turretTableItem> {
  ZOV_TABLE_CLASS(skill_turretTable)
};

struct skill_vipTableItem : XJsonTableItem<int32_t>, ISkillTableItem {
  ZOV_TABLE_ROW(skill_vipTableItem, int32_t,
    (int32_t, KEY)(int32_t, NAME_, "_NAME")(ColumnText, ICON)(int32_t, GROUP)(int32_t, ABILITY_KEY)(float, VALUE)
    (int32_t, DESC1_, "_DESC1")(int32_t, DESC2_, "_DESC2")(int32_t, DESC3_, "_DESC3")(int32_t, DESC4_, "_DESC4")
    (int32_t, SORT)(int32_t, ACTIVE)(int32_t, VALUE_DESC))
  ZOV_SKILL_TABLE_ITEM(ICON)
};
class skill_vipTable : public XJsonTable<int32_t, skill_vipTableItem> {
  ZOV_TABLE_CLASS(skill_vipTable)
};

ZOV_TABLE(skill_vip_listTable, skill_vip_listTableItem, int32_t, (int32_t, KEY)(ColumnText, NAME)(int32_t, EXP)(int32_t, GROUP))

}  // namespace Zov::Table

// Instantiated once, in this family's source file.
ZOV_TABLE_EXTERN(std::string, abilityTableItem)
ZOV_TABLE_EXTERN(int32_t, ability_baseTableItem)
ZOV_TABLE_EXTERN(std::string, ability_defineTableItem)
ZOV_TABLE_EXTERN(int32_t, ability_listTableItem)
ZOV_TABLE_EXTERN(int32_t, skill_ability_councilTableItem)
ZOV_TABLE_EXTERN(int32_t, skill_buffitemTableItem)
ZOV_TABLE_EXTERN(int32_t, skill_buffspTableItem)
ZOV_TABLE_EXTERN(int32_t, skill_buffsp2_listTableItem)
ZOV_TABLE_EXTERN(int32_t, skill_buffsp_listTableItem)
ZOV_TABLE_EXTERN(int32_t, skill_commanderTableItem)
ZOV_TABLE_EXTERN(int32_t, skill_commander_activeTableItem)
ZOV_TABLE_EXTERN(int32_t, skill_equipTableItem)
ZOV_TABLE_EXTERN(int32_t, skill_equip_valueTableItem)
ZOV_TABLE_EXTERN(int32_t, skill_etcTableItem)
ZOV_TABLE_EXTERN(int32_t, skill_guildTableItem)
ZOV_TABLE_EXTERN(int32_t, skill_guild_groupTableItem)
ZOV_TABLE_EXTERN(std::string, skill_heroTableItem)
ZOV_TABLE_EXTERN(std::string, skill_hero_skill_need_numTableItem)
ZOV_TABLE_EXTERN(int32_t, skill_jobTableItem)
ZOV_TABLE_EXTERN(int32_t, skill_job_listTableItem)
ZOV_TABLE_EXTERN(int32_t, skill_labTableItem)
ZOV_TABLE_EXTERN(int32_t, skill_lab_previewTableItem)
ZOV_TABLE_EXTERN(int32_t, skill_planetTableItem)
ZOV_TABLE_EXTERN(int32_t, skill_planet_buildingTableItem)
ZOV_TABLE_EXTERN(std::string, skill_shipTableItem)
ZOV_TABLE_EXTERN(int32_t, skill_stationbufflistTableItem)
ZOV_TABLE_EXTERN(int32_t, skill_turretTableItem)
ZOV_TABLE_EXTERN(int32_t, skill_vipTableItem)
ZOV_TABLE_EXTERN(int32_t, skill_vip_listTableItem)
