/*
 * Holds the player's missions in one list per kind and keeps them in step with server records.
 * Full records rebuild a list, while socket notices merge into it by mission id, changing the
 * value and flags of missions already held. After main missions change, the present missions are
 * chosen again and then the view triggers are reported, in that order, because the reports ask
 * which missions are present. Lists, sorted copies and the present missions share the same mission
 * objects, so a merged state shows in each of them. The last two classes only note whether a
 * notice carried a record with a certain flag.
 */
#include "data/state/progress/missions.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "core/number/number.h"
#include "core/ui/ui_seam.h"
#include "core/util/debug/debug.h"
#include "core/util/game/option_extension.h"
#include "core/util/text/string_format.h"
#include "data/state/state_seams.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "data/tables/to_localize.h"

namespace Zov::Data::Target {

namespace P = Source::Packet;
using Table::MissionKind;

namespace {

// The whole text must be a number that fits 32 bits, so "12" gives 12 while "12a", "+12" and ""
// give no id.
std::optional<int32_t> ParseId(const std::string& text) {
  int32_t id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return id;
}

// The main-mission row of a record when it exists with that KIND.
bool IsMainOfKind(const P::Mission& record, MissionKind kind) {
  // The same records are offered once per main kind, and this test sorts them out by the table's
  // KIND. A record whose id has no mission_main row therefore enters neither list.
  const auto id = ParseId(record.mission_id);
  if (!id) return false;
  const auto* row = Table::Manager::mission_main.GetItem(*id);
  return row && row->KIND == static_cast<int32_t>(kind);
}

int32_t SortOf(const Mission& mission) {
  const auto* row = mission.BaseTableItem();
  // A mission without a table row sorts as 0.
  return row ? row->SORT_() : 0;
}

// Ready to reward first, then by sort value; a stable order.
void SortForView(Missions::MissionList& list) {
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    // The flags decide only when they differ; otherwise the comparison must fall through to the
    // sort value, or two ready missions would each come before the other and break the strict
    // order that the sort requires. A ready mission with sort 30 thus comes before an unready one
    // with sort 10.
    if (a->IsReadyToReward() != b->IsReadyToReward()) return a->IsReadyToReward();
    return SortOf(*a) < SortOf(*b);
  });
}

// The table's points, summed in 64 bits and held to the field's range.
int32_t CompletePoints(const Missions::MissionList& list) {
  int64_t sum = 0;
  for (const auto& mission : list) {
    // The cast is unchecked, so only lists filled with SevenDaysMission objects may be passed in.
    if (mission->IsComplete()) sum = Zov::Number::Add(sum, static_cast<const SevenDaysMission&>(*mission).GetPoint);
  }
  return Zov::Number::ClampTo<int32_t>(sum);
}

std::shared_ptr<Mission> FindById(Missions::MissionList& list, int32_t id) {
  // The first match wins, and null means that the id is not held.
  const auto it = std::find_if(list.begin(), list.end(), [id](const auto& m) { return m->MissionId == id; });
  return it != list.end() ? *it : nullptr;
}

// A notice stores the state and progress as the server sent them.
void Apply(Mission& mission, const P::Mission& record) {
  // Only these two values change. The object stays the same, so holders of its pointer, such as
  // the present missions, see the new state.
  mission.SetCurrentValue(record.value);
  mission.SetFlag(static_cast<Mission::FlagType>(record.flags));
}

// Gives "Mission:12" for id 12, the name under which triggers are switched on and off. Mission
// states are reported under the bare id instead.
std::string MissionTarget(int32_t id) { return Text::Format("Mission:{0}", id); }

}  // namespace

// Makes an empty list when the kind has none. FindList and GetMissionList give null instead, so
// their callers can tell a kind that was never filled from an empty one.
Missions::MissionList& Missions::ListOf(MissionKind kind) { return _missions[kind]; }

Missions::MissionList* Missions::FindList(MissionKind kind) {
  const auto it = _missions.find(kind);
  return it != _missions.end() ? &it->second : nullptr;
}

const Missions::MissionList* Missions::GetMissionList(MissionKind kind) const {
  const auto it = _missions.find(kind);
  return it != _missions.end() ? &it->second : nullptr;
}

// Rebuilds one main kind from the records. When fresh is given, it receives the missions whose ids
// the list did not hold before: with 1 and 2 held, records 2 and 3 leave 2 and 3 in the list and 3
// in fresh.
void Missions::FillMain(const std::vector<P::Mission>& records, MissionKind kind, MissionList* fresh) {
  auto& list = ListOf(kind);
  std::vector<int32_t> oldIds;
  // The old ids must be gathered before the clear, as nothing else remembers them.
  for (const auto& mission : list) oldIds.push_back(mission->MissionId);
  list.clear();
  for (const auto& record : records) {
    if (!IsMainOfKind(record, kind)) continue;
    auto mission = std::make_shared<MainMission>(record);
    // The pointer is copied into fresh before the list takes it over by move, so both hold the
    // same object.
    if (fresh && std::find(oldIds.begin(), oldIds.end(), mission->MissionId) == oldIds.end()) fresh->push_back(mission);
    list.push_back(std::move(mission));
  }
}

bool Missions::UpdateBy(const std::shared_ptr<P::MissionDatas>& source) {
  if (!source) return false;
  _missionExtra = Target::MissionExtra(source->main_mission_extra);
  DailyMissionInfo = source->daily_mission_reward;
  _sevenDaysMissionReward = source->seven_days_mission_reward;
  _comebackSevenDaysMissionReward = source->return_seven_days_mission_reward;

  // An empty list in the record means no news for that kind, so the held missions stay. The extra
  // mission and the reward infos above are replaced either way.
  if (!source->main_mission.empty()) {
    FillMain(source->main_mission, MissionKind::MainRecommanded, nullptr);
    FillMain(source->main_mission, MissionKind::MainGeneral, nullptr);
  }
  if (!source->daily_mission.empty()) {
    auto& list = ListOf(MissionKind::Daily);
    list.clear();
    for (const auto& record : source->daily_mission) list.push_back(std::make_shared<DailyMission>(record));
  }
  if (!source->seven_days_mission.empty()) {
    auto& list = ListOf(MissionKind::Beginer7Days);
    list.clear();
    for (const auto& record : source->seven_days_mission) list.push_back(std::make_shared<SevenDaysMission>(record));
    // The points are derived from the list, so they are summed again whenever it is rebuilt.
    _currentSevenDaysMissionPoint = CompletePoints(list);
  }
  if (!source->return_seven_days_mission.empty()) {
    auto& list = ListOf(MissionKind::Comeback7Days);
    list.clear();
    for (const auto& record : source->return_seven_days_mission)
      list.push_back(std::make_shared<SevenDaysMission>(record));
    _currentComebackSevenDaysMissionPoint = CompletePoints(list);
  }

  // Must come before the triggers, which ask IsPresentMission. The first full record then reports
  // on every mission_main row, and later ones only on the main missions held.
  RefreshPresentMission();
  if (_isMissionTriggerInitialized) {
    UpdateMissionViewTrigger();
  } else {
    InitializeMissionTrigger();
  }
  return true;
}

bool Missions::UpdateBy(const std::shared_ptr<P::MainMissionData>& source) {
  if (!source) return false;
  MissionList fresh;
  if (!source->main_mission.empty()) {
    FillMain(source->main_mission, MissionKind::MainRecommanded, &fresh);
    FillMain(source->main_mission, MissionKind::MainGeneral, &fresh);
  }
  RefreshPresentMission();
  // Only missions that were not held before are reported here; with an empty record, fresh is
  // empty and nothing is reported.
  UpdateMissionViewTrigger(fresh);
  return true;
}

bool Missions::MergeMain(const std::vector<P::Mission>& records, MissionKind kind, MissionList& fresh) {
  // Looks the list up without making it, so a merge needs a list that FillMain has already
  // created. Without one it logs an error and reports no change.
  auto* list = FindList(kind);
  if (!list) {
    Debug::LogError("invalid mission list");
    return false;
  }
  for (const auto& record : records) {
    if (!IsMainOfKind(record, kind)) continue;
    bool found = false;
    for (const auto& mission : *list) {
      // The search goes on after a match, so any further entry with the same id gets the same
      // state.
      if (std::to_string(mission->MissionId) != record.mission_id) continue;
      Apply(*mission, record);
      found = true;
    }
    if (!found) {
      auto mission = std::make_shared<MainMission>(record);
      fresh.push_back(mission);
      list->push_back(std::move(mission));
    }
  }
  return true;
}

bool Missions::UpdateBy(const std::shared_ptr<P::SocketMissionDatas>& source) {
  if (!source) return false;
  MissionList fresh;
  // Both kinds add to the same fresh list, so the new missions are reported together once the
  // present missions have been chosen again.
  if (!MergeMain(source->update_missions, MissionKind::MainRecommanded, fresh)) return false;
  if (!MergeMain(source->update_missions, MissionKind::MainGeneral, fresh)) return false;
  RefreshPresentMission();
  UpdateMissionViewTrigger(fresh);
  return true;
}

bool Missions::UpdateBy(const std::shared_ptr<P::MissionExtra>& source) {
  if (!source) return false;
  _missionExtra = Target::MissionExtra(*source);
  return true;
}

bool Missions::UpdateBy(const std::shared_ptr<P::DailyMissionData>& source) {
  if (!source) return false;
  // The reward info is replaced in any case, the missions only when the record has some. The
  // triggers are then reported from the present missions as last chosen, since daily missions are
  // never among them.
  DailyMissionInfo = source->daily_mission_reward;
  if (!source->daily_mission.empty()) {
    auto& list = ListOf(MissionKind::Daily);
    list.clear();
    for (const auto& record : source->daily_mission) list.push_back(std::make_shared<DailyMission>(record));
  }
  UpdateMissionViewTrigger();
  return true;
}

bool Missions::UpdateBy(const std::shared_ptr<P::SocketDailyMissionDatas>& source) {
  if (!source) return false;
  auto& list = ListOf(MissionKind::Daily);
  for (const auto& record : source->update_daily_missions) {
    const auto id = ParseId(record.mission_id);
    // A record without a usable id is skipped, and the rest of the notice still applies.
    if (!id) continue;
    auto mission = FindById(list, *id);
    if (!mission) {
      mission = std::make_shared<DailyMission>(record);
      list.push_back(mission);
    } else {
      // Runs before Apply, which overwrites the value and the flags.
      static_cast<DailyMission&>(*mission).UpdateMissionCount(record.value);
      Apply(*mission, record);
    }
    // Checked after the merge, so the message follows the state just received, for new missions as
    // well as known ones. It appears only with the mission alarm option on, and a missing table
    // row leaves the description empty.
    if (mission->IsReadyToReward() && OptionExtension::IsOn(SystemOptionType::ui_missionalarm)) {
      const auto* row = mission->BaseTableItem();
      const std::string text = row ? Extension::ToLocalize(row->DESC1()) : std::string();
      UI::ShowToastMessage(Text::Format(Extension::ToLocalize(105761), text));
    }
  }
  return true;
}

void Missions::MergeSevenDays(const std::vector<P::Mission>& records, MissionKind kind) {
  auto& list = ListOf(kind);
  for (const auto& record : records) {
    const auto id = ParseId(record.mission_id);
    if (!id) continue;
    // Known missions are updated in place and unknown ones added. The points are summed
    // afterwards, since either case can change which missions are complete.
    if (const auto mission = FindById(list, *id)) {
      Apply(*mission, record);
    } else {
      list.push_back(std::make_shared<SevenDaysMission>(record));
    }
  }
  (kind == MissionKind::Beginer7Days ? _currentSevenDaysMissionPoint : _currentComebackSevenDaysMissionPoint) =
      CompletePoints(list);
}

bool Missions::UpdateBy(const std::shared_ptr<P::SocketSevenDaysMissionDatas>& source) {
  if (!source) return false;
  MergeSevenDays(source->update_seven_days_missions, MissionKind::Beginer7Days);
  MergeSevenDays(source->update_seven_days_missions, MissionKind::Comeback7Days);
  return true;
}

bool Missions::UpdateBy(const std::shared_ptr<P::FundCenterVoyageLogList>& source) {
  auto& list = ListOf(MissionKind::VoyageLog);
  if (!source || source->fund_list.empty()) return false;
  // Only the first fund is read, and front() relies on the check above that there is one. Missions
  // that the record does not name stay in the list.
  for (const auto& record : source->fund_list.front().MISSION) {
    const auto id = ParseId(record.mission_id);
    if (!id) continue;
    if (const auto mission = FindById(list, *id)) {
      Apply(*mission, record);
      // Apply does not cover the premium mark, so it is set here. The cast relies on this list
      // holding only VoyageLogMission objects.
      static_cast<VoyageLogMission&>(*mission).IsPremium = record.premium_flag;
    } else {
      list.push_back(std::make_shared<VoyageLogMission>(record));
    }
  }
  return true;
}

std::shared_ptr<Missions::MissionList> Missions::GetSortedMissionList(MissionKind kind) const {
  const auto* list = GetMissionList(kind);
  if (!list) return nullptr;
  // Sorts a copy, so the held list keeps its own order. The missions themselves are shared, not
  // copied. A kind without a list gives null.
  auto sorted = std::make_shared<MissionList>(*list);
  SortForView(*sorted);
  return sorted;
}

// Returns the unready general missions by sort value, at most count of them; ready ones come from
// GetReadyToRewardGeneralMission, in list order.
Missions::MissionList Missions::GetGeneralMission(int32_t count) const {
  MissionList result;
  const auto* list = GetMissionList(MissionKind::MainGeneral);
  if (!list) return result;
  for (const auto& mission : *list) {
    if (!mission->IsReadyToReward()) result.push_back(mission);
  }
  std::stable_sort(result.begin(), result.end(), [](const auto& a, const auto& b) { return SortOf(*a) < SortOf(*b); });
  // A negative count must become 0 first, because as a size_t it would turn into a huge number and
  // limit nothing.
  if (count < 0) count = 0;
  if (result.size() > static_cast<size_t>(count)) result.resize(static_cast<size_t>(count));
  return result;
}

Missions::MissionList Missions::GetReadyToRewardGeneralMission() const {
  MissionList result;
  if (const auto* list = GetMissionList(MissionKind::MainGeneral)) {
    for (const auto& mission : *list) {
      if (mission->IsReadyToReward()) result.push_back(mission);
    }
  }
  return result;
}

int32_t Missions::GetMissionReadyToRewardCount(MissionKind kind) const {
  const auto* list = GetMissionList(kind);
  if (!list) return 0;
  return static_cast<int32_t>(
      std::count_if(list->begin(), list->end(), [](const auto& m) { return m->IsReadyToReward(); }));
}

// Counts how many rewards the collected missions cover, walking the extra rows from the current
// index and paying each row's MISSION_COUNT. With 25 collected and rows of 10, the rest goes 15,
// 5, -5, which makes 2. It returns 0 when the first row is missing or costs too much.
int32_t Missions::GetMissionExtraReadyToRewardCount() const {
  int32_t key = _missionExtra.mission_index;
  int64_t left = _missionExtra.mission_count;
  int32_t n = 1;
  // The END_CHECK row repeats for ever; the bound keeps a row that needs
  // nothing from counting without end.
  while (const auto* row = Table::Manager::mission_main_extra.GetItem(key)) {
    left -= row->MISSION_COUNT;
    if (left < 0) break;
    // n runs one ahead of the rewards covered, hence the n - 1 at the end; the bound therefore
    // caps the result at 1000.
    ++n;
    if (row->END_CHECK != 1) ++key;
    if (n > 1000) break;
  }
  return n - 1;
}

int32_t Missions::GetCurrentSenveDaysMissionPoint(MissionKind kind) const {
  // Kinds other than the two seven-day ones have no points and give 0.
  if (kind == MissionKind::Comeback7Days) return _currentComebackSevenDaysMissionPoint;
  if (kind == MissionKind::Beginer7Days) return _currentSevenDaysMissionPoint;
  return 0;
}

std::shared_ptr<P::SevenDaysMissionReward> Missions::GetCurrentSenveDaysMissionRewardInfo(MissionKind kind) const {
  if (kind == MissionKind::Comeback7Days) return _comebackSevenDaysMissionReward;
  if (kind == MissionKind::Beginer7Days) return _sevenDaysMissionReward;
  return nullptr;
}

int32_t Missions::GetSevenDayMissionReadyToRewardDay(int32_t maxDay, MissionKind kind) const {
  const auto* list = GetMissionList(kind);
  const auto reward = GetCurrentSenveDaysMissionRewardInfo(kind);
  // Days are tried in rising order, so the earliest one wins, and 0 means none. If missions of
  // days 2 and 5 are ready and the reward info stands at day 4, the result is 2; with only day 5
  // ready it is 0. Without reward info the day is not limited.
  for (int32_t day = 1; day <= maxDay; ++day) {
    if (!list) break;
    const bool ready = std::any_of(list->begin(), list->end(), [day](const auto& m) {
      const auto& mission = static_cast<const SevenDaysMission&>(*m);
      return mission.BaseTableItem() && mission.Days == day && mission.IsReadyToReward();
    });
    if (ready && (!reward || reward->days >= day)) return day;
  }
  return 0;
}

int32_t Missions::PresentMissionCount() const {
  return Table::Manager::game_config.GetInt("MISSION_BANNER_NORMAL_MISSON_COUNT");
}

bool Missions::IsPresentMission(int32_t missionKey) const {
  return std::any_of(_presentMission.begin(), _presentMission.end(),
                     [missionKey](const auto& m) { return m->MissionId == missionKey; });
}

// Chooses the missions to present: the first recommended one in view order, then the first general
// ones up to the configured count. With a count of 3 that makes at most 4. Ready missions lead in
// each part, because the sorted lists put them first.
void Missions::RefreshPresentMission() {
  _presentMission.clear();
  if (const auto recommended = GetSortedMissionList(MissionKind::MainRecommanded); recommended && !recommended->empty())
    _presentMission.push_back(recommended->front());
  if (const auto general = GetSortedMissionList(MissionKind::MainGeneral)) {
    // A negative setting is raised to 0 before the conversion to an unsigned type.
    const size_t count = static_cast<size_t>(std::max(0, PresentMissionCount()));
    for (size_t i = 0; i < general->size() && i < count; ++i) _presentMission.push_back((*general)[i]);
  }
  for (const auto& mission : _presentMission)
    ReportTriggerMissionState(std::to_string(mission->MissionId), static_cast<int32_t>(mission->Flag()));
}

void Missions::InitializeMissionTrigger() {
  // Runs once. It covers the whole table, so missions the player does not hold are reported as
  // inactive too.
  if (_isMissionTriggerInitialized) return;
  _isMissionTriggerInitialized = true;
  for (const auto& entry : Table::Manager::mission_main.dicData)
    ReportTriggerActivated(MissionTarget(entry.key), IsPresentMission(entry.key));
}

void Missions::UpdateMissionViewTrigger() {
  for (const auto kind : {MissionKind::MainRecommanded, MissionKind::MainGeneral}) {
    // A kind that has no list yet is skipped.
    if (const auto sorted = GetSortedMissionList(kind)) UpdateMissionViewTrigger(*sorted);
  }
}

void Missions::UpdateMissionViewTrigger(const MissionList& missions) {
  for (const auto& mission : missions)
    ReportTriggerActivated(MissionTarget(mission->MissionId), IsPresentMission(mission->MissionId));
}

bool PlatformMissions::UpdateBy(const std::shared_ptr<P::PlatformMissionData>& source) {
  if (!source) return false;
  // The record is the full list, so an empty one leaves no missions, while null keeps the old
  // ones.
  _missions.clear();
  for (const auto& record : source->platform_missions) _missions.push_back(std::make_shared<PlatformMission>(record));
  return true;
}

bool OnNotifyUpdateDailyMissionsData::UpdateBy(const std::shared_ptr<P::SocketDailyMissionDatas>& source) {
  // A null notice counts as an empty one: the mark is reset to false and the update still reports
  // a change. The mark describes the latest notice alone and is not carried over.
  const auto& records = source ? source->update_daily_missions : std::vector<P::Mission>{};
  IsNewReadyToReward = std::any_of(records.begin(), records.end(), [](const auto& r) { return r.flags == 2; });
  return true;
}

bool OnNotifyUpdateSevenDaysMissionsData::UpdateBy(const std::shared_ptr<P::SocketSevenDaysMissionDatas>& source) {
  const auto& records = source ? source->update_seven_days_missions : std::vector<P::Mission>{};
  // Looks at the notice's own records, not at the missions held, so it does not depend on whether
  // Missions has merged them yet.
  IsNewReadyToReward = std::any_of(records.begin(), records.end(), [](const auto& r) { return r.flags == 2; });
  return true;
}

}  // namespace Zov::Data::Target
