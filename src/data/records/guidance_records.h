#pragma once
// Guidance and the smaller reward features: tutorial steps, the game guide,
// scenarios, unlocked screens, sector achievements and the sector project,
// roaming-ship and online rewards, and friend-invitation missions. Most are
// built by the client from an answer's fields; their field names are the
// client's own.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/records/mission_records.h"
#include "data/records/source_data.h"

namespace Zov::Data::Source::Packet {

// One tutorial step and its state.
struct PacketTutorial : Zov::Data::SourceData {
  ZOV_RECORD(PacketTutorial, Zov::Data::SourceData, "Zov.Data.Source.Packet.PacketTutorial")
  std::string tutorial_id;
  int32_t flag = 0;

  static void DescribeFields(Zov::X::Fields<PacketTutorial>& f) {
    f("tutorial_id", &PacketTutorial::tutorial_id)("flag", &PacketTutorial::flag);
  }
};

struct DataTutorial : Zov::X::XObject {
  ZOV_RECORD(DataTutorial, Zov::X::XObject, "Zov.Data.Source.Packet.DataTutorial")
  std::string Id;
  int32_t State = 0;

  DataTutorial() = default;
  explicit DataTutorial(const PacketTutorial& tutorial) : Id(tutorial.tutorial_id), State(tutorial.flag) {}

  static void DescribeFields(Zov::X::Fields<DataTutorial>& f) {
    f("Id", &DataTutorial::Id)("State", &DataTutorial::State);
  }
};

struct SourceInitializeTurorials : Zov::Data::SourceData {
  ZOV_RECORD(SourceInitializeTurorials, Zov::Data::SourceData, "Zov.Data.Source.Packet.SourceInitializeTurorials")
  std::vector<DataTutorial> Data;

  SourceInitializeTurorials() = default;
  // One entry per tutorial, in order.
  explicit SourceInitializeTurorials(const std::vector<PacketTutorial>& tutorials);

  static void DescribeFields(Zov::X::Fields<SourceInitializeTurorials>& f) {
    f("Data", &SourceInitializeTurorials::Data, Zov::X::kNullCollection);
  }
};

struct SourceSetTurorials : Zov::Data::SourceData {
  ZOV_RECORD(SourceSetTurorials, Zov::Data::SourceData, "Zov.Data.Source.Packet.SourceSetTurorials")
  std::vector<DataTutorial> Data;

  SourceSetTurorials() = default;
  // One entry per tutorial, in order.
  explicit SourceSetTurorials(const std::vector<PacketTutorial>& tutorials);

  static void DescribeFields(Zov::X::Fields<SourceSetTurorials>& f) {
    f("Data", &SourceSetTurorials::Data, Zov::X::kNullCollection);
  }
};

struct SourceSetTurorial : Zov::Data::SourceData {
  ZOV_RECORD(SourceSetTurorial, Zov::Data::SourceData, "Zov.Data.Source.Packet.SourceSetTurorial")
  std::shared_ptr<DataTutorial> Data;

  SourceSetTurorial() = default;
  explicit SourceSetTurorial(const PacketTutorial& tutorial)
      : Data(std::make_shared<DataTutorial>(tutorial)) {}

  static void DescribeFields(Zov::X::Fields<SourceSetTurorial>& f) {
    f("Data", &SourceSetTurorial::Data);
  }
};

struct GameGuideState : Zov::X::XObject {
  ZOV_RECORD(GameGuideState, Zov::X::XObject, "Zov.Data.Source.Packet.GameGuideState")
  std::string ID;
  int32_t State = 0;

  static void DescribeFields(Zov::X::Fields<GameGuideState>& f) {
    f("ID", &GameGuideState::ID)("State", &GameGuideState::State);
  }
};

struct GameGuideStates : Zov::Data::SourceData {
  ZOV_RECORD(GameGuideStates, Zov::Data::SourceData, "Zov.Data.Source.Packet.GameGuideStates")
  std::vector<GameGuideState> List;

  GameGuideStates() = default;
  // One entry per pair (ID = key, State = value); no object gives an empty list.
  explicit GameGuideStates(const std::map<std::string, int32_t>* guideInfo);

  static void DescribeFields(Zov::X::Fields<GameGuideStates>& f) {
    f("List", &GameGuideStates::List, Zov::X::kNullCollection);
  }
};

struct GameGuideReward : Zov::X::XObject {
  ZOV_RECORD(GameGuideReward, Zov::X::XObject, "Zov.Data.Source.Packet.GameGuideReward")
  std::string ID;
  int32_t Count = 0;

  static void DescribeFields(Zov::X::Fields<GameGuideReward>& f) {
    f("ID", &GameGuideReward::ID)("Count", &GameGuideReward::Count);
  }
};

struct GameGuideRewards : Zov::Data::SourceData {
  ZOV_RECORD(GameGuideRewards, Zov::Data::SourceData, "Zov.Data.Source.Packet.GameGuideRewards")
  std::vector<GameGuideReward> List;

  GameGuideRewards() = default;
  // One entry per pair (ID = key, Count = value); no object gives an empty list.
  explicit GameGuideRewards(const std::map<std::string, int32_t>* rewards);

  static void DescribeFields(Zov::X::Fields<GameGuideRewards>& f) {
    f("List", &GameGuideRewards::List, Zov::X::kNullCollection);
  }
};

struct SourceScenarioAdd : Zov::Data::SourceData {
  ZOV_RECORD(SourceScenarioAdd, Zov::Data::SourceData, "Zov.Data.Source.Packet.SourceScenarioAdd")
  int32_t ScenarioSubMetaKey = 0;

  SourceScenarioAdd() = default;
  explicit SourceScenarioAdd(int32_t key) : ScenarioSubMetaKey(key) {}

  static void DescribeFields(Zov::X::Fields<SourceScenarioAdd>& f) {
    f("ScenarioSubMetaKey", &SourceScenarioAdd::ScenarioSubMetaKey);
  }
};

struct SourceScenarioRemove : Zov::Data::SourceData {
  ZOV_RECORD(SourceScenarioRemove, Zov::Data::SourceData, "Zov.Data.Source.Packet.SourceScenarioRemove")
  int32_t ScenarioSubMetaKey = 0;

  SourceScenarioRemove() = default;
  explicit SourceScenarioRemove(int32_t key) : ScenarioSubMetaKey(key) {}

  static void DescribeFields(Zov::X::Fields<SourceScenarioRemove>& f) {
    f("ScenarioSubMetaKey", &SourceScenarioRemove::ScenarioSubMetaKey);
  }
};

struct SourceUnlockedUISet : Zov::Data::SourceData {
  ZOV_RECORD(SourceUnlockedUISet, Zov::Data::SourceData, "Zov.Data.Source.Packet.SourceUnlockedUISet")
  std::vector<int32_t> UIKeys;

  SourceUnlockedUISet() = default;
  explicit SourceUnlockedUISet(std::vector<int32_t> keys) : UIKeys(std::move(keys)) {}

  static void DescribeFields(Zov::X::Fields<SourceUnlockedUISet>& f) {
    f("UIKeys", &SourceUnlockedUISet::UIKeys, Zov::X::kNullCollection);
  }
};

struct SourceUnlockedUIAdd : Zov::Data::SourceData {
  ZOV_RECORD(SourceUnlockedUIAdd, Zov::Data::SourceData, "Zov.Data.Source.Packet.SourceUnlockedUIAdd")
  std::vector<int32_t> UIKeys;

  SourceUnlockedUIAdd() = default;
  explicit SourceUnlockedUIAdd(std::vector<int32_t> keys) : UIKeys(std::move(keys)) {}

  static void DescribeFields(Zov::X::Fields<SourceUnlockedUIAdd>& f) {
    f("UIKeys", &SourceUnlockedUIAdd::UIKeys, Zov::X::kNullCollection);
  }
};

struct SectorAchievementMissionData : Mission {
  ZOV_RECORD(SectorAchievementMissionData, Mission, "Zov.Data.Source.Packet.SectorAchievementMissionData")
  int32_t goal = 0;
  int32_t init_value = 0;
  int64_t reward_time = 0;

  static void DescribeFields(Zov::X::Fields<SectorAchievementMissionData>& f) {
    f("goal", &SectorAchievementMissionData::goal)("init_value", &SectorAchievementMissionData::init_value)
     ("reward_time", &SectorAchievementMissionData::reward_time);
  }
};

struct SectorAchievementMissionRewardStateData : Zov::X::XObject {
  ZOV_RECORD(SectorAchievementMissionRewardStateData, Zov::X::XObject,
             "Zov.Data.Source.Packet.SectorAchievementMissionRewardStateData")
  std::string mission_id;
  int64_t reward_time = 0;

  static void DescribeFields(Zov::X::Fields<SectorAchievementMissionRewardStateData>& f) {
    f("mission_id", &SectorAchievementMissionRewardStateData::mission_id)
     ("reward_time", &SectorAchievementMissionRewardStateData::reward_time);
  }
};

struct SectorAchievementLogData : Zov::X::XObject {
  ZOV_RECORD(SectorAchievementLogData, Zov::X::XObject, "Zov.Data.Source.Packet.SectorAchievementLogData")
  int32_t id = 0;
  int32_t log_id = 0;
  std::string achievement_key;
  std::map<std::string, std::string> message_param;
  int64_t create_time = 0;

  static void DescribeFields(Zov::X::Fields<SectorAchievementLogData>& f) {
    f("id", &SectorAchievementLogData::id)("log_id", &SectorAchievementLogData::log_id)
     ("achievement_key", &SectorAchievementLogData::achievement_key)
     ("message_param", &SectorAchievementLogData::message_param)
     ("create_time", &SectorAchievementLogData::create_time);
  }
};

struct SectorAchievementPopupData : Zov::X::XObject {
  ZOV_RECORD(SectorAchievementPopupData, Zov::X::XObject, "Zov.Data.Source.Packet.SectorAchievementPopupData")
  std::string mission_id;
  std::map<std::string, std::string> message_param;

  static void DescribeFields(Zov::X::Fields<SectorAchievementPopupData>& f) {
    f("mission_id", &SectorAchievementPopupData::mission_id)
     ("message_param", &SectorAchievementPopupData::message_param);
  }
};

struct SourceSectorAchievementMissions : Zov::Data::SourceData {
  ZOV_RECORD(SourceSectorAchievementMissions, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.SourceSectorAchievementMissions")
  std::vector<SectorAchievementMissionData> Missions;

  SourceSectorAchievementMissions() = default;
  explicit SourceSectorAchievementMissions(std::vector<SectorAchievementMissionData> missions)
      : Missions(std::move(missions)) {}

  static void DescribeFields(Zov::X::Fields<SourceSectorAchievementMissions>& f) {
    f("Missions", &SourceSectorAchievementMissions::Missions, Zov::X::kNullCollection);
  }
};

struct SourceSectorAchievementMissionState : Zov::Data::SourceData {
  ZOV_RECORD(SourceSectorAchievementMissionState, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.SourceSectorAchievementMissionState")
  std::vector<SectorAchievementMissionRewardStateData> RewardMissoins;
  std::vector<std::string> CompleteMissionKeys;
  std::vector<std::string> MyCompleteMissionKeys;

  SourceSectorAchievementMissionState() = default;
  // The sector notice's reward states and completed keys; the player's list starts empty.
  SourceSectorAchievementMissionState(std::vector<SectorAchievementMissionRewardStateData> rewards,
                                      std::vector<std::string> completed)
      : RewardMissoins(std::move(rewards)), CompleteMissionKeys(std::move(completed)) {}
  SourceSectorAchievementMissionState(std::vector<SectorAchievementMissionRewardStateData> rewards,
                                      std::vector<std::string> completed, std::vector<std::string> myCompleted)
      : RewardMissoins(std::move(rewards)),
        CompleteMissionKeys(std::move(completed)),
        MyCompleteMissionKeys(std::move(myCompleted)) {}
  // From sector missions: those ready to reward (flags 2) become reward states, those
  // complete or past their reward period (flags 3 or 4) completed keys, in list order.
  explicit SourceSectorAchievementMissionState(const std::vector<SectorAchievementMissionData>& missions);

  static void DescribeFields(Zov::X::Fields<SourceSectorAchievementMissionState>& f) {
    f("RewardMissoins", &SourceSectorAchievementMissionState::RewardMissoins, Zov::X::kNullCollection)
     ("CompleteMissionKeys", &SourceSectorAchievementMissionState::CompleteMissionKeys, Zov::X::kNullCollection)
     ("MyCompleteMissionKeys", &SourceSectorAchievementMissionState::MyCompleteMissionKeys, Zov::X::kNullCollection);
  }
};

struct SourceSectorAchievementClearMission : Zov::Data::SourceData {
  ZOV_RECORD(SourceSectorAchievementClearMission, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.SourceSectorAchievementClearMission")
  std::vector<SectorAchievementMissionRewardStateData> RewardMissoins;
  std::vector<std::string> CompleteMissionKeys;

  SourceSectorAchievementClearMission() = default;
  SourceSectorAchievementClearMission(std::vector<SectorAchievementMissionRewardStateData> rewards,
                                      std::vector<std::string> completed)
      : RewardMissoins(std::move(rewards)), CompleteMissionKeys(std::move(completed)) {}

  static void DescribeFields(Zov::X::Fields<SourceSectorAchievementClearMission>& f) {
    f("RewardMissoins", &SourceSectorAchievementClearMission::RewardMissoins, Zov::X::kNullCollection)
     ("CompleteMissionKeys", &SourceSectorAchievementClearMission::CompleteMissionKeys, Zov::X::kNullCollection);
  }
};

struct SourceSectorAchievementLogIndex : Zov::Data::SourceData {
  ZOV_RECORD(SourceSectorAchievementLogIndex, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.SourceSectorAchievementLogIndex")
  int32_t LastReadLogIndex = 0;
  int32_t CurrentLogIndex = 0;

  SourceSectorAchievementLogIndex() = default;
  SourceSectorAchievementLogIndex(int32_t lastRead, int32_t current)
      : LastReadLogIndex(lastRead), CurrentLogIndex(current) {}
  // From the sector notice: a new current index; the last-read index stays what the log state holds.
  explicit SourceSectorAchievementLogIndex(int32_t current);

  static void DescribeFields(Zov::X::Fields<SourceSectorAchievementLogIndex>& f) {
    f("LastReadLogIndex", &SourceSectorAchievementLogIndex::LastReadLogIndex)
     ("CurrentLogIndex", &SourceSectorAchievementLogIndex::CurrentLogIndex);
  }
};

struct SourceSectorAchievementLogs : Zov::Data::SourceData {
  ZOV_RECORD(SourceSectorAchievementLogs, Zov::Data::SourceData, "Zov.Data.Source.Packet.SourceSectorAchievementLogs")
  std::vector<SectorAchievementLogData> Logs;

  SourceSectorAchievementLogs() = default;
  explicit SourceSectorAchievementLogs(std::vector<SectorAchievementLogData> logs) : Logs(std::move(logs)) {}

  static void DescribeFields(Zov::X::Fields<SourceSectorAchievementLogs>& f) {
    f("Logs", &SourceSectorAchievementLogs::Logs, Zov::X::kNullCollection);
  }
};

struct SourceSectorAchievementAreaMission : Zov::Data::SourceData {
  ZOV_RECORD(SourceSectorAchievementAreaMission, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.SourceSectorAchievementAreaMission")
  int32_t SectorId = 0;
  std::vector<std::string> ClearMissions;

  SourceSectorAchievementAreaMission() = default;
  SourceSectorAchievementAreaMission(int32_t sectorId, std::vector<std::string> cleared)
      : SectorId(sectorId), ClearMissions(std::move(cleared)) {}

  static void DescribeFields(Zov::X::Fields<SourceSectorAchievementAreaMission>& f) {
    f("SectorId", &SourceSectorAchievementAreaMission::SectorId)
     ("ClearMissions", &SourceSectorAchievementAreaMission::ClearMissions, Zov::X::kNullCollection);
  }
};

struct SourceSectorAchievementSetPopupList : Zov::Data::SourceData {
  ZOV_RECORD(SourceSectorAchievementSetPopupList, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.SourceSectorAchievementSetPopupList")
  std::vector<SectorAchievementPopupData> Popups;

  SourceSectorAchievementSetPopupList() = default;
  explicit SourceSectorAchievementSetPopupList(std::vector<SectorAchievementPopupData> popups)
      : Popups(std::move(popups)) {}

  static void DescribeFields(Zov::X::Fields<SourceSectorAchievementSetPopupList>& f) {
    f("Popups", &SourceSectorAchievementSetPopupList::Popups, Zov::X::kNullCollection);
  }
};

struct SourceSectorAchievementAddPopupList : Zov::Data::SourceData {
  ZOV_RECORD(SourceSectorAchievementAddPopupList, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.SourceSectorAchievementAddPopupList")
  std::vector<SectorAchievementPopupData> AddPopups;
  std::vector<std::string> RemoveMissionIds;

  SourceSectorAchievementAddPopupList() = default;
  // The pop-ups the player removed; no pop-ups are added.
  explicit SourceSectorAchievementAddPopupList(std::vector<std::string> removed)
      : RemoveMissionIds(std::move(removed)) {}

  static void DescribeFields(Zov::X::Fields<SourceSectorAchievementAddPopupList>& f) {
    f("AddPopups", &SourceSectorAchievementAddPopupList::AddPopups, Zov::X::kNullCollection)
     ("RemoveMissionIds", &SourceSectorAchievementAddPopupList::RemoveMissionIds, Zov::X::kNullCollection);
  }
};

// One mission of the sector project; its goal travels as text.
struct PacketSectorProjectMission : Zov::X::XObject {
  ZOV_RECORD(PacketSectorProjectMission, Zov::X::XObject, "Zov.Data.Source.Packet.PacketSectorProjectMission")
  std::string mission_id;
  int32_t value = 0;
  int32_t flags = 0;
  std::string goal;
  int32_t init_value = 0;

  static void DescribeFields(Zov::X::Fields<PacketSectorProjectMission>& f) {
    f("mission_id", &PacketSectorProjectMission::mission_id)("value", &PacketSectorProjectMission::value)
     ("flags", &PacketSectorProjectMission::flags)("goal", &PacketSectorProjectMission::goal)
     ("init_value", &PacketSectorProjectMission::init_value);
  }
};

struct SourceUpdateSectorProjectMission : Zov::Data::SourceData {
  ZOV_RECORD(SourceUpdateSectorProjectMission, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.SourceUpdateSectorProjectMission")
  std::vector<PacketSectorProjectMission> Mission;

  SourceUpdateSectorProjectMission() = default;
  explicit SourceUpdateSectorProjectMission(std::vector<PacketSectorProjectMission> missions)
      : Mission(std::move(missions)) {}

  static void DescribeFields(Zov::X::Fields<SourceUpdateSectorProjectMission>& f) {
    f("Mission", &SourceUpdateSectorProjectMission::Mission, Zov::X::kNullCollection);
  }
};

struct SourceUpdateSectorProjectRank : Zov::Data::SourceData {
  ZOV_RECORD(SourceUpdateSectorProjectRank, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.SourceUpdateSectorProjectRank")
  std::vector<int32_t> ForceRank;
  std::vector<int32_t> CommanderRank;
  std::vector<int32_t> CommandCenterRank;

  SourceUpdateSectorProjectRank() = default;
  SourceUpdateSectorProjectRank(std::vector<int32_t> force, std::vector<int32_t> commander,
                                std::vector<int32_t> commandCenter)
      : ForceRank(std::move(force)), CommanderRank(std::move(commander)), CommandCenterRank(std::move(commandCenter)) {}

  static void DescribeFields(Zov::X::Fields<SourceUpdateSectorProjectRank>& f) {
    f("ForceRank", &SourceUpdateSectorProjectRank::ForceRank, Zov::X::kNullCollection)
     ("CommanderRank", &SourceUpdateSectorProjectRank::CommanderRank, Zov::X::kNullCollection)
     ("CommandCenterRank", &SourceUpdateSectorProjectRank::CommandCenterRank, Zov::X::kNullCollection);
  }
};

struct RoamerReward : Zov::Data::SourceData {
  ZOV_RECORD(RoamerReward, Zov::Data::SourceData, "Zov.Data.Source.Packet.RoamerReward")
  std::map<std::string, int32_t> reward_info;

  RoamerReward() = default;
  explicit RoamerReward(std::map<std::string, int32_t> reward) : reward_info(std::move(reward)) {}

  static void DescribeFields(Zov::X::Fields<RoamerReward>& f) {
    f("reward_info", &RoamerReward::reward_info, Zov::X::kNullCollection);
  }
};

struct RoamerRewardCount : Zov::Data::SourceData {
  ZOV_RECORD(RoamerRewardCount, Zov::Data::SourceData, "Zov.Data.Source.Packet.RoamerRewardCount")
  int32_t roamer_touch_count = 0;

  RoamerRewardCount() = default;
  explicit RoamerRewardCount(int32_t count) : roamer_touch_count(count) {}

  static void DescribeFields(Zov::X::Fields<RoamerRewardCount>& f) {
    f("roamer_touch_count", &RoamerRewardCount::roamer_touch_count);
  }
};

struct OnlineRewardCaptainData : Zov::Data::SourceData {
  ZOV_RECORD(OnlineRewardCaptainData, Zov::Data::SourceData, "Zov.Data.Source.Packet.OnlineRewardCaptainData")
  std::string event_id;
  int32_t event_kind = 0;
  int64_t keep_end_time = 0;
  int32_t step = 0;
  std::vector<int32_t> reward_index;

  OnlineRewardCaptainData() = default;
  OnlineRewardCaptainData(std::string eventId, int32_t eventKind, int64_t keepEndTime, int32_t currentStep,
                          std::vector<int32_t> rewardIndex)
      : event_id(std::move(eventId)),
        event_kind(eventKind),
        keep_end_time(keepEndTime),
        step(currentStep),
        reward_index(std::move(rewardIndex)) {}

  static void DescribeFields(Zov::X::Fields<OnlineRewardCaptainData>& f) {
    f("event_id", &OnlineRewardCaptainData::event_id)("event_kind", &OnlineRewardCaptainData::event_kind)
     ("keep_end_time", &OnlineRewardCaptainData::keep_end_time)("step", &OnlineRewardCaptainData::step)
     ("reward_index", &OnlineRewardCaptainData::reward_index, Zov::X::kNullCollection);
  }
};

// One friend-invitation mission.
struct InvitationMission : Zov::X::XObject {
  ZOV_RECORD(InvitationMission, Zov::X::XObject, "Zov.Data.Source.Packet.InvitationMission")
  int32_t mission_id = 0;
  int32_t value = 0;
  int32_t flags = 0;
  int32_t goal = 0;

  static void DescribeFields(Zov::X::Fields<InvitationMission>& f) {
    f("mission_id", &InvitationMission::mission_id)("value", &InvitationMission::value)
     ("flags", &InvitationMission::flags)("goal", &InvitationMission::goal);
  }
};

void RegisterGuidanceRecords();

}  // namespace Zov::Data::Source::Packet
