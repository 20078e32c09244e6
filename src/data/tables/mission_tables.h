#pragma once
// Mission, chapter and quest tables. One declaration per table: ZOV_TABLE(name, key type, columns)
// (see data/tables/table_columns.h). Members of a row object that no declared
// column names are ignored, so a column missing here reads nothing yet.
#include <cstdint>
#include <string>

#include "data/tables/table_columns.h"

namespace Zov::Table {

// What the client state and the mission texts read of any mission-like row,
// whatever its table (mission, chapter, event and sector achievement rows).
// `_KEY` ... `_SHORT_CUT_TYPE` of the design are KEY_() ... SHORT_CUT_TYPE_();
// DESC1 and DESC2 are text ids.
class IMissionItem {
 public:
  IMissionItem() = default;
  IMissionItem(const IMissionItem&) = default;
  IMissionItem& operator=(const IMissionItem&) = default;
  virtual ~IMissionItem() = default;
  virtual int32_t KEY_() const = 0;
  virtual int32_t KIND_() const = 0;
  virtual int32_t CODE_() const = 0;
  virtual std::string MODULE_LEVEL_() const = 0;
  virtual std::string ICON_TYPE_() const = 0;
  virtual int32_t SORT_() const = 0;
  virtual std::string TARGET_STRING_() const = 0;
  virtual int32_t TARGET_INT_() const = 0;
  virtual int32_t VALUE_() const = 0;
  virtual int32_t DESC1() const = 0;
  virtual int32_t DESC2() const = 0;
  virtual int32_t SHORT_CUT1_() const = 0;
  virtual int32_t SHORT_CUT_TYPE_() const = 0;
};

// The kinds by which the client state lists missions.
enum class MissionKind : int32_t {
  MainRecommanded = 1, MainGeneral = 2, Achivement = 3, Daily = 4, Beginer7Days = 5, VoyageLog = 10,
  Comeback7Days = 11,
};
enum class MissionTargetKind : int32_t { None = 0, Module = 1, Item = 2, Captain = 3, Research = 4, Ship = 5 };

ZOV_TABLE(chapter_base, int32_t, (int32_t, KEY))
ZOV_TABLE(chapter_mission, int32_t, (int32_t, KEY))
ZOV_TABLE(mission_7daily_reward, int32_t,
  (int32_t, KEY)
  (int32_t, KIND)
  (int32_t, GRADE)
  (int32_t, POINT)
  (int32_t, REWARD_GROUP))
ZOV_TABLE(mission_7days, int32_t,
  (int32_t, KEY)
  (int32_t, KIND)
  (int32_t, DAYS)
  (int32_t, TYPE)
  (int32_t, CODE)
  (std::string, TARGET_STRING)
  (int32_t, TARGET_INT)
  (int32_t, VALUE)
  (int32_t, GET_POINT)
  (int32_t, REWARD_GROUP)
  (int32_t, CATEGORY)
  (int32_t, DESC2_, "_DESC2")
  (int32_t, SHORT_CUT_TYPE)
  (int32_t, SHORT_CUT1))
ZOV_TABLE(mission_achievement, int32_t, (int32_t, KEY))
ZOV_TABLE(mission_daily, int32_t, (int32_t, KEY))
ZOV_TABLE(mission_daily_level, int32_t, (int32_t, KEY))
ZOV_TABLE(mission_daily_reward, int32_t, (int32_t, KEY))
ZOV_TABLE(mission_define, int32_t, (int32_t, KEY))
ZOV_TABLE(mission_etc, int32_t, (int32_t, KEY))
ZOV_TABLE(mission_friend, int32_t, (int32_t, KEY))
ZOV_TABLE(mission_main, int32_t, (int32_t, KEY))
ZOV_TABLE(mission_main_extra, int32_t, (int32_t, KEY))
ZOV_TABLE(mission_package, int32_t, (int32_t, KEY))
ZOV_TABLE(mission_platform, int32_t, (int32_t, KEY))
ZOV_TABLE(mission_sector_achievement, int32_t, (int32_t, KEY))
ZOV_TABLE(mission_sector_achievement_log, int32_t, (int32_t, KEY))
ZOV_TABLE(mission_voyagelog, int32_t, (int32_t, KEY))
ZOV_TABLE(mission_voyagelog_reward, int32_t, (int32_t, KEY))
ZOV_TABLE(quest, int32_t, (int32_t, KEY))
ZOV_TABLE(quest_beginner, int32_t, (int32_t, KEY))

}  // namespace Zov::Table

// Instantiated once, in this family's source file.
ZOV_TABLE_EXTERN(int32_t, chapter_base)
ZOV_TABLE_EXTERN(int32_t, chapter_mission)
ZOV_TABLE_EXTERN(int32_t, mission_7daily_reward)
ZOV_TABLE_EXTERN(int32_t, mission_7days)
ZOV_TABLE_EXTERN(int32_t, mission_achievement)
ZOV_TABLE_EXTERN(int32_t, mission_daily)
ZOV_TABLE_EXTERN(int32_t, mission_daily_level)
ZOV_TABLE_EXTERN(int32_t, mission_daily_reward)
ZOV_TABLE_EXTERN(int32_t, mission_define)
ZOV_TABLE_EXTERN(int32_t, mission_etc)
ZOV_TABLE_EXTERN(int32_t, mission_friend)
ZOV_TABLE_EXTERN(int32_t, mission_main)
ZOV_TABLE_EXTERN(int32_t, mission_main_extra)
ZOV_TABLE_EXTERN(int32_t, mission_package)
ZOV_TABLE_EXTERN(int32_t, mission_platform)
ZOV_TABLE_EXTERN(int32_t, mission_sector_achievement)
ZOV_TABLE_EXTERN(int32_t, mission_sector_achievement_log)
ZOV_TABLE_EXTERN(int32_t, mission_voyagelog)
ZOV_TABLE_EXTERN(int32_t, mission_voyagelog_reward)
ZOV_TABLE_EXTERN(int32_t, quest)
ZOV_TABLE_EXTERN(int32_t, quest_beginner)
