/*
 * Answers questions about event rows that a plain key lookup can't: lists filtered by event and
 * put in order, the row that fits a level, the end of a mission chain and typed reads of text
 * settings. The list methods share one pattern, handing SortedRows a test for the rows and a
 * function that gives the sort value, and they return an empty list when nothing matches.
 * Single-row methods return null and the setting reads fall back to 0 or an empty text, so callers
 * need no exception handling for an absent key. The methods change no row and keep no state
 * between calls.
 */
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"

#include <set>

#include "core/util/debug/debug.h"
#include "data/tables/row_select.h"
#include "data/tables/table_convert.h"
#include "data/tables/to_localize.h"
#include "platform/engine/number_format.h"

namespace Zov::Table {

using detail::SortedRows;

std::string event_baseTableItem::NAME() const { return Zov::Extension::ToLocalize(NAME_); }
std::string event_baseTableItem::DESC() const { return Zov::Extension::ToLocalize(DESC_); }

// One pass over all rows that remembers the best so far. Rows of one SUB_KEY with LEVEL 1, 3 and 2
// give the row of LEVEL 3; a SUB_KEY without rows gives null.
event_collect_levelTableItem* event_collect_levelTable::GetMaxTableItem(int32_t subKey) const {
  event_collect_levelTableItem* best = nullptr;
  for (const auto& entry : dicData) {
    if (entry.value->SUB_KEY != subKey) continue;
    // The null test must come first, as there is no LEVEL to compare with until one row has
    // matched. The strict comparison keeps the row met first when two share the highest LEVEL.
    if (best == nullptr || entry.value->LEVEL > best->LEVEL) best = entry.value;
  }
  return best;
}

// Follows NEXT from the given mission to the last row of its chain and returns that row's STEP;
// the steps on the way are not compared. An unknown missionKey gives 0.
int32_t event_collect_missionTable::GetMaxStep(int32_t missionKey) const {
  const event_collect_missionTableItem* row = GetItem(missionKey);
  if (row == nullptr) return 0;
  // The starting row counts as visited, so a chain that leads straight back to it is caught too.
  std::set<int32_t> visited{row->KEY};
  for (;;) {
    const event_collect_missionTableItem* next = GetItem(row->NEXT);
    // A NEXT that names no row ends the chain. For 1 to 2 to 3, with no row for the NEXT of 3, the
    // result is the STEP of row 3.
    if (next == nullptr) return row->STEP;
    // The insert fails for a key already seen, and without this test a circular chain would loop
    // forever. For 1 to 2 to 3 and back to 2, the log names 1 and 2 and the STEP of row 3 is
    // returned.
    if (!visited.insert(next->KEY).second) {
      Debug::LogErrorFormat("event_collect_mission: the NEXT chain from {0} comes back to {1}", missionKey, next->KEY);
      return row->STEP;
    }
    row = next;
  }
}

// VALUE is stored as text and parsed at each call. A missing key, a text that does not parse and a
// stored 0 all give 0, so a caller can't tell them apart.
int32_t event_configTable::GetInt(std::string_view key) const {
  const event_configTableItem* row = GetItem(key);
  int32_t value = 0;
  // The row test stands before the parse because the right side of the or reads through the
  // pointer.
  if (row == nullptr || Convert::ParseInt32(row->VALUE, value) != Convert::ParseResult::Ok) return 0;
  return value;
}

// For settings that may pass 2147483647, the most GetInt can return; the fallback to 0 is the
// same.
int64_t event_configTable::GetLong(std::string_view key) const {
  const event_configTableItem* row = GetItem(key);
  int64_t value = 0;
  if (row == nullptr || Convert::ParseInt64(row->VALUE, value) != Convert::ParseResult::Ok) return 0;
  return value;
}

float event_configTable::GetFloat(std::string_view key) const {
  const event_configTableItem* row = GetItem(key);
  if (row == nullptr) return 0.0f;
  // The parse yields an optional, and an empty one becomes 0 just as a missing row does.
  return Engine::NumberFormat::TryParseSingle(row->VALUE).value_or(0.0f);
}

// Gives VALUE unparsed. A missing key looks the same as a row whose VALUE is empty.
std::string event_configTable::GetString(std::string_view key) const {
  const event_configTableItem* row = GetItem(key);
  return row != nullptr ? row->VALUE : std::string();
}

// Both codes must match. The lambdas may capture the parameters by reference because the finished
// list is returned before those go out of scope.
std::vector<event_get_pointTableItem*> event_get_pointTable::GetList(int32_t eventCode, int32_t missionCode) const {
  return SortedRows(
      *this, [&](const event_get_pointTableItem& r) { return r.EVENT_CODE == eventCode && r.MISSION_CODE == missionCode; },
      [](const event_get_pointTableItem& r) { return r.KEY; });
}

std::string event_mission_groupTableItem::DESC() const { return Zov::Extension::ToLocalize(DESC_); }

// The order follows STEP, not an amount of points.
std::vector<event_mission_stageTableItem*> event_mission_stageTable::GetPointList(int32_t eventCode) const {
  return SortedRows(
      *this, [&](const event_mission_stageTableItem& r) { return r.EVENT_CODE == eventCode; },
      [](const event_mission_stageTableItem& r) { return r.STEP; });
}

// Counts from 1, unlike enemy_listTableItem::GetSlot, which counts from 0; index 0 and anything
// above 3 give 0.
int32_t event_personalTableItem::GetRewardGroup(int32_t index) const {
  switch (index) {
    case 1: return P_REWARD_GROUP1;
    case 2: return P_REWARD_GROUP2;
    case 3: return P_REWARD_GROUP3;
    default: return 0;
  }
}

// The branches exclude each other, so the map holds one entry at most: the first code of 1 or
// above with its own description. Codes 0, 7 and 9 give only 7, with the text of DESC2_.
std::map<int32_t, std::string> event_personalTableItem::MissionList() const {
  std::map<int32_t, std::string> out;
  if (MISSION_CODE1 >= 1) {
    out.emplace(MISSION_CODE1, Zov::Extension::ToLocalize(DESC1_));
  } else if (MISSION_CODE2 >= 1) {
    out.emplace(MISSION_CODE2, Zov::Extension::ToLocalize(DESC2_));
  } else if (MISSION_CODE3 >= 1) {
    out.emplace(MISSION_CODE3, Zov::Extension::ToLocalize(DESC3_));
  }
  return out;
}

event_personalTableItem* event_personalTable::GetPersonalEventItem(int32_t kind, int32_t level) const {
  // The search below depends on this order by LEVEL, as each row applies from its own LEVEL up to
  // the LEVEL of the row after it.
  const std::vector<event_personalTableItem*> rows = SortedRows(
      *this, [&](const event_personalTableItem& r) { return r.KIND == kind; },
      [](const event_personalTableItem& r) { return r.LEVEL; });
  for (size_t i = 0; i < rows.size(); ++i) {
    // The last row has no upper limit. Testing for it first also keeps rows[i + 1] below from
    // reading past the end.
    if (i + 1 == rows.size()) return rows[i];
    // The lower bound is included and the upper one is not. With LEVEL 10, 20 and 30, level 20 and
    // level 29 both take the row of 20, and level 45 takes the row of 30. Of two rows with the
    // same LEVEL the earlier one covers nothing, so the later one is used.
    if (level >= rows[i]->LEVEL && level < rows[i + 1]->LEVEL) return rows[i];
  }
  // Reached only when no row has this KIND, since otherwise the loop returns at the last row.
  return nullptr;
}

// Takes the event's rows of every CODE in one list; the overload with a code narrows it to one.
std::vector<event_reward_pointTableItem*> event_reward_pointTable::GetPointList(int32_t eventCode) const {
  return SortedRows(
      *this, [&](const event_reward_pointTableItem& r) { return r.EVENT_CODE == eventCode; },
      [](const event_reward_pointTableItem& r) { return r.POINT1; });
}

std::vector<event_reward_pointTableItem*> event_reward_pointTable::GetPointList(int32_t eventCode, int32_t code) const {
  return SortedRows(
      *this, [&](const event_reward_pointTableItem& r) { return r.EVENT_CODE == eventCode && r.CODE == code; },
      [](const event_reward_pointTableItem& r) { return r.POINT1; });
}

// Selects the same rows as GetPointList with a code and changes only the order. Rows with POINT1
// 10 and 20 but POINT2 8 and 3 come out the other way round here, so positions in the two lists
// must not be mixed.
std::vector<event_reward_pointTableItem*> event_reward_pointTable::GetPoint2List(int32_t eventCode, int32_t code) const {
  return SortedRows(
      *this, [&](const event_reward_pointTableItem& r) { return r.EVENT_CODE == eventCode && r.CODE == code; },
      [](const event_reward_pointTableItem& r) { return r.POINT2; });
}

}  // namespace Zov::Table

namespace Zov::Table {

// The row records of this family, compiled here once (see data/tables/table_columns.h).
ZOV_TABLE_DEFINE(event_baseTable, event_baseTableItem, event_base)
ZOV_TABLE_DEFINE(event_collect_fieldTable, event_collect_fieldTableItem, event_collect_field)
ZOV_TABLE_DEFINE(event_collect_levelTable, event_collect_levelTableItem, event_collect_level)
ZOV_TABLE_DEFINE(event_collect_missionTable, event_collect_missionTableItem, event_collect_mission)
ZOV_TABLE_DEFINE(event_configTable, event_configTableItem, event_config)
ZOV_TABLE_DEFINE(event_destroy_bonusTable, event_destroy_bonusTableItem, event_destroy_bonus)
ZOV_TABLE_DEFINE(event_fcamp_festaTable, event_fcamp_festaTableItem, event_fcamp_festa)
ZOV_TABLE_DEFINE(event_friendTable, event_friendTableItem, event_friend)
ZOV_TABLE_DEFINE(event_get_pointTable, event_get_pointTableItem, event_get_point)
ZOV_TABLE_DEFINE(event_guideTable, event_guideTableItem, event_guide)
ZOV_TABLE_DEFINE(event_guide_contentsTable, event_guide_contentsTableItem, event_guide_contents)
ZOV_TABLE_DEFINE(event_mission_groupTable, event_mission_groupTableItem, event_mission_group)
ZOV_TABLE_DEFINE(event_mission_stageTable, event_mission_stageTableItem, event_mission_stage)
ZOV_TABLE_DEFINE(event_new_sectorTable, event_new_sectorTableItem, event_new_sector)
ZOV_TABLE_DEFINE(event_online_rewardTable, event_online_rewardTableItem, event_online_reward)
ZOV_TABLE_DEFINE(event_personalTable, event_personalTableItem, event_personal)
ZOV_TABLE_DEFINE(event_pirate_attack_eliteTable, event_pirate_attack_eliteTableItem, event_pirate_attack_elite)
ZOV_TABLE_DEFINE(event_rank_limitTable, event_rank_limitTableItem, event_rank_limit)
ZOV_TABLE_DEFINE(event_reward_pointTable, event_reward_pointTableItem, event_reward_point)
ZOV_TABLE_DEFINE(event_reward_rankTable, event_reward_rankTableItem, event_reward_rank)
ZOV_TABLE_DEFINE(event_reward_uiTable, event_reward_uiTableItem, event_reward_ui)
ZOV_TABLE_DEFINE(event_sector_defenseTable, event_sector_defenseTableItem, event_sector_defense)
ZOV_TABLE_DEFINE(event_sns_linkTable, event_sns_linkTableItem, event_sns_link)
ZOV_TABLE_DEFINE(event_sns_shareTable, event_sns_shareTableItem, event_sns_share)
ZOV_TABLE_DEFINE(event_toolTable, event_toolTableItem, event_tool)
ZOV_TABLE_DEFINE(event_typeTable, event_typeTableItem, event_type)
ZOV_TABLE_DEFINE(event_ui_collectionTable, event_ui_collectionTableItem, event_ui_collection)
ZOV_TABLE_DEFINE(event_ui_rescueprisonerTable, event_ui_rescueprisonerTableItem, event_ui_rescueprisoner)
ZOV_TABLE_DEFINE(event_variationTable, event_variationTableItem, event_variation)

}  // namespace Zov::Table

// The table classes of this family, instantiated here once.
ZOV_TABLE_INSTANTIATE(int32_t, event_baseTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, event_collect_fieldTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, event_collect_levelTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, event_collect_missionTableItem)
ZOV_TABLE_INSTANTIATE(std::string, event_configTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, event_destroy_bonusTableItem)
ZOV_TABLE_INSTANTIATE(std::string, event_fcamp_festaTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, event_friendTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, event_get_pointTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, event_guideTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, event_guide_contentsTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, event_mission_groupTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, event_mission_stageTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, event_new_sectorTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, event_online_rewardTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, event_personalTableItem)
ZOV_TABLE_INSTANTIATE(std::string, event_pirate_attack_eliteTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, event_rank_limitTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, event_reward_pointTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, event_reward_rankTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, event_reward_uiTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, event_sector_defenseTableItem)
ZOV_TABLE_INSTANTIATE(std::string, event_sns_linkTableItem)
ZOV_TABLE_INSTANTIATE(std::string, event_sns_shareTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, event_toolTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, event_typeTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, event_ui_collectionTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, event_ui_rescueprisonerTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, event_variationTableItem)
