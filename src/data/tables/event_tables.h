#pragma once
// Event tables: the event catalogue (event_base), event settings by name
// (event_config), the points and rewards of point and ranking events, the
// mission lists of particular event kinds, the guide's entries, community links
// and the fixed texts of two event pages. Columns: see data/tables/table_columns.h.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/mission_tables.h"
#include "data/tables/table_columns.h"

namespace Zov::Table {

// One row per event; KEY is the event code the servers send.
struct event_baseTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(event_baseTableItem, int32_t,
    (int32_t, KEY)
    (int32_t, SUB_KEY)
    (int32_t, PAGE_BIT)
    (int32_t, NAME_, "_NAME")
    (int32_t, DESC_, "_DESC")
    (int32_t, TIME)
    (int32_t, TIME_SUB1)
    (int32_t, TIME_SUB2)
    (int32_t, UI_SHORTCUT)
    (int32_t, RANK_LIST)
    (int32_t, DETAIL_PAGE)
    (int32_t, LEVEL)
    (int32_t, SHOW_TYPE)
    (int32_t, VIEW_TIME)
    (int32_t, VIEW_NOTICE)
    (int32_t, VIEW_REWARD_GROUP)
    (int32_t, SORT_EVENT)
    (int32_t, SORT_REWARD)
    (int32_t, SORT_FUND)
    (int32_t, SORT_HUD)
    (ColumnText, ICON_MENU)
    (int32_t, BUTTON_AUDIO)
    (int32_t, APPEARANCE)
    (ColumnText, CAL_ICON))
  // The texts of _NAME and _DESC in the player's language.
  std::string NAME() const;
  std::string DESC() const;
};
class event_baseTable : public XJsonTable<int32_t, event_baseTableItem> {
 public:
  // The reward-centre events the client knows by code.
  enum class EventCode : int32_t {
    Attendance = 0, Welcome = 1, Dailyquest = 2, CalendarAttendance = 3, HorizontalAttendance = 4,
    FriendInvite = 5, OnlineReward = 102, SevenDays = 103, ComebackAttendance = 200, ComebackMission = 201,
    PackageBuy = 100001, Max = 100002,
  };
  ZOV_TABLE_CLASS(event_baseTable)
};

ZOV_TABLE(event_collect_fieldTable, event_collect_fieldTableItem, int32_t,
  (int32_t, KEY)(int32_t, SUB_KEY)(int32_t, MISSION_CODE)(int32_t, TARGET_STRING)(int32_t, TARGET_INT)
  (int32_t, VALUE)(int32_t, DICE)(int32_t, REWARD_GROUP))

struct event_collect_levelTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(event_collect_levelTableItem, int32_t,
    (int32_t, KEY)(int32_t, SUB_KEY)(int32_t, LEVEL)(int32_t, EXP)(int32_t, REWARD_GROUP)(int32_t, EFX))
};
class event_collect_levelTable : public XJsonTable<int32_t, event_collect_levelTableItem> {
 public:
  // Of the rows of this sub key, the one of the greatest LEVEL (the first in
  // table order among equals); null when no row has the sub key.
  event_collect_levelTableItem* GetMaxTableItem(int32_t subKey) const;
  ZOV_TABLE_CLASS(event_collect_levelTable)
};

struct event_collect_missionTableItem : XJsonTableItem<int32_t>, IMissionItem {
  ZOV_TABLE_ROW(event_collect_missionTableItem, int32_t,
    (int32_t, KEY)
    (int32_t, SUB_KEY)
    (int32_t, KIND)
    (int32_t, STEP)
    (int32_t, PREVIOUS)
    (int32_t, NEXT)
    (int32_t, MISSION_CODE)
    (int32_t, TARGET_STRING)
    (int32_t, TARGET_INT)
    (int32_t, VALUE)
    (int32_t, DESC1_, "_DESC1")
    (int32_t, SHORT_CUT)
    (int32_t, SHORT_CUT_TYPE)
    (int32_t, REWARD_GROUP))
  int32_t KEY_() const override { return KEY; }
  int32_t KIND_() const override { return KIND; }
  int32_t CODE_() const override { return MISSION_CODE; }
  std::string MODULE_LEVEL_() const override { return std::string(); }
  std::string ICON_TYPE_() const override { return std::string(); }
  int32_t SORT_() const override { return 1; }
  std::string TARGET_STRING_() const override { return std::to_string(TARGET_STRING); }
  int32_t TARGET_INT_() const override { return TARGET_INT; }
  int32_t VALUE_() const override { return VALUE; }
  int32_t DESC1() const override { return DESC1_; }
  int32_t DESC2() const override { return DESC1_; }
  int32_t SHORT_CUT1_() const override { return SHORT_CUT; }
  int32_t SHORT_CUT_TYPE_() const override { return SHORT_CUT_TYPE; }
  std::string TARGET_KIND_() const { return std::string(); }
};
class event_collect_missionTable : public XJsonTable<int32_t, event_collect_missionTableItem> {
 public:
  // The STEP of the last mission of the chain that starts at missionKey,
  // following NEXT while some row has that key; 0 when no row has missionKey.
  // A chain that comes back to a row already visited stops there, logs an
  // error and answers the STEP of the last row before the repeat.
  int32_t GetMaxStep(int32_t missionKey) const;
  ZOV_TABLE_CLASS(event_collect_missionTable)
};

struct event_configTableItem : XJsonTableItem<std::string> {
  ZOV_TABLE_ROW(event_configTableItem, std::string, (ColumnText, KEY)(ColumnText, VALUE)(ColumnText, TYPE))
};
class event_configTable : public XJsonTable<std::string, event_configTableItem> {
 public:
  // VALUE as a decimal 32-bit (64-bit) integer; 0 for a missing row or a text that does not parse.
  int32_t GetInt(std::string_view key) const;
  int64_t GetLong(std::string_view key) const;
  // VALUE as a number in the device's current number format; 0 for a missing
  // row or a text that does not parse.
  float GetFloat(std::string_view key) const;
  // VALUE, or the empty text for a missing row.
  std::string GetString(std::string_view key) const;
  ZOV_TABLE_CLASS(event_configTable)
};

ZOV_TABLE(event_destroy_bonusTable, event_destroy_bonusTableItem, int32_t,
  (int32_t, KEY)(int32_t, DESTROYSHIP)(int32_t, BONUS_LEVEL)(int32_t, REWARD_GROUP)(ColumnText, MODULE_LEVEL)
  (int32_t, STRING))
ZOV_TABLE(event_fcamp_festaTable, event_fcamp_festaTableItem, std::string,
  (ColumnText, KEY)(int32_t, DAMAGE)(int32_t, POINT_ITEM_CODE)(int32_t, POINT_ITEM_NUM))
ZOV_TABLE(event_friendTable, event_friendTableItem, int32_t, (int32_t, KEY)(int32_t, SLOT)(int32_t, FRIEND_STACK)(int32_t, REWARD))

struct event_get_pointTableItem : XJsonTableItem<int32_t>, IMissionItem {
  ZOV_TABLE_ROW(event_get_pointTableItem, int32_t,
    (int32_t, KEY)
    (int32_t, EVENT_CODE)
    (int32_t, MISSION_CODE)
    (ColumnText, TARGET_STRING)
    (int32_t, TARGET_INT)
    (int32_t, VALUE)
    (ColumnText, POINT_TYPE)
    (int32_t, POINT)
    (int32_t, DESC2_, "_DESC2"))
  int32_t KEY_() const override { return KEY; }
  int32_t KIND_() const override { return 0; }
  int32_t CODE_() const override { return MISSION_CODE; }
  std::string MODULE_LEVEL_() const override { return std::string(); }
  std::string ICON_TYPE_() const override { return std::string(); }
  int32_t SORT_() const override { return 1; }
  std::string TARGET_STRING_() const override { return TARGET_STRING; }
  int32_t TARGET_INT_() const override { return TARGET_INT; }
  int32_t VALUE_() const override { return VALUE; }
  int32_t DESC1() const override { return 0; }
  int32_t DESC2() const override { return DESC2_; }
  int32_t SHORT_CUT1_() const override { return 0; }
  int32_t SHORT_CUT_TYPE_() const override { return 0; }
  std::string TARGET_KIND_() const { return std::string(); }
};
class event_get_pointTable : public XJsonTable<int32_t, event_get_pointTableItem> {
 public:
  // The rows of this event and mission code, by KEY.
  std::vector<event_get_pointTableItem*> GetList(int32_t eventCode, int32_t missionCode) const;
  ZOV_TABLE_CLASS(event_get_pointTable)
};

ZOV_TABLE(event_guideTable, event_guideTableItem, int32_t, (int32_t, KEY)(ColumnText, ICON)(int32_t, DESC_, "_DESC")(int32_t, REWARD))
// _DESC of a guide page is a text: a text id in decimal digits on a description
// page (TYPE 1), an image name on an image page (TYPE 2).
ZOV_TABLE(event_guide_contentsTable, event_guide_contentsTableItem, int32_t,
  (int32_t, KEY)(int32_t, STEP)(int32_t, SORT)(int32_t, TYPE)(ColumnText, DESC_, "_DESC"))

struct event_mission_groupTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(event_mission_groupTableItem, int32_t,
    (int32_t, KEY)(int32_t, GROUP)(int32_t, MISSION_CODE)(int32_t, DESC_, "_DESC"))
  std::string DESC() const;
};
class event_mission_groupTable : public XJsonTable<int32_t, event_mission_groupTableItem> {
  ZOV_TABLE_CLASS(event_mission_groupTable)
};

struct event_mission_stageTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(event_mission_stageTableItem, int32_t,
    (int32_t, KEY)(int32_t, EVENT_CODE)(int32_t, STEP)(int32_t, MISSION_GROUP))
};
class event_mission_stageTable : public XJsonTable<int32_t, event_mission_stageTableItem> {
 public:
  // The rows of this event, by STEP.
  std::vector<event_mission_stageTableItem*> GetPointList(int32_t eventCode) const;
  ZOV_TABLE_CLASS(event_mission_stageTable)
};

ZOV_TABLE(event_new_sectorTable, event_new_sectorTableItem, int32_t,
  (int32_t, KEY)(int32_t, KIND)(int32_t, MISSION_CODE)(ColumnText, TARGET_STRING)(int32_t, TARGET_INT)
  (int32_t, VALUE)(int32_t, DESC1_, "_DESC1")(int32_t, REWARD_GROUP))
ZOV_TABLE(event_online_rewardTable, event_online_rewardTableItem, int32_t,
  (int32_t, KEY)(int32_t, KIND)(int32_t, STEP)(int32_t, TIME)(int32_t, DESC_, "_DESC")(int32_t, REWARD_GROUP))

// One kind of personal event and level band from LEVEL; in P1_R1 to P3_R4 the
// first digit numbers the reward, the second the resource.
struct event_personalTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(event_personalTableItem, int32_t,
    (int32_t, KEY)
    (int32_t, KIND)
    (int32_t, MISSION_CODE1)
    (int32_t, MISSION_CODE2)
    (int32_t, MISSION_CODE3)
    (int32_t, DESC1_, "_DESC1")
    (int32_t, DESC2_, "_DESC2")
    (int32_t, DESC3_, "_DESC3")
    (int32_t, LEVEL)
    (int32_t, POINT1)
    (int32_t, POINT2)
    (int32_t, POINT3)
    (int32_t, P1_R1)
    (int32_t, P2_R1)
    (int32_t, P3_R1)
    (int32_t, P1_R2)
    (int32_t, P2_R2)
    (int32_t, P3_R2)
    (int32_t, P1_R3)
    (int32_t, P2_R3)
    (int32_t, P3_R3)
    (int32_t, P1_R4)
    (int32_t, P2_R4)
    (int32_t, P3_R4)
    (int32_t, P_REWARD_GROUP1)
    (int32_t, P_REWARD_GROUP2)
    (int32_t, P_REWARD_GROUP3))
  // P_REWARD_GROUP1 to 3 for index 1 to 3; 0 for any other index.
  int32_t GetRewardGroup(int32_t index) const;
  // At most one entry: the first of MISSION_CODE1 to 3 that is at least 1,
  // with the text of the matching _DESC1 to 3.
  std::map<int32_t, std::string> MissionList() const;
};
class event_personalTable : public XJsonTable<int32_t, event_personalTableItem> {
 public:
  // The level band of `level` among the rows of this kind, walked by LEVEL: a
  // row whose LEVEL is at most `level` and whose next row's LEVEL is above it,
  // else the last (highest) row, also for a level below the lowest band; null
  // when no row has the kind.
  event_personalTableItem* GetPersonalEventItem(int32_t kind, int32_t level) const;
  ZOV_TABLE_CLASS(event_personalTable)
};

ZOV_TABLE(event_pirate_attack_eliteTable, event_pirate_attack_eliteTableItem, std::string,
  (ColumnText, KEY)(int32_t, PIRATE_LEVEL)(int32_t, SUMMON_RATE)(ColumnText, ELITE_PIRATE_CODE)
  (int32_t, ELITE_PIRATE_LEVEL))
ZOV_TABLE(event_rank_limitTable, event_rank_limitTableItem, int32_t, (int32_t, KEY)(int32_t, RANK_LIMIT))

struct event_reward_pointTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(event_reward_pointTableItem, int32_t,
    (int32_t, KEY)(int32_t, EVENT_CODE)(int32_t, CODE)(int32_t, TYPE1)(int32_t, TYPE2)(int32_t, POINT1)
    (int32_t, POINT2)(int32_t, REWARD_GROUP))
};
class event_reward_pointTable : public XJsonTable<int32_t, event_reward_pointTableItem> {
 public:
  // The rows of this event (and code), by POINT1.
  std::vector<event_reward_pointTableItem*> GetPointList(int32_t eventCode) const;
  std::vector<event_reward_pointTableItem*> GetPointList(int32_t eventCode, int32_t code) const;
  // The rows of this event and code, by POINT2.
  std::vector<event_reward_pointTableItem*> GetPoint2List(int32_t eventCode, int32_t code) const;
  ZOV_TABLE_CLASS(event_reward_pointTable)
};

ZOV_TABLE(event_reward_rankTable, event_reward_rankTableItem, int32_t,
  (int32_t, KEY)(int32_t, EVENT_CODE)(int32_t, CODE)(int32_t, TYPE)(int32_t, RANK_MIN)(int32_t, RANK_MAX)
  (int32_t, REWARD_GROUP)(int32_t, GP3))
ZOV_TABLE(event_reward_uiTable, event_reward_uiTableItem, int32_t, (int32_t, KEY)(int32_t, EVENT_CODE)(int32_t, ITEM))
ZOV_TABLE(event_sector_defenseTable, event_sector_defenseTableItem, int32_t,
  (int32_t, KEY)(int32_t, MISSION_TYPE)(int32_t, MISSION_DESC_, "_MISSION_DESC")(int32_t, LIST_ORDER)
  (int32_t, MISSION_KEY)(int32_t, MISSION_VALUE)(int32_t, REWARD_GROUP))
ZOV_TABLE(event_sns_linkTable, event_sns_linkTableItem, std::string, (ColumnText, KEY)(ColumnText, LINK))
ZOV_TABLE(event_sns_shareTable, event_sns_shareTableItem, std::string,
  (ColumnText, KEY)(int32_t, TYPE)(int32_t, MISSION_CODE)(int32_t, TARGET_STRING)(int32_t, TARGET_INT)
  (int32_t, VALUE)(int32_t, SHARE_DESC)(ColumnText, LINK)(ColumnText, BANNER)(int32_t, DESC1_, "_DESC1")
  (int32_t, DESC2_, "_DESC2")(int32_t, DESC3_, "_DESC3"))
ZOV_TABLE(event_toolTable, event_toolTableItem, int32_t,
  (int32_t, KEY)(ColumnText, CATEGORY)(int32_t, NAME_, "_NAME")(int32_t, USE)(ColumnText, PARAM))
ZOV_TABLE(event_typeTable, event_typeTableItem, int32_t, (int32_t, KEY)(ColumnText, UI)(int32_t, SUB_KEY)(int32_t, UI_SHORTCUT))
ZOV_TABLE(event_ui_collectionTable, event_ui_collectionTableItem, int32_t,
  (int32_t, KEY)(int32_t, LEVEL_DESC)(int32_t, GET_DESC)(int32_t, ITEM_ICON)(ColumnText, BOX_ICON)(int32_t, TAB1)
  (int32_t, TAB2)(int32_t, TAB3)(int32_t, BTN_LOCKED)(int32_t, BTN_OPEN1)(int32_t, BTN_OPEN2)(int32_t, BTN_EMPTY)
  (int32_t, BTN_MOVE)(int32_t, MISSION_DESC)(int32_t, SUB_TITLE1)(int32_t, SUB_DESC1)(int32_t, SUB_TITLE2)
  (int32_t, SUB_DESC2)(ColumnText, MOB_ICON1)(ColumnText, MOB_ICON2)(ColumnText, MOB_ICON3)(int32_t, MOB_DESC1)
  (int32_t, MOB_DESC2)(int32_t, MOB_DESC3)(int32_t, POPUP1)(int32_t, POPUP2)(int32_t, POPUP3))
// KEY is the event code; the int columns but BTN3_SHORTCUT are text ids, the
// text columns sprite names.
ZOV_TABLE(event_ui_rescueprisonerTable, event_ui_rescueprisonerTableItem, int32_t,
  (int32_t, KEY)(int32_t, SUB_TITLE1)(int32_t, SUB_TITLE2)(int32_t, DESC1_, "_DESC1")(int32_t, POINT_TITLE)
  (int32_t, POINT_NAME)(int32_t, MOB1_NAME)(int32_t, MOB1_DESC)(ColumnText, MOB1_ICON)(int32_t, MOB2_NAME)
  (int32_t, MOB2_DESC)(ColumnText, MOB2_ICON)(int32_t, BTN1_STRING)(int32_t, BTN2_STRING)(int32_t, BTN3_STRING)
  (int32_t, BTN3_SHORTCUT)(ColumnText, BOX_LOCKED)(ColumnText, BOX_OPEN)(ColumnText, BOX_EMPTY))
ZOV_TABLE(event_variationTable, event_variationTableItem, int32_t,
  (int32_t, KEY)(int32_t, SUB_KEY)(ColumnText, MOB_SUB_KEY1)(ColumnText, MOB_SUB_KEY2)(ColumnText, MOB_SUB_KEY3)
  (int32_t, RESPAWN)(int32_t, SUMMON_ITEM)(int32_t, SUMMON_TIME)(int32_t, GET_POINT)(int32_t, REWARD_POINT)
  (ColumnText, ATTACK_MAIL)(ColumnText, REWARD_MAIL)(int32_t, COLLECT)(int32_t, COLLECT_ITEM)
  (ColumnText, COLLECT_MAIL1)(ColumnText, COLLECT_MAIL2)(ColumnText, SCOUT_MAIL)(ColumnText, MINING_MAIL)
  (ColumnText, ALL_MINING_MAIL))

}  // namespace Zov::Table

// Instantiated once, in this family's source file.
ZOV_TABLE_EXTERN(int32_t, event_baseTableItem)
ZOV_TABLE_EXTERN(int32_t, event_collect_fieldTableItem)
ZOV_TABLE_EXTERN(int32_t, event_collect_levelTableItem)
ZOV_TABLE_EXTERN(int32_t, event_collect_missionTableItem)
ZOV_TABLE_EXTERN(std::string, event_configTableItem)
ZOV_TABLE_EXTERN(int32_t, event_destroy_bonusTableItem)
ZOV_TABLE_EXTERN(std::string, event_fcamp_festaTableItem)
ZOV_TABLE_EXTERN(int32_t, event_friendTableItem)
ZOV_TABLE_EXTERN(int32_t, event_get_pointTableItem)
ZOV_TABLE_EXTERN(int32_t, event_guideTableItem)
ZOV_TABLE_EXTERN(int32_t, event_guide_contentsTableItem)
ZOV_TABLE_EXTERN(int32_t, event_mission_groupTableItem)
ZOV_TABLE_EXTERN(int32_t, event_mission_stageTableItem)
ZOV_TABLE_EXTERN(int32_t, event_new_sectorTableItem)
ZOV_TABLE_EXTERN(int32_t, event_online_rewardTableItem)
ZOV_TABLE_EXTERN(int32_t, event_personalTableItem)
ZOV_TABLE_EXTERN(std::string, event_pirate_attack_eliteTableItem)
ZOV_TABLE_EXTERN(int32_t, event_rank_limitTableItem)
ZOV_TABLE_EXTERN(int32_t, event_reward_pointTableItem)
ZOV_TABLE_EXTERN(int32_t, event_reward_rankTableItem)
ZOV_TABLE_EXTERN(int32_t, event_reward_uiTableItem)
ZOV_TABLE_EXTERN(int32_t, event_sector_defenseTableItem)
ZOV_TABLE_EXTERN(std::string, event_sns_linkTableItem)
ZOV_TABLE_EXTERN(std::string, event_sns_shareTableItem)
ZOV_TABLE_EXTERN(int32_t, event_toolTableItem)
ZOV_TABLE_EXTERN(int32_t, event_typeTableItem)
ZOV_TABLE_EXTERN(int32_t, event_ui_collectionTableItem)
ZOV_TABLE_EXTERN(int32_t, event_ui_rescueprisonerTableItem)
ZOV_TABLE_EXTERN(int32_t, event_variationTableItem)
