/*
 * Folds server records into the client's mission, invitation and sector-achievement state and
 * answers queries on it. Mission ids arrive as text and are mostly parsed to numbers first, with
 * text that is no id being skipped. Cleared missions then drive what is open: the achievement
 * history derives top levels from the tables, and the area classes turn cleared missions into open
 * map_area keys through the shared helpers below. The UpdateBy results tell whether a record
 * counted as a change, which for cleared missions means a new key or a newly opened area. Log
 * entries point back to the target that holds them to learn whether they are read.
 */
#include "data/state/progress/mission_targets.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>

#include "core/number/number.h"
#include "core/util/text/string_format.h"
#include "core/util/text/text_parser.h"
#include "data/records/record_context.h"
#include "data/state/state_seams.h"
#include "data/tables/battle_tables.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/mission_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"

namespace Zov::Data::Target {

namespace P = Zov::Data::Source::Packet;

namespace {

// A mission id as the servers send it: decimal digits with an optional sign,
// within 32 bits; anything else is no id.
std::optional<int32_t> ParseMissionId(const std::string& text) {
  // The whole text must be used up: "42" and "+42" give 42, while "42a", "" and "2147483648" give
  // no id. The plus sign is stepped over by hand because from_chars does not accept one.
  const char* first = text.data();
  const char* last = first + text.size();
  if (first != last && *first == '+') ++first;
  int32_t value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last || first == last) return std::nullopt;
  return value;
}

// The own sector's key in the form that SectorId and AreaHistoryList use. It is read anew on each
// call, so a changed server id takes effect with the next record.
int32_t MySectorId() { return Zov::Number::ClampTo<int32_t>(P::RecordContext::MyServerId()); }

// The distinct mission keys that open areas, in order of first appearance.
std::vector<int32_t> AreaMissionKeyValues() {
  std::vector<int32_t> keys;
  for (const auto& entry : Table::Manager::map_area.dicData) {
    const int32_t key = entry.value->SECTOR_ACHIEVEMENT_KEY;
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
  }
  return keys;
}

// The `map_area` keys, in row order, whose mission passes the test.
template <class Open>
std::vector<int32_t> AreasWhere(Open open) {
  std::vector<int32_t> areas;
  for (const auto& entry : Table::Manager::map_area.dicData) {
    if (open(entry.value->SECTOR_ACHIEVEMENT_KEY)) areas.push_back(entry.value->KEY);
  }
  return areas;
}

}  // namespace

bool TargetSectorAchievementHistory::UpdateBy(
    const std::shared_ptr<MissionDetail::P::SourceSectorAchievementMissionState>& source) {
  // The base keeps the record itself. Its result is dropped, because a change here means a new key
  // and not just a new record.
  KeepsLast<MissionDetail::P::SourceSectorAchievementMissionState>::UpdateBy(source);
  bool added = false;
  auto add = [&](const std::string& text) {
    // The set's insert tells a new key from one already held. With 5 held, a record naming "5" and
    // "7" adds just 7 and counts as a change; the same record sent again adds nothing, so Refresh
    // is skipped and the result is false.
    if (const auto key = ParseMissionId(text)) added |= _clearMissionKeys.insert(*key).second;
  };
  for (const auto& reward : source->RewardMissoins) add(reward.mission_id);
  for (const auto& key : source->CompleteMissionKeys) add(key);
  if (added) Refresh();
  return added;
}

// Builds the three results anew from the tables instead of adjusting them, so it can run at any
// time and gives the same outcome for the same keys. Rows with key 0 count as open even before any
// mission is cleared.
void TargetSectorAchievementHistory::Refresh() {
  const auto open = [this](const auto& row) { return SectorAchievementDataExtension::IsOpenContents(&row, this); };
  MaxOpenGradeConvergence = 0;
  for (const auto& entry : Zov::Table::Manager::skill_buffsp_list.dicData) {
    if (open(*entry.value)) MaxOpenGradeConvergence = std::max(MaxOpenGradeConvergence, entry.value->GRADE);
  }
  _maxOpenLevelResourcePlanet.clear();
  for (const auto& entry : Zov::Table::Manager::resource_planet.dicData) {
    if (!open(*entry.value)) continue;
    const std::string& key = entry.value->KEY;
    // The type is the text before the first underscore, so "abc_3" gives "abc". A key without one
    // is taken whole, because substr accepts npos as its length.
    const std::string type = key.substr(0, key.find('_'));
    // The first open row of a type sets its level and later ones can just raise it, so the result
    // does not depend on row order. Types without an open row get no entry, which the getter
    // answers with 1.
    auto [it, inserted] = _maxOpenLevelResourcePlanet.try_emplace(type, entry.value->LEVEL);
    if (!inserted) it->second = std::max(it->second, entry.value->LEVEL);
  }
  _maxOpenLevelEnemy.clear();
  for (const auto& entry : Zov::Table::Manager::enemy_group.dicData) {
    if (!open(*entry.value)) continue;
    auto [it, inserted] = _maxOpenLevelEnemy.try_emplace(entry.value->KIND, entry.value->LEVEL);
    if (!inserted) it->second = std::max(it->second, entry.value->LEVEL);
  }
}

int32_t TargetSectorAchievementHistory::GetMaxOpenLevelResourcePlanet(const std::string& type) const {
  const auto it = _maxOpenLevelResourcePlanet.find(type);
  // Also the answer before Refresh has run, as the map is empty until then.
  return it != _maxOpenLevelResourcePlanet.end() ? it->second : 1;
}

int32_t TargetSectorAchievementHistory::GetMaxOpenLevelEnemy(int32_t kind) const {
  const auto it = _maxOpenLevelEnemy.find(kind);
  return it != _maxOpenLevelEnemy.end() ? it->second : 1;
}

bool FriendInviteInfo::UpdateBy(const std::shared_ptr<P::FriendInvite>& source) {
  // Each field is overwritten, so a list that is empty in the new record also empties the held
  // one.
  InvitationCode = source->invitation_code;
  InvitationList = source->invitation_list;
  MentorInformation = source->mentor_info;
  RewardAlarmList = source->reward_alarm_list;
  invite_gain_reward_step = source->invite_gain_reward_step;
  return true;
}

bool FriendInviteInfo::IsReadyToReward(const std::string& friendAccountId) const {
  // Turned away before the search, so that an empty entry in the alarm list can never match.
  if (friendAccountId.empty()) return false;
  return std::find(RewardAlarmList.begin(), RewardAlarmList.end(), friendAccountId) != RewardAlarmList.end();
}

bool NotifyFriendInvitationMissionInfo::UpdateBy(const std::shared_ptr<P::NotifyFriendInvitationMission>& source) {
  if (!source) return false;
  // Replaces the list, so an empty record empties it, while a null one has already returned and
  // leaves it as it was.
  mission_list.clear();
  for (const auto& [id, mission] : source->mission_list) mission_list.push_back(mission);
  return true;
}

bool TargetSectorAchievementLogs::UpdateBy(const std::shared_ptr<P::SourceSectorAchievementLogIndex>& source) {
  LastReadLogIndex = source->LastReadLogIndex;
  CurrentLogIndex = source->CurrentLogIndex;
  return true;
}

bool TargetSectorAchievementLogs::UpdateBy(const std::shared_ptr<P::SourceSectorAchievementLogs>& source) {
  // The last page is replaced even by null, whereas Logs below only grows or has its entries
  // rewritten.
  LastLogs = source;
  if (!source) return true;
  for (const auto& record : source->Logs) {
    // Entries are matched by LogIndex, so a page sent twice updates entries in place instead of
    // doubling them. A new entry gets this target as its owner for IsRead, so the target must
    // outlive its entries and stay at its address. Adding may also move the vector's storage, so
    // references to entries do not hold across an update.
    auto it = std::find_if(Logs.begin(), Logs.end(), [&record](const SectorAchievementLog& log) { return log.LogIndex == record.id; });
    if (it == Logs.end()) it = Logs.emplace(Logs.end(), this);
    it->UpdateLog(record);
  }
  // Pages may come in any order, so the maximum is taken over the held entries and never falls:
  // after 40, 42 and 41 it is 42. IsReceiveAllLog and IsReadAllLog compare against it.
  for (const auto& log : Logs) LastLogIndex = std::max(LastLogIndex, log.LogIndex);
  return true;
}

SectorAchievementLog& SectorAchievementLog::UpdateLog(const P::SectorAchievementLogData& source) {
  LogIndex = source.id;
  LogId = source.log_id;
  // Text that is no id becomes 0. The icon fields below are then taken from the mission's row
  // here, once per update, while the log's own row is looked up by LogId when it is needed.
  MissionId = ParseMissionId(source.achievement_key).value_or(0);
  MessageParams = source.message_param;
  CreateTime = source.create_time;
  const auto* mission = Zov::Table::Manager::mission_sector_achievement.GetItem(MissionId);
  IconName = mission ? mission->ICON_() : std::string();
  IconType = mission ? mission->ICON_TYPE : 0;
  return *this;
}

// An entry is read up to and including the owner's last read index: with 10 read, entry 10 is read
// and 11 is not.
bool SectorAchievementLog::IsRead() const { return _owner && _owner->IsReadLog(LogIndex); }

bool SectorAchievementLog::IsReadyToReward() const { return IsRewardableSectorMission(MissionId); }

std::string SectorAchievementLog::CreateTimeText() const {
  const auto time = P::RecordContext::ToDate(CreateTime);
  // Hours 0 and 12 both show as 12, and 15 shows as 03.
  const int hour12 = time.Hour() % 12 == 0 ? 12 : time.Hour() % 12;
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", time.Month(), time.Day(), time.Year(), hour12,
                time.Minute(), time.Second());
  return Text::Format(Extension::ToLocalize(100806), std::string(text));
}

std::string SectorAchievementLog::Description() const {
  const auto* row = Zov::Table::Manager::mission_sector_achievement_log.GetItem(LogId);
  if (!row) return std::string();
  return Utility::TextParser::TextParser::ParseParam(Extension::ToLocalize(row->LOG), MessageParams, false).Text;
}

bool SectorAchievementLog::IsShowIcon() const {
  const auto* row = Zov::Table::Manager::mission_sector_achievement_log.GetItem(LogId);
  // A missing row hides the icon too.
  return row && row->UI_TYPE != 1;
}

void SectorAchievementLog::RunShortCut() const {
  if (const auto* row = Zov::Table::Manager::mission_sector_achievement_log.GetItem(LogId))
    RunShortcut(row->SHORT_CUT_TYPE, row->SHORT_CUT);
}

bool TargetSectorAchievementPopupList::UpdateBy(const std::shared_ptr<P::SourceSectorAchievementSetPopupList>& source) {
  if (!source) return false;
  // This record is the full list, so nothing held before survives it.
  PopupInformations.clear();
  for (const auto& popup : source->Popups) PopupInformations.emplace_back().Set(popup);
  return true;
}

bool TargetSectorAchievementPopupList::UpdateBy(const std::shared_ptr<P::SourceSectorAchievementAddPopupList>& source) {
  if (!source) return false;
  // Additions come before removals, so an id named in both ends up removed. Ids are compared as
  // text. A popup already held is rewritten where it stands and keeps its place in the queue, and
  // a new one goes to the end.
  for (const auto& popup : source->AddPopups) {
    auto held = std::find_if(PopupInformations.begin(), PopupInformations.end(),
                             [&popup](const SectorAchievementPopupInformation& i) { return i.MissionId == popup.mission_id; });
    if (held != PopupInformations.end()) {
      held->Set(popup);
    } else {
      PopupInformations.emplace_back().Set(popup);
    }
  }
  for (const auto& id : source->RemoveMissionIds) {
    auto held = std::find_if(PopupInformations.begin(), PopupInformations.end(),
                             [&id](const SectorAchievementPopupInformation& i) { return i.MissionId == id; });
    // The test is needed because erasing the end iterator is undefined.
    if (held != PopupInformations.end()) PopupInformations.erase(held);
  }
  return true;
}

// Replaces the cleared missions instead of adding to them, so callers must pass the full list. The
// keys "7", "3", "x", "7" become 3, 7.
void SectorAchievementAreaHistory::SetClearMissionKeys(const std::vector<std::string>& keys) {
  _clearMissionKeys.clear();
  for (const auto& key : keys) {
    if (const auto id = ParseMissionId(key)) _clearMissionKeys.push_back(*id);
  }
  // unique removes only neighbouring duplicates and IsClearMission uses a binary search, so both
  // need the sort. The area pass calls IsClearMission and therefore has to come last.
  std::sort(_clearMissionKeys.begin(), _clearMissionKeys.end());
  _clearMissionKeys.erase(std::unique(_clearMissionKeys.begin(), _clearMissionKeys.end()), _clearMissionKeys.end());
  OpenAreaIds = AreasWhere([this](int32_t mission) { return mission == 0 || IsClearMission(mission); });
}

bool SectorAchievementAreaHistory::IsClearMission(int32_t missionId) const {
  return std::binary_search(_clearMissionKeys.begin(), _clearMissionKeys.end(), missionId);
}

bool SectorAchievementAreaHistory::IsOpenArea(int32_t areaId) const {
  return std::find(OpenAreaIds.begin(), OpenAreaIds.end(), areaId) != OpenAreaIds.end();
}

const std::vector<std::string>& TargetSectorAchievementAreaHistoryList::AreaMissionKeys() {
  // Built on the first call and then kept, so map_area must have its rows by then. The flag, not
  // the list's size, marks it as made, so a list without keys is not built again.
  if (!_areaMissionKeysMade) {
    for (const int32_t key : AreaMissionKeyValues()) _areaMissionKeys.push_back(std::to_string(key));
    _areaMissionKeysMade = true;
  }
  return _areaMissionKeys;
}

std::shared_ptr<SectorAchievementAreaHistory> TargetSectorAchievementAreaHistoryList::GetOrAddHistoryData(
    int32_t sectorId) {
  // A reference into the map, so the assignment below fills the entry that this lookup has just
  // created. Callers share the object with the map.
  auto& held = AreaHistoryList[sectorId];
  if (!held) held = std::make_shared<SectorAchievementAreaHistory>(sectorId);
  return held;
}

bool TargetSectorAchievementAreaHistoryList::UpdateBy(const std::shared_ptr<P::SourceSectorAchievementMissionState>& source) {
  const auto& areaKeys = AreaMissionKeys();
  // Own clears pile up here across records, because SetClearMissionKeys replaces what it holds and
  // must be given the whole list. Missions that no area names are left out, and a record without a
  // new area mission leaves the history untouched.
  auto& mine = _mySectorAchievementAreaMissoinKeys;
  bool added = false;
  const auto take = [&](const std::string& key) {
    if (std::find(areaKeys.begin(), areaKeys.end(), key) == areaKeys.end()) return;
    if (std::find(mine.begin(), mine.end(), key) != mine.end()) return;
    mine.push_back(key);
    added = true;
  };
  for (const auto& reward : source->RewardMissoins) take(reward.mission_id);
  for (const auto& key : source->CompleteMissionKeys) take(key);
  if (!added) return false;
  GetOrAddHistoryData(MySectorId())->SetClearMissionKeys(mine);
  return true;
}

bool TargetSectorAchievementAreaHistoryList::UpdateBy(const std::shared_ptr<P::SourceSectorAchievementAreaMission>& source) {
  // Keeps the running list in step with the full list for the own sector. Otherwise the next
  // mission state would rebuild the history from the older list and lose what this record brought.
  if (source->SectorId == MySectorId()) _mySectorAchievementAreaMissoinKeys = source->ClearMissions;
  GetOrAddHistoryData(source->SectorId)->SetClearMissionKeys(source->ClearMissions);
  return true;
}

const std::vector<int32_t>& TargetUpdateSectorAchievementAreaHistory::AreaMissionKeys() {
  if (!_areaMissionKeysMade) {
    _areaMissionKeys = AreaMissionKeyValues();
    _areaMissionKeysMade = true;
  }
  return _areaMissionKeys;
}

bool TargetUpdateSectorAchievementAreaHistory::UpdateBy(const std::shared_ptr<P::SourceSectorAchievementClearMission>& source) {
  // Cleared first, so a notice that opens nothing leaves no areas from the one before.
  OpenAreaIds.clear();
  SectorId = MySectorId();
  const auto& areaKeys = AreaMissionKeys();
  std::vector<int32_t> opened;
  const auto take = [&](const std::string& key) {
    const auto id = ParseMissionId(key);
    if (id && std::find(areaKeys.begin(), areaKeys.end(), *id) != areaKeys.end()) opened.push_back(*id);
  };
  for (const auto& reward : source->RewardMissoins) take(reward.mission_id);
  for (const auto& key : source->CompleteMissionKeys) take(key);
  // Areas are picked by this notice's missions alone, not by earlier clears. If rows 3 and 4 of
  // map_area both name mission 12, a notice with "12" yields areas 3 and 4. A notice without an
  // area mission skips the table pass and returns false.
  if (!opened.empty()) {
    OpenAreaIds = AreasWhere(
        [&opened](int32_t mission) { return std::find(opened.begin(), opened.end(), mission) != opened.end(); });
  }
  return !OpenAreaIds.empty();
}

}  // namespace Zov::Data::Target
