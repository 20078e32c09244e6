/*
 * Turns the rows of the mission tables into display texts, reward lists and level totals. The
 * voyage log rewards use KIND to keep two sorts of row apart: the sums and the highest level go
 * through GetGroup, which takes KIND 1 alone, while GetGroupLastMission fetches the KIND 2 row.
 * Daily rewards are the one result kept between calls; the others are worked out from the rows
 * each time. The macro lists at the end define and instantiate each table of the family, so a new
 * table needs a line in both.
 */
#include "data/tables/mission_tables.h"
#include "data/tables/manager_decl.h"

#include <algorithm>

#include "core/number/number.h"
#include "core/util/text/string_format.h"
#include "core/util/text/value_format.h"
#include "data/tables/row_select.h"
#include "data/tables/to_localize.h"

namespace Zov::Table {

using Zov::Extension::ToLocalize;

// The column holds a reference to a text, not the text itself; it is resolved on each call and
// nothing is kept here.
std::string mission_dailyTableItem::TARGET_STRING_() const { return ToLocalize(TARGET_STRING); }

// The first call for a level scans the table and stores the list; later calls return the stored
// one. A level without rows stores an empty list, so it is not scanned for again.
const std::vector<const mission_daily_rewardTableItem*>& mission_daily_rewardTable::FindItem(int32_t level) {
  auto found = dicLevel_.find(level);
  if (found != dicLevel_.end()) return found->second.view;
  LevelList& list = dicLevel_[level];
  for (const auto& entry : dicData) {
    if (entry.value->LEVEL != level) continue;
    // The row is copied, so the list does not depend on the table's own row objects. rows owns the
    // copies and view holds plain pointers to them; the copies sit on the heap, so the pointers
    // stay valid while rows grows. Both vectors must be filled together.
    list.rows.push_back(std::make_shared<const mission_daily_rewardTableItem>(*entry.value));
    list.view.push_back(list.rows.back().get());
  }
  return list.view;
}

namespace {
// The categories whose texts take RESULT_VALUE as an argument. NAME and CONDITION both ask here,
// so a new category of this sort is added in one place.
bool CarriesResult(int32_t category) { return category == 2 || category == 3 || category == 4; }
}  // namespace

// Outside categories 2, 3 and 4 the localised text is returned as it is, with no formatting step,
// so placeholders in it would be shown to the player unchanged.
std::string mission_sector_achievementTableItem::NAME() const {
  std::string text = ToLocalize(NAME_);
  if (!CarriesResult(CATEGORY)) return text;
  return Zov::Text::FormatValues(text, RESULT_VALUE, ToLocalize(DESC3_));
}

// The argument positions depend on the category. In 2, 3 and 4 the value comes first and the
// DESC3_ text second; in the others the DESC3_ text is the first and only argument. A DESC1_ text
// must be written for the category it is used in.
std::string mission_sector_achievementTableItem::CONDITION() const {
  std::string text = ToLocalize(DESC1_);
  if (CarriesResult(CATEGORY)) return Zov::Text::FormatValues(text, RESULT_VALUE, ToLocalize(DESC3_));
  return Zov::Text::Format(text, ToLocalize(DESC3_));
}

// With ICON_TYPE 2 and ICON "7" the result is "icon_commander_7"; with another ICON_TYPE it is "7"
// unchanged.
std::string mission_sector_achievementTableItem::ICON_() const {
  return ICON_TYPE == 2 ? "icon_commander_" + ICON : ICON;
}

std::vector<mission_voyagelogTableItem*> mission_voyagelogTable::GetGroup(int32_t group) const {
  return detail::SelectRows(*this, [group](const mission_voyagelogTableItem& r) { return r.GROUP == group; });
}

// Weeks 1, 3 and 2 give 3. A group without rows gives 0, the starting value.
int32_t mission_voyagelogTable::GetWeekMax(int32_t group) const {
  int32_t week = 0;
  for (const mission_voyagelogTableItem* row : GetGroup(group)) week = std::max(week, row->MISSION_WEEK);
  return week;
}

// Rows of other kinds are left out here, and so also from GetMaxLevel and both level-up totals,
// which build on this list.
std::vector<mission_voyagelog_rewardTableItem*> mission_voyagelog_rewardTable::GetGroup(int32_t group) const {
  return detail::SelectRows(
      *this, [group](const mission_voyagelog_rewardTableItem& r) { return r.GROUP == group && r.KIND == 1; });
}

// Should a group have several KIND 2 rows, the first in the table is the one returned; without
// any, the result is null and the caller must test for it.
mission_voyagelog_rewardTableItem* mission_voyagelog_rewardTable::GetGroupLastMission(int32_t group) const {
  return detail::FirstRow(
      *this, [group](const mission_voyagelog_rewardTableItem& r) { return r.GROUP == group && r.KIND == 2; });
}

// The result is 0 both for a level that has no row and for a row whose EXP is 0.
int32_t mission_voyagelog_rewardTable::GetLevelExp(int32_t group, int32_t level) const {
  const mission_voyagelog_rewardTableItem* row = detail::FirstRow(*this, [&](const mission_voyagelog_rewardTableItem& r) {
    return r.GROUP == group && r.LEVEL == level && r.KIND == 1;
  });
  return row != nullptr ? row->EXP : 0;
}

int32_t mission_voyagelog_rewardTable::GetMaxLevel(int32_t group) const {
  int32_t level = 0;
  for (const mission_voyagelog_rewardTableItem* row : GetGroup(group)) level = std::max(level, row->LEVEL);
  return level;
}

int64_t mission_voyagelog_rewardTable::GetLevelUpTotalCredit(int32_t group, int32_t startLevel,
                                                             int32_t endLevel) const {
  // The credits of many levels in 64 bits: a few rows of a large price pass
  // what 32 bits hold.
  int64_t total = 0;
  for (const mission_voyagelog_rewardTableItem* row : GetGroup(group)) {
    // The start level is left out and the end level counted, as the player already holds the start
    // level. Going from 3 to 5 adds the credits of levels 4 and 5; if endLevel is not above
    // startLevel, nothing matches and the total is 0.
    if (row && row->LEVEL > startLevel && row->LEVEL <= endLevel) total = Number::Add(total, row->CREDIT);
  }
  return total;
}

std::vector<int32_t> mission_voyagelog_rewardTable::GetLevelUpTotalReward(int32_t group, int32_t startLevel,
                                                                         int32_t endLevel) const {
  std::vector<mission_voyagelog_rewardTableItem*> rows;
  for (mission_voyagelog_rewardTableItem* row : GetGroup(group)) {
    // The same bounds as in GetLevelUpTotalCredit; the two must change together, or the price and
    // the rewards would cover different levels.
    if (row->LEVEL > startLevel && row->LEVEL <= endLevel) rows.push_back(row);
  }
  // The table need not list levels in order, so the rows are sorted here. The stable sort keeps
  // rows of equal LEVEL in the order GetGroup gave them.
  std::stable_sort(rows.begin(), rows.end(), [](const mission_voyagelog_rewardTableItem* a,
                                                const mission_voyagelog_rewardTableItem* b) { return a->LEVEL < b->LEVEL; });
  std::vector<int32_t> out;
  out.reserve(rows.size() * 2);
  for (const mission_voyagelog_rewardTableItem* row : rows) {
    // Each row adds two entries, the raid group and then the free one, which is why twice the row
    // count is reserved. Levels 4 and 5 give raid 4, free 4, raid 5, free 5. Values of 0 and
    // repeats are kept, so a caller can rely on the pairing by position.
    out.push_back(row->RAID_REWARD_GROUP);
    out.push_back(row->FREE_REWARD_GROUP);
  }
  return out;
}

// The stored columns end in an underscore and the methods without one return their localised text;
// the four below follow the same pattern.
std::string questTableItem::DESC1() const { return ToLocalize(DESC1_); }
std::string questTableItem::DESC2() const { return ToLocalize(DESC2_); }
std::string quest_beginnerTableItem::DESC1() const { return ToLocalize(DESC1_); }
std::string quest_beginnerTableItem::DESC2() const { return ToLocalize(DESC2_); }

}  // namespace Zov::Table

namespace Zov::Table {

// The row records of this family, compiled here once (see data/tables/table_columns.h).
ZOV_TABLE_DEFINE(chapter_baseTable, chapter_baseTableItem, chapter_base)
ZOV_TABLE_DEFINE(chapter_missionTable, chapter_missionTableItem, chapter_mission)
ZOV_TABLE_DEFINE(mission_7daily_rewardTable, mission_7daily_rewardTableItem, mission_7daily_reward)
ZOV_TABLE_DEFINE(mission_7daysTable, mission_7daysTableItem, mission_7days)
ZOV_TABLE_DEFINE(mission_achievementTable, mission_achievementTableItem, mission_achievement)
ZOV_TABLE_DEFINE(mission_dailyTable, mission_dailyTableItem, mission_daily)
ZOV_TABLE_DEFINE(mission_daily_levelTable, mission_daily_levelTableItem, mission_daily_level)
ZOV_TABLE_DEFINE(mission_daily_rewardTable, mission_daily_rewardTableItem, mission_daily_reward)
ZOV_TABLE_DEFINE(mission_defineTable, mission_defineTableItem, mission_define)
ZOV_TABLE_DEFINE(mission_etcTable, mission_etcTableItem, mission_etc)
ZOV_TABLE_DEFINE(mission_friendTable, mission_friendTableItem, mission_friend)
ZOV_TABLE_DEFINE(mission_mainTable, mission_mainTableItem, mission_main)
ZOV_TABLE_DEFINE(mission_main_extraTable, mission_main_extraTableItem, mission_main_extra)
ZOV_TABLE_DEFINE(mission_packageTable, mission_packageTableItem, mission_package)
ZOV_TABLE_DEFINE(mission_platformTable, mission_platformTableItem, mission_platform)
ZOV_TABLE_DEFINE(mission_sector_achievementTable, mission_sector_achievementTableItem, mission_sector_achievement)
ZOV_TABLE_DEFINE(mission_sector_achievement_logTable, mission_sector_achievement_logTableItem, mission_sector_achievement_log)
ZOV_TABLE_DEFINE(mission_voyagelogTable, mission_voyagelogTableItem, mission_voyagelog)
ZOV_TABLE_DEFINE(mission_voyagelog_rewardTable, mission_voyagelog_rewardTableItem, mission_voyagelog_reward)
ZOV_TABLE_DEFINE(questTable, questTableItem, quest)
ZOV_TABLE_DEFINE(quest_beginnerTable, quest_beginnerTableItem, quest_beginner)

}  // namespace Zov::Table

// The table classes of this family, instantiated here once.
ZOV_TABLE_INSTANTIATE(int32_t, chapter_baseTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, chapter_missionTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, mission_7daily_rewardTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, mission_7daysTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, mission_achievementTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, mission_dailyTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, mission_daily_levelTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, mission_daily_rewardTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, mission_defineTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, mission_etcTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, mission_friendTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, mission_mainTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, mission_main_extraTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, mission_packageTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, mission_platformTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, mission_sector_achievementTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, mission_sector_achievement_logTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, mission_voyagelogTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, mission_voyagelog_rewardTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, questTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, quest_beginnerTableItem)
