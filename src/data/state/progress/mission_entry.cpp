/*
 * Joins a mission record with its table row to form the entry that the client shows. Each entry's
 * constructor calls Build, which parses the id, looks up the row through the virtual
 * BaseTableItem, then caps the progress and checks the state. Constructors that need more then
 * read the typed row through TableItem or take extra fields from the record. MissionId must
 * therefore be set before any row lookup. MissionExtra stands apart and looks up its row by
 * mission_index.
 */
#include "data/state/progress/mission_entry.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "core/util/debug/debug.h"
#include "data/state/progress/missions.h"
#include "data/state/state_seams.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"

namespace Zov::Data::Target {

namespace TTable = Zov::Table;

// Call this from the concrete entry's constructor, not from Mission's: BaseTableItem is pure
// virtual there and would not yet reach the entry's own table.
void Mission::Build(const Source::Packet::Mission& source, const char* typeName) {
  const std::string& text = source.mission_id;
  int32_t id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  // "12x" parses as 12 but leaves text over, so it gives 0, as does a number that overflows.
  MissionId = (error == std::errc() && end == text.data() + text.size()) ? id : 0;

  const auto* row = BaseTableItem();
  if (!row) Debug::LogErrorFormat("[missiontype:{0}] [mission:{1}] is wrong. ", typeName, MissionId);
  // Progress 7 against a goal of 5 is stored as 5. Only the upper end is limited, so a negative
  // value stays negative.
  _value = std::min(source.value, row ? row->VALUE_() : 0);

  if (source.flags >= 1 && source.flags <= 4) {
    _flag = static_cast<FlagType>(source.flags);
  } else {
    _flag = FlagType::None;
    Debug::LogErrorFormat("[mission:{0}]<falgs:{1}> is wrong. ", MissionId, source.flags);
  }
}

int32_t Mission::Code() const {
  const auto* row = BaseTableItem();
  // Integer division drops the last three digits: code 12034 gives 12, and a code below 1000 gives
  // 0.
  return row ? row->CODE_() / 1000 : 0;
}

void Mission::RunShortcut() const {
  const auto* row = BaseTableItem();
  if (!row) return;
  Zov::Data::RunShortcut(row->SHORT_CUT_TYPE_(), row->SHORT_CUT1_());
}

bool Mission::isPresentMission() const {
  const auto missions = CurrentMissions();
  return missions && missions->IsPresentMission(MissionId);
}

template <class TMissionTable>
const TMissionTable* Mission_<TMissionTable>::TableItem() const {
  // The cast passes a null row through as null. It needs the complete row types, which is why the
  // definition stands here and not in the header.
  return dynamic_cast<const TMissionTable*>(BaseTableItem());
}

// A new row type needs its own line here, or code that calls its TableItem will not link.
template class Mission_<TTable::mission_mainTableItem>;
template class Mission_<TTable::mission_dailyTableItem>;
template class Mission_<TTable::mission_7daysTableItem>;
template class Mission_<TTable::mission_voyagelogTableItem>;
template class Mission_<TTable::mission_platformTableItem>;
template class Mission_<TTable::chapter_missionTableItem>;
template class Mission_<TTable::mission_sector_achievementTableItem>;

MainMission::MainMission(const Source::Packet::Mission& source) { Build(source, FullName); }

const TTable::IMissionItem* MainMission::BaseTableItem() const { return TTable::Manager::mission_main.GetItem(MissionId); }

DailyMission::DailyMission(const Source::Packet::Mission& source) {
  Build(source, FullName);
  // The counts follow the raw progress, not the value capped at the goal.
  UpdateMissionCount(source.value);
}

const TTable::IMissionItem* DailyMission::BaseTableItem() const { return TTable::Manager::mission_daily.GetItem(MissionId); }

void DailyMission::UpdateMissionCount(int32_t count) {
  // Cleared first, so that the early returns below leave zeros and not the figures of an earlier
  // call.
  _AchievementRate = 0;
  _ActionCount = 0;
  _HavePoint = 0;
  const auto* row = TableItem();
  if (!row || count < 1) return;
  // A row whose REPEAT is 0 or exceeds VALUE has no whole step to count by;
  // such a row would divide by zero, so it counts nothing.
  if (row->REPEAT == 0 || row->VALUE / row->REPEAT == 0) return;
  // VALUE cannot be 0 here, since its step would be 0 and the check above returns.
  const float value = static_cast<float>(row->VALUE);
  const float repeat = static_cast<float>(row->REPEAT);
  _AchievementRate = static_cast<float>(count) / value;
  _ActionCount = static_cast<float>(count) / (value / repeat);
  // Points count whole steps only. With VALUE 10, REPEAT 5, GET_POINT 50 and count 7, the rate is
  // 0.7 and the actions are 3.5, but the step is 2, so 3 whole steps at 10 points give 30. Nothing
  // is capped at the goal.
  _HavePoint = (static_cast<float>(row->GET_POINT) / repeat) * static_cast<float>(count / (row->VALUE / row->REPEAT));
}

SevenDaysMission::SevenDaysMission(const Source::Packet::Mission& source) {
  Build(source, FullName);
  // Without a row the header's defaults stay, so Days and MissionType remain 1.
  if (const auto* row = TableItem()) {
    GetPoint = row->GET_POINT;
    Days = row->DAYS;
    MissionType = row->TYPE;
    Category = row->CATEGORY;
  }
}

const TTable::IMissionItem* SevenDaysMission::BaseTableItem() const { return TTable::Manager::mission_7days.GetItem(MissionId); }

VoyageLogMission::VoyageLogMission(const Source::Packet::VoyageMission& source) {
  Build(source, FullName);
  // Both come from the record, not the table row; HasRecieveRewardMission(week) filters on Weeks.
  IsPremium = source.premium_flag;
  Weeks = source.week;
}

const TTable::IMissionItem* VoyageLogMission::BaseTableItem() const {
  return TTable::Manager::mission_voyagelog.GetItem(MissionId);
}

PlatformMission::PlatformMission(const Source::Packet::Mission& source) {
  Build(source, FullName);
  if (const auto* row = TableItem()) Platform = row->PLATFORM;
}

const TTable::IMissionItem* PlatformMission::BaseTableItem() const {
  return TTable::Manager::mission_platform.GetItem(MissionId);
}

ChapterMission::ChapterMission(const Source::Packet::ChapterMission& source) { Build(source, FullName); }

const TTable::IMissionItem* ChapterMission::BaseTableItem() const { return TTable::Manager::chapter_mission.GetItem(MissionId); }

int32_t ChapterMission::MaxValue() const {
  const auto* row = TableItem();
  return row ? row->VALUE : 0;
}

const TTable::mission_main_extraTableItem* MissionExtra::TableItem() const {
  return TTable::Manager::mission_main_extra.GetItem(mission_index);
}

bool MissionExtra::ShouldDone() const {
  const auto* row = TableItem();
  // Reaching the count exactly is enough: 3 of 3 is done.
  return row && mission_count >= row->MISSION_COUNT;
}

}  // namespace Zov::Data::Target
