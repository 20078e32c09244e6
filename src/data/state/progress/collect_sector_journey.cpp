/*
 * Turns server records and table rows into state for the collect event, the sector project and the
 * journey-war rankings. Collect records are routed by event code to one entry, created on first
 * use, where several Bind overloads fill different fields, so the records may arrive in any order.
 * Sector missions are instead rebuilt from the whole table, with the server's progress laid over
 * the rows. Rankings are cleared, grouped by a text key and sorted anew. An UpdateBy given a null
 * source returns false and changes nothing.
 */
#include "data/state/progress/collect_sector_journey.h"

#include <algorithm>
#include <charconv>

#include "core/util/text/string_format.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"

namespace Zov::Data::Target {

namespace P = Source::Packet;
namespace Tb = Zov::Table;

namespace {

// Accepts a number only when the whole text is one: "12" gives 12, while "12a", " 12", "+12",
// empty text and a value outside T's range give 0. A caller therefore can't tell a real 0 from a
// failed parse.
template <class T>
T ParseOr0(const std::string& text) {
  T value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return (error == std::errc() && end == text.data() + text.size()) ? value : T{0};
}

// Bounds-checked read: index 1 of a one-element list gives 0 instead of reading past the end.
int32_t At(const std::vector<int32_t>& list, size_t index) { return index < list.size() ? list[index] : 0; }

}  // namespace

// ---- Collect ----

void TargetEventCollect::DailyMission::Bind(const P::CollectLegacyDailyMission& record) {
  _id = record.mission_id;
  Goal = record.goal;
  InitValue = record.init_value;
  ProgressValue = record.value;
  _state = record.flags;
  ID = ParseOr0<int32_t>(_id);
}

// Adds the table's static fields to a mission that already holds its server progress. ID comes
// from _id, which only the record binding sets, so the record has to be bound first.
void TargetEventCollect::DailyMission::Bind(const Tb::event_collect_missionTableItem& row) {
  SubKey = row.SUB_KEY;
  Kind = row.KIND;
  Step = row.STEP;
  Previous = row.PREVIOUS;
  Next = row.NEXT;
  Code = row.MISSION_CODE;
  TargetString = row.TARGET_STRING;
  TargetInt = row.TARGET_INT;
  MaxValue = row.VALUE;
  DescriptionStringKey = row.DESC1_;
  Shortcut = row.SHORT_CUT;
  ShortcutType = row.SHORT_CUT_TYPE;
  RewardGroup = row.REWARD_GROUP;
  ID = ParseOr0<int32_t>(_id);
}

// Asks whether the current level's key is among the received ones; before a received list has
// arrived the answer is false.
bool TargetEventCollect::Collect::IsRecieveReward() const {
  return RecieveRewardKeys &&
         std::find(RecieveRewardKeys->begin(), RecieveRewardKeys->end(), EventKey) != RecieveRewardKeys->end();
}

bool TargetEventCollect::Collect::HasRewardMission() const {
  return Missions && std::any_of(Missions->begin(), Missions->end(), [](const DailyMission& mission) {
           return mission.State() == Mission::FlagType::ReadyToReward;
         });
}

// Rebuilds the list from the table, so calling it again adds no duplicates. The partition must be
// stable to keep table order within both halves: keys 1, 2, 3, 4 with 1 and 3 received become 2,
// 4, 1, 3.
void TargetEventCollect::Collect::RefreshRewardList() {
  std::vector<const Tb::event_collect_levelTableItem*> rows;
  for (const auto& entry : Tb::Manager::event_collect_level.dicData) {
    if (entry.value->SUB_KEY == EventCode) rows.push_back(entry.value);
  }
  if (RecieveRewardKeys) {
    const auto& received = *RecieveRewardKeys;
    std::stable_partition(rows.begin(), rows.end(), [&received](const auto* row) {
      return std::find(received.begin(), received.end(), row->KEY) == received.end();
    });
  }
  _rewardList = rows;
}

void TargetEventCollect::Collect::Bind(const P::EventCollectLegacy& record) {
  EventKey = record.event_key;
  SaveCollectItemCount = record.event_exp;
  RefreshRewardList();
}

void TargetEventCollect::Collect::Bind(const P::EventCollectItem& record) {
  CollectItemCount = record.event_item;
  RefreshRewardList();
}

void TargetEventCollect::Collect::Bind(const P::EventCollectLegacyRewardIndexList& record) {
  // Stored before the refresh, because the partition reads these keys. The new list replaces the
  // old one rather than adding to it.
  RecieveRewardKeys = record.reward_index_list;
  RefreshRewardList();
}

void TargetEventCollect::Collect::Bind(const Tb::event_collect_levelTableItem& row) {
  Level = row.LEVEL;
  MaxSaveCollectItemCount = row.EXP;
  RewardGroup = row.REWARD_GROUP;
  EFX = row.EFX;
  RefreshRewardList();
}

void TargetEventCollect::Collect::Bind(const P::EventCollectLegacyMission& record) {
  // Engaged even by an empty record, so from here on Missions is an empty list rather than unset.
  // Missions held earlier but absent from this record stay.
  if (!Missions) Missions.emplace();
  auto& missions = *Missions;
  for (const auto& mission : record.mission) {
    auto it = std::find_if(missions.begin(), missions.end(),
                           [&mission](const DailyMission& held) { return std::to_string(held.ID) == mission.mission_id; });
    if (it == missions.end()) it = missions.emplace(missions.end());
    // The record goes first, since it sets the ID that the table lookup uses. Without a row, a new
    // mission keeps zeros in its table fields and a known one keeps its earlier values.
    it->Bind(mission);
    if (const auto* row = Tb::Manager::event_collect_mission.GetItem(it->ID)) it->Bind(*row);
  }
  // Kind decides first and Step breaks ties: (2,1), (1,3), (1,1) become (1,1), (1,3), (2,1). Full
  // ties keep their earlier order.
  std::stable_sort(missions.begin(), missions.end(), [](const DailyMission& a, const DailyMission& b) {
    return a.Kind != b.Kind ? a.Kind < b.Kind : a.Step < b.Step;
  });
}

TargetEventCollect::Collect& TargetEventCollect::CollectOf(int32_t eventCode) {
  // Constructs a Collect only when the code is new; that constructor already fills the reward
  // list. Map nodes don't move, so the reference survives later insertions.
  return _data.try_emplace(eventCode, eventCode).first->second;
}

bool TargetEventCollect::UpdateBy(const std::shared_ptr<P::EventCollectLegacy>& source) {
  if (!source) return false;
  auto& collect = CollectOf(source->event_code);
  collect.Bind(*source);
  // The lookup needs the EventKey just bound. When no row has that key, the level, its required
  // count, reward group and effect stay as they were.
  if (const auto* row = Tb::Manager::event_collect_level.GetItem(collect.EventKey)) collect.Bind(*row);
  return true;
}

bool TargetEventCollect::UpdateBy(const std::shared_ptr<P::EventCollectLegacyRewardIndexList>& source) {
  if (!source) return false;
  CollectOf(source->event_code).Bind(*source);
  return true;
}

bool TargetEventCollect::UpdateBy(const std::shared_ptr<P::EventCollectLegacyMission>& source) {
  if (!source) return false;
  CollectOf(source->event_code).Bind(*source);
  return true;
}

bool TargetEventCollect::UpdateBy(const std::shared_ptr<P::EventCollectItem>& source) {
  if (!source) return false;
  CollectOf(source->event_code).Bind(*source);
  return true;
}

// ---- Sector project ----

TargetEventSectorProject::MissionInformation::MissionInformation(const Tb::event_new_sectorTableItem& row)
    : Key(row.KEY),
      MissionType(row.KIND),
      MissionCode(row.MISSION_CODE),
      TargetString(row.TARGET_STRING),
      TargetInt(row.TARGET_INT),
      MaxValue(row.VALUE),
      ReawrdGroup(row.REWARD_GROUP),
      _description(row.DESC1_) {}

std::string TargetEventSectorProject::MissionInformation::Description() const {
  switch (MissionType) {
    case 1: {
      const auto* module = Tb::Manager::module_base.GetItem(TargetString);
      // A module key without a row leaves the name blank but still formats the rest of the text.
      return Text::Format(Extension::ToLocalize(_description), module ? module->NAME() : std::string(), MaxValue);
    }
    case 2:
    case 3: return Text::Format(Extension::ToLocalize(_description), MaxValue);
    default: return std::string();
  }
}

const std::vector<Item>& TargetEventSectorProject::MissionInformation::RewardItems() const {
  // Looked up on the first call and then kept in this object. The returned reference lasts only as
  // long as the mission, which the next mission update destroys.
  if (!_rewardItems) _rewardItems = Tb::Manager::item_group_reward.GetRewardItems(ReawrdGroup);
  return *_rewardItems;
}

// The pointers lead into _mission, so they dangle once a mission update clears that list; use them
// at once and don't store them.
std::vector<const TargetEventSectorProject::MissionInformation*> TargetEventSectorProject::GetMissionByType(
    int32_t type) const {
  std::vector<const MissionInformation*> found;
  for (const auto& mission : _mission) {
    if (mission.MissionType == type) found.push_back(&mission);
  }
  return found;
}

bool TargetEventSectorProject::ReddotByType(int32_t type) const {
  return std::any_of(_mission.begin(), _mission.end(),
                     [type](const MissionInformation& m) { return m.MissionType == type && m.Flags == 2; });
}

bool TargetEventSectorProject::UpdateBy(const std::shared_ptr<P::SourceUpdateSectorProjectMission>& source) {
  if (!source) return false;
  _mission.clear();
  // The table decides which missions exist and in what order. A row the server didn't send keeps
  // zero progress, and a sent mission without a row is ignored.
  for (const auto& entry : Tb::Manager::event_new_sector.dicData) {
    MissionInformation mission(*entry.value);
    // The server's ids are text, so key 12 is compared as "12".
    const std::string key = std::to_string(mission.Key);
    const auto it = std::find_if(source->Mission.begin(), source->Mission.end(),
                                 [&key](const P::PacketSectorProjectMission& m) { return m.mission_id == key; });
    if (it != source->Mission.end()) {
      mission.Value = it->value;
      mission.Flags = it->flags;
      mission.InitValue = it->init_value;
      mission.Goal = ParseOr0<int32_t>(it->goal);
    }
    _mission.push_back(std::move(mission));
  }
  return true;
}

bool TargetEventSectorProject::UpdateBy(const std::shared_ptr<P::SourceUpdateSectorProjectRank>& source) {
  if (!source) return false;
  // A list short of its value or rank reads 0 for what it lacks.
  Force = At(source->ForceRank, 0);
  ForceRank = At(source->ForceRank, 1);
  CommanderLevel = At(source->CommanderRank, 0);
  CommanderRank = At(source->CommanderRank, 1);
  CommandCenterLevel = At(source->CommandCenterRank, 0);
  CommandCenterRank = At(source->CommandCenterRank, 1);
  return true;
}

// ---- Journey-war rankings ----

namespace {

using Groups = std::vector<std::pair<std::string, std::vector<RankingSlot>>>;

// Finds the group by linear search or appends an empty one. The reference points into the vector,
// and a later append may move it, so callers push their slot straight away.
std::vector<RankingSlot>& GroupOf(Groups& groups, const std::string& key) {
  for (auto& [k, list] : groups) {
    if (k == key) return list;
  }
  return groups.emplace_back(key, std::vector<RankingSlot>{}).second;
}

template <class TEntry>
RankingSlot Slot(const TEntry& entry) {
  RankingSlot slot;
  slot.rank = entry.rank;
  slot.account_id = entry.account_id;
  slot.name = entry.name;
  slot.guild_short_name = entry.guild_short_name;
  slot.profile_image = entry.profile_image;
  slot.point = ParseOr0<int64_t>(entry.point);
  slot.skin_account_id = entry.account_id + JourneyWarRankingData::JOURNEYWAR_RANK_SKIN_SUFFIX;
  return slot;
}

void Order(Groups& groups, bool newestFirst) {
  // Keys compare as text, character by character, so "10" sorts before "9"; newestFirst merely
  // reverses the comparison. Inside a group, equal ranks keep the order of the record.
  std::stable_sort(groups.begin(), groups.end(),
                   [newestFirst](const auto& a, const auto& b) { return newestFirst ? a.first > b.first : a.first < b.first; });
  for (auto& [key, list] : groups)
    std::stable_sort(list.begin(), list.end(), [](const RankingSlot& a, const RankingSlot& b) { return a.rank < b.rank; });
}

}  // namespace

bool JourneyWarRankingData::UpdateBy(const std::shared_ptr<P::JourneyWarRanking>& source) {
  if (!source) return false;
  // Emptied first, since GroupOf would otherwise append to the groups of the previous record.
  ranking_data.clear();
  for (const auto& entry : source->ranking_data) GroupOf(ranking_data, entry.rotate).push_back(Slot(entry));
  Order(ranking_data, false);
  history_data.clear();
  for (const auto& entry : source->history_data) GroupOf(history_data, entry.update_time).push_back(Slot(entry));
  Order(history_data, true);
  current_user_ranking_data = source->user_event_data;
  return true;
}

}  // namespace Zov::Data::Target
