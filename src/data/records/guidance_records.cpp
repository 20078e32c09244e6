/*
 * Turns tutorial, game guide and sector achievement input into the records the client passes on,
 * and makes the guidance records known to the record system. The constructors copy out of their
 * inputs and leave those unchanged. One constructor also depends on shared state: it takes the
 * last-read log index from RecordContext at the moment it runs. A record type appears in three
 * places that must stay in step: its declaration in the header, its line in
 * RegisterGuidanceRecords and its ZOV_RECORD_DEFINE line at the end.
 */
#include "data/records/guidance_records.h"

#include "data/records/record_context.h"

namespace Zov::Data::Source::Packet {

// An empty input gives an empty Data, since the loop then adds nothing.
SourceInitializeTurorials::SourceInitializeTurorials(const std::vector<PacketTutorial>& tutorials) {
  Data.reserve(tutorials.size());
  // The DataTutorial constructor is explicit, so emplace_back can build the entry straight from t,
  // where push_back(t) would not compile.
  for (const auto& t : tutorials) Data.emplace_back(t);
}

// Does the same conversion as SourceInitializeTurorials; the two records differ in type, not in
// content, so a change to the mapping belongs in DataTutorial's constructor, which both use.
SourceSetTurorials::SourceSetTurorials(const std::vector<PacketTutorial>& tutorials) {
  Data.reserve(tutorials.size());
  for (const auto& t : tutorials) Data.emplace_back(t);
}

GameGuideStates::GameGuideStates(const Zov::X::Dict<int32_t>* guideInfo) {
  // The dictionary is optional. This check must come before the loop, which dereferences the
  // pointer.
  if (!guideInfo) return;
  // Entries follow the dictionary's own iteration order; nothing is sorted or filtered here, so an
  // entry with state 0 is kept too.
  for (const auto& [id, state] : *guideInfo) {
    GameGuideState entry;
    entry.ID = id;
    entry.State = state;
    // The entry is local to this pass of the loop, so it can be moved into the list and must not
    // be read afterwards.
    List.push_back(std::move(entry));
  }
}

// Works like GameGuideStates, with the dictionary's value stored as Count; a count of 0 still
// produces an entry.
GameGuideRewards::GameGuideRewards(const Zov::X::Dict<int32_t>* rewards) {
  if (!rewards) return;
  for (const auto& [id, count] : *rewards) {
    GameGuideReward entry;
    entry.ID = id;
    entry.Count = count;
    List.push_back(std::move(entry));
  }
}

SourceSectorAchievementMissionState::SourceSectorAchievementMissionState(
    const std::vector<SectorAchievementMissionData>& missions) {
  // Missions whose flags are not 2, 3 or 4 are dropped. For example, missions a, b, c and d with
  // flags 2, 3, 1 and 4 give one reward state for a and the completed keys b and d.
  // MyCompleteMissionKeys is not filled here.
  for (const auto& mission : missions) {
    if (mission.flags == 2) {
      SectorAchievementMissionRewardStateData reward;
      reward.mission_id = mission.mission_id;
      // The reward time is carried over for flags 2 alone; a completed mission leaves just its id.
      reward.reward_time = mission.reward_time;
      RewardMissoins.push_back(std::move(reward));
    } else if (mission.flags == 3 || mission.flags == 4) {
      CompleteMissionKeys.push_back(mission.mission_id);
    }
  }
}

// The last-read index is a copy taken at construction, so the context must already hold the right
// value and later changes to it do not reach this record. With 7 in the context and 12 passed in,
// the record holds 7 and 12.
SourceSectorAchievementLogIndex::SourceSectorAchievementLogIndex(int32_t current)
    : LastReadLogIndex(RecordContext::LastReadSectorAchievementLogIndex()), CurrentLogIndex(current) {}

// Element records are listed ahead of the records that hold them, such as GameGuideState before
// GameGuideStates. The base type Mission is not registered here, as it comes from
// mission_records.h.
void RegisterGuidanceRecords() {
  using namespace Zov::X;
  RegisterRecord<PacketTutorial>();
  RegisterRecord<DataTutorial>();
  RegisterRecord<SourceInitializeTurorials>();
  RegisterRecord<SourceSetTurorials>();
  RegisterRecord<SourceSetTurorial>();
  RegisterRecord<GameGuideState>();
  RegisterRecord<GameGuideStates>();
  RegisterRecord<GameGuideReward>();
  RegisterRecord<GameGuideRewards>();
  RegisterRecord<SourceScenarioAdd>();
  RegisterRecord<SourceScenarioRemove>();
  RegisterRecord<SourceUnlockedUISet>();
  RegisterRecord<SourceUnlockedUIAdd>();
  RegisterRecord<SectorAchievementMissionData>();
  RegisterRecord<SectorAchievementMissionRewardStateData>();
  RegisterRecord<SectorAchievementLogData>();
  RegisterRecord<SectorAchievementPopupData>();
  RegisterRecord<SourceSectorAchievementMissions>();
  RegisterRecord<SourceSectorAchievementMissionState>();
  RegisterRecord<SourceSectorAchievementClearMission>();
  RegisterRecord<SourceSectorAchievementLogIndex>();
  RegisterRecord<SourceSectorAchievementLogs>();
  RegisterRecord<SourceSectorAchievementAreaMission>();
  RegisterRecord<SourceSectorAchievementSetPopupList>();
  RegisterRecord<SourceSectorAchievementAddPopupList>();
  RegisterRecord<PacketSectorProjectMission>();
  RegisterRecord<SourceUpdateSectorProjectMission>();
  RegisterRecord<SourceUpdateSectorProjectRank>();
  RegisterRecord<RoamerReward>();
  RegisterRecord<RoamerRewardCount>();
  RegisterRecord<OnlineRewardCaptainData>();
  RegisterRecord<InvitationMission>();
}

}  // namespace Zov::Data::Source::Packet

// The record infos of guidance_records.h.
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::PacketTutorial)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::DataTutorial)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SourceInitializeTurorials)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SourceSetTurorials)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SourceSetTurorial)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GameGuideState)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GameGuideStates)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GameGuideReward)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GameGuideRewards)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SourceScenarioAdd)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SourceScenarioRemove)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SourceUnlockedUISet)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SourceUnlockedUIAdd)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SectorAchievementMissionData)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SectorAchievementMissionRewardStateData)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SectorAchievementLogData)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SectorAchievementPopupData)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SourceSectorAchievementMissions)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SourceSectorAchievementMissionState)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SourceSectorAchievementClearMission)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SourceSectorAchievementLogIndex)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SourceSectorAchievementLogs)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SourceSectorAchievementAreaMission)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SourceSectorAchievementSetPopupList)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SourceSectorAchievementAddPopupList)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::PacketSectorProjectMission)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SourceUpdateSectorProjectMission)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SourceUpdateSectorProjectRank)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::RoamerReward)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::RoamerRewardCount)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::OnlineRewardCaptainData)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::InvitationMission)
