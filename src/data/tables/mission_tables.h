/*
 * Gives each mission-like table a row record and a table class, and lets client code read rows of
 * different tables through one set of accessors. A row holds its columns as members; where it is
 * also an IMissionItem, its overrides map those members to the shared names and answer a fixed 0,
 * 1 or empty string for the rest. Rewards, levels and other side tables are plain records outside
 * that interface. A few tables add queries by group or level: the daily reward table stores its
 * answers between calls, while the voyage log queries are const. Each row type declared here is
 * named again in the list at the end.
 */
#pragma once
// Mission, chapter and quest tables: the main, achievement, daily, seven-day,
// voyage-log, platform, friend, construction, package and sector achievement
// missions, the story chapters and two quest tables; and IMissionItem, through
// which the client reads any mission-like row. Columns: see
// data/tables/table_columns.h.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/table_columns.h"

namespace Zov::Table {

// What the client state and the mission texts read of any mission-like row,
// whatever its table (mission, chapter, event and sector achievement rows).
// `_KEY` ... `_SHORT_CUT_TYPE` of the design are KEY_() ... SHORT_CUT_TYPE_();
// DESC1 and DESC2 are text ids.
class IMissionItem {
 public:
  // The declared copy constructor suppresses the implicit default constructor, so a row could not
  // be default-constructed without this line.
  IMissionItem() = default;
  IMissionItem(const IMissionItem&) = default;
  IMissionItem& operator=(const IMissionItem&) = default;
  // Virtual, so a row can be destroyed through an IMissionItem pointer. The interface is the
  // second base of the rows below, so such a pointer need not equal the address of the row itself:
  // convert with static_cast or dynamic_cast, never by way of void*.
  virtual ~IMissionItem() = default;
  // The trailing underscore keeps the accessor apart from the column member KEY, since a class
  // cannot have a data member and a function of one name.
  virtual int32_t KEY_() const = 0;
  // Chapter missions have no KIND column and answer 0, which is no MissionKind value.
  virtual int32_t KIND_() const = 0;
  virtual int32_t CODE_() const = 0;
  // Of the rows below, achievement, daily and main missions have text to give here and in
  // ICON_TYPE_(); the others answer an empty string to both.
  virtual std::string MODULE_LEVEL_() const = 0;
  virtual std::string ICON_TYPE_() const = 0;
  // Main and etc missions answer their SORT column. The other rows below answer 1, so sorting by
  // this value alone leaves them equal, and a fixed order among them needs a stable sort or a
  // second key such as KEY_().
  virtual int32_t SORT_() const = 0;
  // Returned by value because not every row holds it as text: a daily mission makes it from a text
  // id and a sector achievement from a number. Each call yields a new string, so a view or c_str()
  // of the result must not outlive the statement.
  virtual std::string TARGET_STRING_() const = 0;
  virtual int32_t TARGET_INT_() const = 0;
  virtual int32_t VALUE_() const = 0;
  // Chapter, seven-day and platform missions have no such column and answer 0, so a caller must be
  // ready for an id that names no text.
  virtual int32_t DESC1() const = 0;
  virtual int32_t DESC2() const = 0;
  // Sector achievements have no short cut columns and answer 0 here and in SHORT_CUT_TYPE_(). Etc
  // missions have the short cut but no type, so they answer 0 to the second only.
  virtual int32_t SHORT_CUT1_() const = 0;
  virtual int32_t SHORT_CUT_TYPE_() const = 0;
};

// The kinds by which the client state lists missions.
enum class MissionKind : int32_t {
  // The values jump from 5 to 10, so the kinds cannot be walked by counting up. With int32_t as
  // the fixed base, a cast from any KIND number is legal even when no enumerator has it, so a
  // switch over this type has to cope with other values.
  MainRecommanded = 1, MainGeneral = 2, Achivement = 3, Daily = 4, Beginer7Days = 5, VoyageLog = 10,
  Comeback7Days = 11,
};
// These are numbers; TARGET_KIND_() of the mission rows below returns a string, which is empty in
// each of them, and never one of these values.
enum class MissionTargetKind : int32_t { None = 0, Module = 1, Item = 2, Captain = 3, Research = 4, Ship = 5 };

// The IMissionItem accessors every mission row answers from its own columns.
#define ZOV_MISSION_ITEM_COMMON                                 \
  int32_t KEY_() const override { return KEY; }                 \
  int32_t TARGET_INT_() const override { return TARGET_INT; }   \
  int32_t VALUE_() const override { return VALUE; }

// One story chapter. TITLE is a text id although it lacks the underscore.
ZOV_TABLE(chapter_baseTable, chapter_baseTableItem, int32_t,
  (int32_t, KEY)(int32_t, CHAPTER_NO)(ColumnText, CHAPTER_STRING)(int32_t, LEVEL)(int32_t, TITLE)(int32_t, DESC)
  (ColumnText, ICON)(int32_t, CHAPTER_MISSION_GROUP)(int32_t, REWARD_GROUP)(int32_t, R1)(int32_t, R2)(int32_t, R3)
  (int32_t, R4)(int32_t, CREDIT)(int32_t, START_SHORTCUT_GROUP)(int32_t, ENDING_SHORTCUT_GROUP)
  (ColumnText, INTRO_IMAGE)(int32_t, CHAPTER_MISSION_TYPE))

struct chapter_missionTableItem : XJsonTableItem<int32_t>, IMissionItem {
  // Each entry gives the type and the member, and a third part where the column is named
  // differently: DESC2_ holds the column _DESC2. That leaves the name DESC2 free for the accessor
  // that the interface asks for.
  ZOV_TABLE_ROW(chapter_missionTableItem, int32_t,
    (int32_t, KEY)(int32_t, MISSION_GROUP)(int32_t, MISSION_CODE)(ColumnText, TARGET_STRING)(int32_t, TARGET_INT)
    (int32_t, VALUE)(int32_t, DESC2_, "_DESC2")(int32_t, ORDER)(int32_t, REWARD_GROUP)(int32_t, R1)(int32_t, R2)
    (int32_t, R3)(int32_t, R4)(int32_t, CREDIT)(int32_t, SHORTCUT_TYPE)(int32_t, SHORTCUT))
  ZOV_MISSION_ITEM_COMMON
  int32_t KIND_() const override { return 0; }
  // The column is called MISSION_CODE in this table, as in the voyage log, so code that reads CODE
  // directly does not fit either row; CODE_() does.
  int32_t CODE_() const override { return MISSION_CODE; }
  std::string MODULE_LEVEL_() const override { return std::string(); }
  std::string ICON_TYPE_() const override { return std::string(); }
  // The same for each chapter mission. ORDER is not passed through the interface, so code that
  // wants it has to hold the concrete row.
  int32_t SORT_() const override { return 1; }
  std::string TARGET_STRING_() const override { return TARGET_STRING; }
  int32_t DESC1() const override { return 0; }
  int32_t DESC2() const override { return DESC2_; }
  int32_t SHORT_CUT1_() const override { return SHORTCUT; }
  int32_t SHORT_CUT_TYPE_() const override { return SHORTCUT_TYPE; }
  // Not part of IMissionItem and not virtual: it can be called on the concrete row type but not
  // through an interface pointer.
  std::string TARGET_KIND_() const { return std::string(); }
};
class chapter_missionTable : public XJsonTable<int32_t, chapter_missionTableItem> {
  ZOV_TABLE_CLASS(chapter_missionTable)
};

// A plain record without accessors or queries of its own, so the table and its row are both named
// in one declaration. Rows with overrides or tables with extra methods are written out in two
// parts instead.
ZOV_TABLE(mission_7daily_rewardTable, mission_7daily_rewardTableItem, int32_t,
  (int32_t, KEY)
  (int32_t, KIND)
  (int32_t, GRADE)
  (int32_t, POINT)
  (int32_t, REWARD_GROUP))

struct mission_7daysTableItem : XJsonTableItem<int32_t>, IMissionItem {
  // DAYS, TYPE, GET_POINT, REWARD_GROUP and CATEGORY have no accessor in IMissionItem. Select by
  // them while the concrete row is at hand, before the row is passed on as an interface pointer.
  ZOV_TABLE_ROW(mission_7daysTableItem, int32_t,
    (int32_t, KEY)
    (int32_t, KIND)
    (int32_t, DAYS)
    (int32_t, TYPE)
    (int32_t, CODE)
    (ColumnText, TARGET_STRING)
    (int32_t, TARGET_INT)
    (int32_t, VALUE)
    (int32_t, GET_POINT)
    (int32_t, REWARD_GROUP)
    (int32_t, CATEGORY)
    (int32_t, DESC2_, "_DESC2")
    (int32_t, SHORT_CUT_TYPE)
    (int32_t, SHORT_CUT1))
  ZOV_MISSION_ITEM_COMMON
  int32_t KIND_() const override { return KIND; }
  int32_t CODE_() const override { return CODE; }
  std::string MODULE_LEVEL_() const override { return std::string(); }
  std::string ICON_TYPE_() const override { return std::string(); }
  int32_t SORT_() const override { return 1; }
  std::string TARGET_STRING_() const override { return TARGET_STRING; }
  int32_t DESC1() const override { return 0; }
  int32_t DESC2() const override { return DESC2_; }
  int32_t SHORT_CUT1_() const override { return SHORT_CUT1; }
  int32_t SHORT_CUT_TYPE_() const override { return SHORT_CUT_TYPE; }
  std::string TARGET_KIND_() const { return std::string(); }
};
class mission_7daysTable : public XJsonTable<int32_t, mission_7daysTableItem> {
  ZOV_TABLE_CLASS(mission_7daysTable)
};

struct mission_achievementTableItem : XJsonTableItem<int32_t>, IMissionItem {
  // Here _DESC1 and _DESC2 are both present, and DESC1() and DESC2() hand on the stored ids
  // without turning them into text. NEXT, GROUP, STEP, CASH and CHECK can be read from the
  // concrete row only.
  ZOV_TABLE_ROW(mission_achievementTableItem, int32_t,
    (int32_t, KEY)(int32_t, NEXT)(int32_t, KIND)(int32_t, GROUP)(int32_t, STEP)(ColumnText, MODULE_LEVEL)
    (int32_t, CODE)(ColumnText, ICON_TYPE)(ColumnText, TARGET_STRING)(int32_t, TARGET_INT)(int32_t, VALUE)
    (int32_t, CASH)(int32_t, DESC1_, "_DESC1")(int32_t, DESC2_, "_DESC2")(int32_t, SHORT_CUT_TYPE)
    (int32_t, SHORT_CUT1)(int32_t, CHECK))
  ZOV_MISSION_ITEM_COMMON
  int32_t KIND_() const override { return KIND; }
  int32_t CODE_() const override { return CODE; }
  // The ColumnText member is converted to a std::string of the caller's own, which stays valid
  // after the row is gone.
  std::string MODULE_LEVEL_() const override { return MODULE_LEVEL; }
  std::string ICON_TYPE_() const override { return ICON_TYPE; }
  int32_t SORT_() const override { return 1; }
  std::string TARGET_STRING_() const override { return TARGET_STRING; }
  int32_t DESC1() const override { return DESC1_; }
  int32_t DESC2() const override { return DESC2_; }
  int32_t SHORT_CUT1_() const override { return SHORT_CUT1; }
  int32_t SHORT_CUT_TYPE_() const override { return SHORT_CUT_TYPE; }
  std::string TARGET_KIND_() const { return std::string(); }
};
class mission_achievementTable : public XJsonTable<int32_t, mission_achievementTableItem> {
  ZOV_TABLE_CLASS(mission_achievementTable)
};

// TARGET_STRING of a daily mission is a text id.
struct mission_dailyTableItem : XJsonTableItem<int32_t>, IMissionItem {
  // TARGET_STRING is an int32_t in this row but a ColumnText in most of the mission rows, so the
  // same member name gives a different type. Shared code should call TARGET_STRING_(), which
  // returns a string in either case.
  ZOV_TABLE_ROW(mission_dailyTableItem, int32_t,
    (int32_t, KEY)(int32_t, KIND)(ColumnText, MODULE_LEVEL)(int32_t, CODE)(ColumnText, ICON_TYPE)
    (int32_t, TARGET_STRING)(int32_t, TARGET_INT)(int32_t, VALUE)(int32_t, REPEAT)(int32_t, GET_POINT)(int32_t, R1)
    (int32_t, R2)(int32_t, R3)(int32_t, R4)(int32_t, R5)(int32_t, DESC1_, "_DESC1")(int32_t, DESC2_, "_DESC2")
    (int32_t, SHORT_CUT_TYPE)(int32_t, SHORT_CUT1))
  ZOV_MISSION_ITEM_COMMON
  int32_t KIND_() const override { return KIND; }
  int32_t CODE_() const override { return CODE; }
  std::string MODULE_LEVEL_() const override { return MODULE_LEVEL; }
  std::string ICON_TYPE_() const override { return ICON_TYPE; }
  int32_t SORT_() const override { return 1; }
  // The text of TARGET_STRING in the player's language.
  std::string TARGET_STRING_() const override;
  int32_t DESC1() const override { return DESC1_; }
  int32_t DESC2() const override { return DESC2_; }
  int32_t SHORT_CUT1_() const override { return SHORT_CUT1; }
  int32_t SHORT_CUT_TYPE_() const override { return SHORT_CUT_TYPE; }
  std::string TARGET_KIND_() const { return std::string(); }
};
class mission_dailyTable : public XJsonTable<int32_t, mission_dailyTableItem> {
  ZOV_TABLE_CLASS(mission_dailyTable)
};

// QUEST1 to QUEST31 are separate columns, not an array, so a quest number cannot be used as an
// index into the row.
ZOV_TABLE(mission_daily_levelTable, mission_daily_levelTableItem, int32_t,
  (int32_t, KEY)(int32_t, QUEST1)(int32_t, QUEST2)(int32_t, QUEST3)(int32_t, QUEST4)(int32_t, QUEST5)(int32_t, QUEST6)
  (int32_t, QUEST7)(int32_t, QUEST8)(int32_t, QUEST9)(int32_t, QUEST10)(int32_t, QUEST11)(int32_t, QUEST12)
  (int32_t, QUEST13)(int32_t, QUEST14)(int32_t, QUEST15)(int32_t, QUEST16)(int32_t, QUEST17)(int32_t, QUEST18)
  (int32_t, QUEST19)(int32_t, QUEST20)(int32_t, QUEST21)(int32_t, QUEST22)(int32_t, QUEST23)(int32_t, QUEST24)
  (int32_t, QUEST25)(int32_t, QUEST26)(int32_t, QUEST27)(int32_t, QUEST28)(int32_t, QUEST29)(int32_t, QUEST30)
  (int32_t, QUEST31))

struct mission_daily_rewardTableItem : XJsonTableItem<int32_t> {
  // LEVEL is an ordinary column beside KEY, and several rows may share one LEVEL. That is why the
  // table below offers a lookup that returns a list and not a single row.
  ZOV_TABLE_ROW(mission_daily_rewardTableItem, int32_t,
    (int32_t, KEY)(int32_t, LEVEL)(int32_t, GRADE)(int32_t, POINT)(int32_t, GET_EXP)(int32_t, R1)(int32_t, R2)
    (int32_t, R3)(int32_t, R4)(int32_t, R5)(int32_t, REWARD_GROUP))
};
class mission_daily_rewardTable : public XJsonTable<int32_t, mission_daily_rewardTableItem> {
 public:
  // The rows of this LEVEL, in table order. The first call for a level stores
  // its list (also an empty one) in the table object; later calls give that
  // same list, also after the rows are loaded again.
  // The stored rows are copies taken when the list is built, so a reload of
  // the table never leaves the list pointing at freed rows.
  const std::vector<const mission_daily_rewardTableItem*>& FindItem(int32_t level);

 private:
  // What FindItem keeps for one level: rows owns the copies and view holds plain pointers to them.
  // The two must be built and dropped together, since view dangles once rows lets its copies go.
  struct LevelList {
    // Shared ownership means that a copied LevelList refers to the same row objects, so the
    // pointers in its copied view remain valid as well.
    std::vector<std::shared_ptr<const mission_daily_rewardTableItem>> rows;
    // Stored ready-made because FindItem returns a reference to a vector of this very type; a
    // vector built inside the call would be gone when it returned.
    std::vector<const mission_daily_rewardTableItem*> view;
  };
  // Keyed by LEVEL. Inserting into a std::map does not move its other elements, so the list
  // returned for level 3 stays valid when level 4 is asked for the first time. Erasing an entry or
  // clearing the map would invalidate references that callers still hold.
  std::map<int32_t, LevelList> dicLevel_;
  ZOV_TABLE_CLASS(mission_daily_rewardTable)
};

ZOV_TABLE(mission_defineTable, mission_defineTableItem, int32_t, (int32_t, KEY)(ColumnText, DESC))

struct mission_etcTableItem : XJsonTableItem<int32_t>, IMissionItem {
  // Has SORT and SHORT_CUT1 columns but no module level, icon or short cut type, hence the mix of
  // column values and fixed answers in the overrides below.
  ZOV_TABLE_ROW(mission_etcTableItem, int32_t,
    (int32_t, KEY)(int32_t, NEXT)(int32_t, KIND)(int32_t, GROUP)(int32_t, STEP)(int32_t, SORT)(int32_t, CODE)
    (ColumnText, TARGET_STRING)(int32_t, TARGET_INT)(int32_t, VALUE)(int32_t, REWARD)(int32_t, DESC1_, "_DESC1")
    (int32_t, DESC2_, "_DESC2")(int32_t, SHORT_CUT1))
  ZOV_MISSION_ITEM_COMMON
  int32_t KIND_() const override { return KIND; }
  int32_t CODE_() const override { return CODE; }
  std::string MODULE_LEVEL_() const override { return std::string(); }
  std::string ICON_TYPE_() const override { return std::string(); }
  // Taken from the data, so nothing here keeps two rows from having the same SORT value.
  int32_t SORT_() const override { return SORT; }
  std::string TARGET_STRING_() const override { return TARGET_STRING; }
  int32_t DESC1() const override { return DESC1_; }
  int32_t DESC2() const override { return DESC2_; }
  int32_t SHORT_CUT1_() const override { return SHORT_CUT1; }
  int32_t SHORT_CUT_TYPE_() const override { return 0; }
  std::string TARGET_KIND_() const { return std::string(); }
};
class mission_etcTable : public XJsonTable<int32_t, mission_etcTableItem> {
  ZOV_TABLE_CLASS(mission_etcTable)
};

// Has the usual mission columns but is not an IMissionItem, so these rows cannot be handed to code
// that reads missions through the interface. DESC1_ and DESC2_ hold the plain values of _DESC1 and
// _DESC2, with no accessor over them.
ZOV_TABLE(mission_friendTable, mission_friendTableItem, int32_t,
  (int32_t, KEY)(int32_t, NEXT)(int32_t, GROUP)(int32_t, STEP)(int32_t, CODE)(ColumnText, TARGET_STRING)
  (int32_t, TARGET_INT)(int32_t, VALUE)(int32_t, REWARD)(int32_t, DESC1_, "_DESC1")(int32_t, DESC2_, "_DESC2")
  (int32_t, SHORT_CUT_TYPE)(int32_t, SHORT_CUT1))

struct mission_mainTableItem : XJsonTableItem<int32_t>, IMissionItem {
  // The only IMissionItem row here whose accessors, apart from the shared three, each answer a
  // column of its own without conversion to another meaning. It has no TARGET_KIND_(), so a
  // template that calls that method on every mission row type will not compile for this one.
  // GET_EXP, RESOURCE1 to RESOURCE4, CREDIT and REWARD lie outside the interface.
  ZOV_TABLE_ROW(mission_mainTableItem, int32_t,
    (int32_t, KEY)(int32_t, NEXT)(int32_t, KIND)(int32_t, GROUP)(int32_t, STEP)(int32_t, SORT)
    (ColumnText, MODULE_LEVEL)(int32_t, CODE)(ColumnText, ICON_TYPE)(ColumnText, TARGET_STRING)
    (int32_t, TARGET_INT)(int32_t, VALUE)(int32_t, GET_EXP)(int32_t, RESOURCE1)(int32_t, RESOURCE2)
    (int32_t, RESOURCE3)(int32_t, RESOURCE4)(int32_t, CREDIT)(int32_t, REWARD)(int32_t, DESC1_, "_DESC1")
    (int32_t, DESC2_, "_DESC2")(int32_t, SHORT_CUT_TYPE)(int32_t, SHORT_CUT1)(ColumnText, APPS_LOG_CODE))
  ZOV_MISSION_ITEM_COMMON
  int32_t KIND_() const override { return KIND; }
  int32_t CODE_() const override { return CODE; }
  std::string MODULE_LEVEL_() const override { return MODULE_LEVEL; }
  std::string ICON_TYPE_() const override { return ICON_TYPE; }
  int32_t SORT_() const override { return SORT; }
  std::string TARGET_STRING_() const override { return TARGET_STRING; }
  int32_t DESC1() const override { return DESC1_; }
  int32_t DESC2() const override { return DESC2_; }
  int32_t SHORT_CUT1_() const override { return SHORT_CUT1; }
  int32_t SHORT_CUT_TYPE_() const override { return SHORT_CUT_TYPE; }
};
class mission_mainTable : public XJsonTable<int32_t, mission_mainTableItem> {
  ZOV_TABLE_CLASS(mission_mainTable)
};

// MISSION_COUNT main missions earn REWARD_GROUP; END_CHECK 1 marks the last row.
ZOV_TABLE(mission_main_extraTable, mission_main_extraTableItem, int32_t,
  (int32_t, KEY)(int32_t, END_CHECK)(int32_t, MISSION_COUNT)(int32_t, REWARD_GROUP))
ZOV_TABLE(mission_packageTable, mission_packageTableItem, int32_t,
  (int32_t, KEY)(int32_t, KIND)(int32_t, GROUP)(ColumnText, MODULE_LEVEL)(int32_t, CODE)(ColumnText, TARGET_STRING)
  (int32_t, TARGET_INT)(int32_t, VALUE)(ColumnText, MEMO))

struct mission_platformTableItem : XJsonTableItem<int32_t>, IMissionItem {
  // PLATFORM has no accessor in the interface. Code that must keep rows of different platforms
  // apart has to do so on the concrete rows.
  ZOV_TABLE_ROW(mission_platformTableItem, int32_t,
    (int32_t, KEY)(int32_t, KIND)(int32_t, PLATFORM)(int32_t, CODE)(ColumnText, TARGET_STRING)(int32_t, TARGET_INT)
    (int32_t, VALUE)(int32_t, DESC2_, "_DESC2")(int32_t, SHORT_CUT_TYPE)(int32_t, SHORT_CUT1))
  ZOV_MISSION_ITEM_COMMON
  int32_t KIND_() const override { return KIND; }
  int32_t CODE_() const override { return CODE; }
  std::string MODULE_LEVEL_() const override { return std::string(); }
  std::string ICON_TYPE_() const override { return std::string(); }
  int32_t SORT_() const override { return 1; }
  std::string TARGET_STRING_() const override { return TARGET_STRING; }
  int32_t DESC1() const override { return 0; }
  int32_t DESC2() const override { return DESC2_; }
  int32_t SHORT_CUT1_() const override { return SHORT_CUT1; }
  int32_t SHORT_CUT_TYPE_() const override { return SHORT_CUT_TYPE; }
  std::string TARGET_KIND_() const { return std::string(); }
};
class mission_platformTable : public XJsonTable<int32_t, mission_platformTableItem> {
  ZOV_TABLE_CLASS(mission_platformTable)
};

// CATEGORY 2, 3 and 4: name and condition carry RESULT_VALUE and the text of _DESC3.
struct mission_sector_achievementTableItem : XJsonTableItem<int32_t>, IMissionItem {
  // ICON_TYPE is a number in this table and only helps ICON_() choose the icon name; it is not
  // what ICON_TYPE_() answers. NAME_ and DESC1_ to DESC4_ are stored as numbers under the columns
  // with a leading underscore.
  ZOV_TABLE_ROW(mission_sector_achievementTableItem, int32_t,
    (int32_t, KEY)(int32_t, KIND)(int32_t, CODE)(int32_t, LIST)(int32_t, CATEGORY)(int32_t, GROUP_1)(int32_t, GROUP_2)
    (int32_t, SORT)(ColumnText, RESULT)(ColumnText, RESULT_TARGET)(int32_t, RESULT_VALUE)(int32_t, TARGET_STRING)
    (int32_t, TARGET_INT)(int32_t, VALUE)(int32_t, NAME_, "_NAME")(int32_t, DESC1_, "_DESC1")
    (int32_t, DESC2_, "_DESC2")(int32_t, DESC3_, "_DESC3")(int32_t, REWARD_GROUP)(int32_t, ICON_TYPE)
    (ColumnText, ICON)(int32_t, REWARD_LIMIT)(int32_t, LIMIT_TIME)(int32_t, INFO)(int32_t, DESC4_, "_DESC4"))
  ZOV_MISSION_ITEM_COMMON
  int32_t KIND_() const override { return KIND; }
  int32_t CODE_() const override { return CODE; }
  std::string MODULE_LEVEL_() const override { return std::string(); }
  std::string ICON_TYPE_() const override { return std::string(); }
  int32_t SORT_() const override { return 1; }
  // The number itself in decimal, not a text looked up by id as in a daily mission: 1203 gives
  // "1203".
  std::string TARGET_STRING_() const override { return std::to_string(TARGET_STRING); }
  int32_t DESC1() const override { return DESC1_; }
  int32_t DESC2() const override { return DESC2_; }
  int32_t SHORT_CUT1_() const override { return 0; }
  int32_t SHORT_CUT_TYPE_() const override { return 0; }
  std::string TARGET_KIND_() const { return std::string(); }

  // The text of _NAME; for CATEGORY 2 to 4 a format of RESULT_VALUE ({0}) and
  // the text of _DESC3 ({1}).
  std::string NAME() const;
  // The text of _DESC1 as a format: RESULT_VALUE and the text of _DESC3 for
  // CATEGORY 2 to 4, else the text of _DESC3 alone.
  std::string CONDITION() const;
  // "icon_commander_" + ICON for ICON_TYPE 2, else ICON.
  std::string ICON_() const;
};
class mission_sector_achievementTable : public XJsonTable<int32_t, mission_sector_achievementTableItem> {
  ZOV_TABLE_CLASS(mission_sector_achievementTable)
};

// The log rows carry the short cut columns that the achievement rows lack, so a short cut has to
// be read from here and not through IMissionItem.
ZOV_TABLE(mission_sector_achievement_logTable, mission_sector_achievement_logTableItem, int32_t,
  (int32_t, KEY)(int32_t, ACHIEVEMENT)(int32_t, LOG_TYPE)(int32_t, UI_TYPE)(int32_t, LOG)(int32_t, SHORT_CUT_TYPE)
  (int32_t, SHORT_CUT))

struct mission_voyagelogTableItem : XJsonTableItem<int32_t>, IMissionItem {
  // CODE_() answers MISSION_CODE. GROUP and MISSION_WEEK, which the table's own queries use, have
  // no accessor in the interface.
  ZOV_TABLE_ROW(mission_voyagelogTableItem, int32_t,
    (int32_t, KEY)(int32_t, KIND)(int32_t, GROUP)(int32_t, STEP)(int32_t, MISSION_WEEK)(int32_t, MISSION_CODE)
    (ColumnText, TARGET_STRING)(int32_t, TARGET_INT)(int32_t, VALUE)(int32_t, BASE_POINT)(int32_t, ADD_POINT)
    (int32_t, DESC1_, "_DESC1")(int32_t, DESC2_, "_DESC2")(int32_t, SHORT_CUT_TYPE)(int32_t, SHORT_CUT1))
  ZOV_MISSION_ITEM_COMMON
  int32_t KIND_() const override { return KIND; }
  int32_t CODE_() const override { return MISSION_CODE; }
  std::string MODULE_LEVEL_() const override { return std::string(); }
  std::string ICON_TYPE_() const override { return std::string(); }
  int32_t SORT_() const override { return 1; }
  std::string TARGET_STRING_() const override { return TARGET_STRING; }
  int32_t DESC1() const override { return 0; }
  int32_t DESC2() const override { return DESC2_; }
  int32_t SHORT_CUT1_() const override { return SHORT_CUT1; }
  int32_t SHORT_CUT_TYPE_() const override { return SHORT_CUT_TYPE; }
  std::string TARGET_KIND_() const { return std::string(); }
};
// Both queries go by GROUP and not by KEY. For a group whose rows have weeks 1, 3 and 2,
// GetWeekMax gives 3; for a group without rows it gives 0 and GetGroup an empty list.
class mission_voyagelogTable : public XJsonTable<int32_t, mission_voyagelogTableItem> {
 public:
  // The rows of this GROUP, in table order.
  std::vector<mission_voyagelogTableItem*> GetGroup(int32_t group) const;
  // The greatest MISSION_WEEK of the group's rows, from 0.
  int32_t GetWeekMax(int32_t group) const;
  ZOV_TABLE_CLASS(mission_voyagelogTable)
};

// Within a pass GROUP, KIND 1 rows are the level rows and the KIND 2 row is the last reward.
struct mission_voyagelog_rewardTableItem : XJsonTableItem<int32_t> {
  // LEVEL alone does not name a row: the same LEVEL may occur in another GROUP, and KIND decides
  // whether the row counts as a level row at all.
  ZOV_TABLE_ROW(mission_voyagelog_rewardTableItem, int32_t,
    (int32_t, KEY)(int32_t, GROUP)(int32_t, KIND)(int32_t, LEVEL)(int32_t, FREE_REWARD_GROUP)
    (int32_t, RAID_REWARD_GROUP)(int32_t, EXP)(int32_t, CREDIT)(int32_t, REWARD_PREVIEW))
};
// The range queries leave out startLevel and include endLevel: from 3 to 5 they take levels 4 and
// 5, and from 5 to 5 they give 0 and an empty list. For 3 to 5 the reward list reads raid 4, free
// 4, raid 5, free 5. The KIND 2 row is never part of either. The credit sum is int64_t, as a few
// int32_t values can add up to more than 2,147,483,647. A GetLevelExp of 0 does not prove that the
// level is missing, since a row may hold EXP 0.
class mission_voyagelog_rewardTable : public XJsonTable<int32_t, mission_voyagelog_rewardTableItem> {
 public:
  // The level rows (KIND 1) of the group, in table order.
  std::vector<mission_voyagelog_rewardTableItem*> GetGroup(int32_t group) const;
  // The group's first KIND 2 row, or null.
  mission_voyagelog_rewardTableItem* GetGroupLastMission(int32_t group) const;
  // EXP of the group's first level row of this LEVEL; 0 when none.
  int32_t GetLevelExp(int32_t group, int32_t level) const;
  // The greatest LEVEL of the group's level rows, from 0.
  int32_t GetMaxLevel(int32_t group) const;
  // The sum of CREDIT over the group's level rows with startLevel < LEVEL <= endLevel.
  int64_t GetLevelUpTotalCredit(int32_t group, int32_t startLevel, int32_t endLevel) const;
  // For the same rows by LEVEL: RAID_REWARD_GROUP, then FREE_REWARD_GROUP of each.
  std::vector<int32_t> GetLevelUpTotalReward(int32_t group, int32_t startLevel, int32_t endLevel) const;
  ZOV_TABLE_CLASS(mission_voyagelog_rewardTable)
};

// Not an IMissionItem: DESC1() and DESC2() return std::string here, and a function cannot override
// one that returns int32_t. To put this row behind the interface, these two would need other names
// first.
struct questTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(questTableItem, int32_t,
    (int32_t, KEY)(int32_t, NEXT)(int32_t, KIND)(int32_t, GROUP)(int32_t, GRADE)(ColumnText, MODULE_LEVEL)
    (int32_t, CODE)(ColumnText, ICON_TYPE)(int32_t, TARGET_KIND)(ColumnText, TARGET_STRING)(int32_t, TARGET_INT)
    (int32_t, VALUE)(int32_t, GET_POINT)(int32_t, GET_EXP)(int32_t, RESOURCE1)(int32_t, RESOURCE2)
    (int32_t, RESOURCE3)(int32_t, RESOURCE4)(int32_t, CASH)(int32_t, ITEM_LEVEL)(int32_t, ITEM1)(int32_t, ITEM2)
    (int32_t, ITEM3)(int32_t, ITEM4)(int32_t, ITEM5)(int32_t, NUM1)(int32_t, NUM2)(int32_t, NUM3)(int32_t, NUM4)
    (int32_t, NUM5)(int32_t, DESC1_, "_DESC1")(int32_t, DESC2_, "_DESC2")(int32_t, SHORT_CUT1)
    (ColumnText, SHORT_CUT2)(int32_t, SHORT_CUT3))
  std::string DESC1() const;
  std::string DESC2() const;
};
class questTable : public XJsonTable<int32_t, questTableItem> {
  ZOV_TABLE_CLASS(questTable)
};

// Like questTableItem, this row returns its descriptions as strings and so cannot take on
// IMissionItem as it stands; the ids remain readable in DESC1_ and DESC2_. The numbered quest,
// item and count columns are single members, not arrays.
struct quest_beginnerTableItem : XJsonTableItem<int32_t> {
  ZOV_TABLE_ROW(quest_beginnerTableItem, int32_t,
    (int32_t, KEY)(ColumnText, ICON)(int32_t, DESC1_, "_DESC1")(int32_t, DESC2_, "_DESC2")(int32_t, QUEST1)
    (int32_t, QUEST2)(int32_t, QUEST3)(int32_t, QUEST4)(int32_t, QUEST5)(int32_t, QUEST6)(int32_t, QUEST7)
    (int32_t, QUEST8)(int32_t, QUEST9)(int32_t, QUEST10)(int32_t, QUEST11)(int32_t, QUEST12)(int32_t, QUEST13)
    (int32_t, QUEST14)(int32_t, QUEST15)(int32_t, QUEST16)(int32_t, ITEM1)(int32_t, ITEM2)(int32_t, ITEM3)
    (int32_t, ITEM4)(int32_t, ITEM5)(int32_t, NUM1)(int32_t, NUM2)(int32_t, NUM3)(int32_t, NUM4)(int32_t, NUM5))
  std::string DESC1() const;
  std::string DESC2() const;
};
class quest_beginnerTable : public XJsonTable<int32_t, quest_beginnerTableItem> {
  ZOV_TABLE_CLASS(quest_beginnerTable)
};

}  // namespace Zov::Table

// Instantiated once, in this family's source file.
ZOV_TABLE_EXTERN(int32_t, chapter_baseTableItem)
ZOV_TABLE_EXTERN(int32_t, chapter_missionTableItem)
ZOV_TABLE_EXTERN(int32_t, mission_7daily_rewardTableItem)
ZOV_TABLE_EXTERN(int32_t, mission_7daysTableItem)
ZOV_TABLE_EXTERN(int32_t, mission_achievementTableItem)
ZOV_TABLE_EXTERN(int32_t, mission_dailyTableItem)
ZOV_TABLE_EXTERN(int32_t, mission_daily_levelTableItem)
ZOV_TABLE_EXTERN(int32_t, mission_daily_rewardTableItem)
ZOV_TABLE_EXTERN(int32_t, mission_defineTableItem)
ZOV_TABLE_EXTERN(int32_t, mission_etcTableItem)
ZOV_TABLE_EXTERN(int32_t, mission_friendTableItem)
ZOV_TABLE_EXTERN(int32_t, mission_mainTableItem)
ZOV_TABLE_EXTERN(int32_t, mission_main_extraTableItem)
ZOV_TABLE_EXTERN(int32_t, mission_packageTableItem)
ZOV_TABLE_EXTERN(int32_t, mission_platformTableItem)
ZOV_TABLE_EXTERN(int32_t, mission_sector_achievementTableItem)
ZOV_TABLE_EXTERN(int32_t, mission_sector_achievement_logTableItem)
ZOV_TABLE_EXTERN(int32_t, mission_voyagelogTableItem)
ZOV_TABLE_EXTERN(int32_t, mission_voyagelog_rewardTableItem)
ZOV_TABLE_EXTERN(int32_t, questTableItem)
ZOV_TABLE_EXTERN(int32_t, quest_beginnerTableItem)
