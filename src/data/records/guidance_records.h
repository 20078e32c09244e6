/*
 * Declares plain data carriers, in two kinds: records derived from SourceData, which are passed as
 * whole messages, and records derived from XObject, which are mostly the elements inside them.
 * Many messages have a default constructor beside one that fills the fields from an answer's
 * parts, either by moving the given lists in or by converting each element. Several messages share
 * one shape and differ just in type, so the type carries the meaning, such as set against add.
 * Each record names its base and full name in ZOV_RECORD_DECLARE, which must agree with the struct
 * itself, and needs matching registration and definition lines in the .cpp file.
 */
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
  // Unlike most element records here, this one derives from SourceData rather than XObject,
  // although it is also used as a list element.
  ZOV_RECORD_DECLARE(PacketTutorial, Zov::Data::SourceData, "Zov.Data.Source.Packet.PacketTutorial")
  ZOV_FIELDS(
    (std::string, tutorial_id)
    (int32_t, flag))
};

// The client's form of a PacketTutorial, used by the three tutorial messages below.
struct DataTutorial : Zov::X::XObject {
  ZOV_RECORD_DECLARE(DataTutorial, Zov::X::XObject, "Zov.Data.Source.Packet.DataTutorial")

  DataTutorial() = default;
  // Id takes tutorial_id and State takes flag, both unchanged, so any number the answer sends
  // arrives as State without a range check.
  explicit DataTutorial(const PacketTutorial& tutorial) : Id(tutorial.tutorial_id), State(tutorial.flag) {}

  ZOV_FIELDS(
    (std::string, Id)
    (int32_t, State))
};

// Carries a list of tutorial states converted from packet form; the packet records themselves are
// not kept.
struct SourceInitializeTurorials : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(SourceInitializeTurorials, Zov::Data::SourceData, "Zov.Data.Source.Packet.SourceInitializeTurorials")

  SourceInitializeTurorials() = default;
  // One entry per tutorial, in order.
  explicit SourceInitializeTurorials(const std::vector<PacketTutorial>& tutorials);

  // Inside this struct the plain name Data means this list and not the namespace Zov::Data, so
  // namespace uses must stay qualified.
  ZOV_FIELDS(
    (std::vector<DataTutorial>, Data, Zov::X::kNullCollection))
};

// Has the same shape as SourceInitializeTurorials but is a separate type, so the two can be told
// apart by type alone.
struct SourceSetTurorials : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(SourceSetTurorials, Zov::Data::SourceData, "Zov.Data.Source.Packet.SourceSetTurorials")

  SourceSetTurorials() = default;
  // One entry per tutorial, in order.
  explicit SourceSetTurorials(const std::vector<PacketTutorial>& tutorials);

  ZOV_FIELDS(
    (std::vector<DataTutorial>, Data, Zov::X::kNullCollection))
};

// The single-step counterpart of SourceSetTurorials: it holds one entry behind a shared pointer in
// place of a list.
struct SourceSetTurorial : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(SourceSetTurorial, Zov::Data::SourceData, "Zov.Data.Source.Packet.SourceSetTurorial")

  SourceSetTurorial() = default;
  // Always allocates a new DataTutorial, so a record built this way has a non-null Data. Copies of
  // the pointer share that one entry, and a change through one is seen through the others.
  explicit SourceSetTurorial(const PacketTutorial& tutorial)
      : Data(std::make_shared<DataTutorial>(tutorial)) {}

  // The default constructor does not build an entry, so check the pointer before use when the
  // record may have come from there.
  ZOV_FIELDS(
    (std::shared_ptr<DataTutorial>, Data))
};

// One game guide entry: ID is the dictionary key as text, and State is the number stored under it.
struct GameGuideState : Zov::X::XObject {
  ZOV_RECORD_DECLARE(GameGuideState, Zov::X::XObject, "Zov.Data.Source.Packet.GameGuideState")
  ZOV_FIELDS(
    (std::string, ID)
    (int32_t, State))
};

// Flattens a dictionary of guide states into a list, so a reader looking for one ID has to search
// List.
struct GameGuideStates : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(GameGuideStates, Zov::Data::SourceData, "Zov.Data.Source.Packet.GameGuideStates")

  GameGuideStates() = default;
  // One entry per pair (ID = key, State = value); no object gives an empty list.
  explicit GameGuideStates(const Zov::X::Dict<int32_t>* guideInfo);

  // An empty list does not tell whether the constructor was given a null pointer or a dictionary
  // without entries.
  ZOV_FIELDS(
    (std::vector<GameGuideState>, List, Zov::X::kNullCollection))
};

// Shaped like GameGuideState, but the number is a count rather than a state.
struct GameGuideReward : Zov::X::XObject {
  ZOV_RECORD_DECLARE(GameGuideReward, Zov::X::XObject, "Zov.Data.Source.Packet.GameGuideReward")
  ZOV_FIELDS(
    (std::string, ID)
    (int32_t, Count))
};

// The reward counterpart of GameGuideStates, built from a dictionary in the same way.
struct GameGuideRewards : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(GameGuideRewards, Zov::Data::SourceData, "Zov.Data.Source.Packet.GameGuideRewards")

  GameGuideRewards() = default;
  // One entry per pair (ID = key, Count = value); no object gives an empty list.
  explicit GameGuideRewards(const Zov::X::Dict<int32_t>* rewards);

  ZOV_FIELDS(
    (std::vector<GameGuideReward>, List, Zov::X::kNullCollection))
};

// Names one scenario by its key; SourceScenarioRemove has the same field, so the type alone
// separates adding from removing.
struct SourceScenarioAdd : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(SourceScenarioAdd, Zov::Data::SourceData, "Zov.Data.Source.Packet.SourceScenarioAdd")

  SourceScenarioAdd() = default;
  // Being explicit, this keeps a bare integer from turning silently into an add message. The key
  // is stored without a check.
  explicit SourceScenarioAdd(int32_t key) : ScenarioSubMetaKey(key) {}

  ZOV_FIELDS(
    (int32_t, ScenarioSubMetaKey))
};

// The counterpart of SourceScenarioAdd, holding the key of the scenario to remove.
struct SourceScenarioRemove : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(SourceScenarioRemove, Zov::Data::SourceData, "Zov.Data.Source.Packet.SourceScenarioRemove")

  SourceScenarioRemove() = default;
  explicit SourceScenarioRemove(int32_t key) : ScenarioSubMetaKey(key) {}

  ZOV_FIELDS(
    (int32_t, ScenarioSubMetaKey))
};

// Carries a list of screen keys under the set type; SourceUnlockedUIAdd carries the same kind of
// list under the add type.
struct SourceUnlockedUISet : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(SourceUnlockedUISet, Zov::Data::SourceData, "Zov.Data.Source.Packet.SourceUnlockedUISet")

  SourceUnlockedUISet() = default;
  // The list is taken by value and moved in: a caller passing a temporary avoids a copy, and one
  // passing a named vector keeps its own. The other constructors here that take lists by value
  // work alike.
  explicit SourceUnlockedUISet(std::vector<int32_t> keys) : UIKeys(std::move(keys)) {}

  ZOV_FIELDS(
    (std::vector<int32_t>, UIKeys, Zov::X::kNullCollection))
};

// Duplicate keys are stored as given; nothing here compares them with keys already unlocked.
struct SourceUnlockedUIAdd : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(SourceUnlockedUIAdd, Zov::Data::SourceData, "Zov.Data.Source.Packet.SourceUnlockedUIAdd")

  SourceUnlockedUIAdd() = default;
  explicit SourceUnlockedUIAdd(std::vector<int32_t> keys) : UIKeys(std::move(keys)) {}

  ZOV_FIELDS(
    (std::vector<int32_t>, UIKeys, Zov::X::kNullCollection))
};

// Extends Mission with the goal, a start value and a reward time. The id and flags that
// SourceSectorAchievementMissionState sorts by are inherited from Mission.
struct SectorAchievementMissionData : Mission {
  ZOV_RECORD_DECLARE(SectorAchievementMissionData, Mission, "Zov.Data.Source.Packet.SectorAchievementMissionData")
  ZOV_FIELDS(
    (int32_t, goal)
    (int32_t, init_value)
    (int64_t, reward_time))
};

// The part of a mission kept while its reward is ready: the id and the reward time, without
// progress or goal.
struct SectorAchievementMissionRewardStateData : Zov::X::XObject {
  ZOV_RECORD_DECLARE(SectorAchievementMissionRewardStateData, Zov::X::XObject,
             "Zov.Data.Source.Packet.SectorAchievementMissionRewardStateData")

  ZOV_FIELDS(
    (std::string, mission_id)
    (int64_t, reward_time))
};

// One log entry. The id and log_id fields are separate numbers and must not be swapped, and
// message_param holds named text values.
struct SectorAchievementLogData : Zov::X::XObject {
  ZOV_RECORD_DECLARE(SectorAchievementLogData, Zov::X::XObject, "Zov.Data.Source.Packet.SectorAchievementLogData")
  ZOV_FIELDS(
    (int32_t, id)
    (int32_t, log_id)
    (std::string, achievement_key)
    (Zov::X::Dict<std::string>, message_param)
    (int64_t, create_time))
};

// One pop-up, tied to its mission by mission_id, the same kind of text id that
// SourceSectorAchievementAddPopupList uses for removals.
struct SectorAchievementPopupData : Zov::X::XObject {
  ZOV_RECORD_DECLARE(SectorAchievementPopupData, Zov::X::XObject, "Zov.Data.Source.Packet.SectorAchievementPopupData")
  ZOV_FIELDS(
    (std::string, mission_id)
    (Zov::X::Dict<std::string>, message_param))
};

// Carries the full mission records, where SourceSectorAchievementMissionState carries just ids and
// reward times.
struct SourceSectorAchievementMissions : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(SourceSectorAchievementMissions, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.SourceSectorAchievementMissions")

  SourceSectorAchievementMissions() = default;
  explicit SourceSectorAchievementMissions(std::vector<SectorAchievementMissionData> missions)
      : Missions(std::move(missions)) {}

  ZOV_FIELDS(
    (std::vector<SectorAchievementMissionData>, Missions, Zov::X::kNullCollection))
};

// Splits missions by state into reward-ready ones and finished ones, with a third list for the
// player's own completed missions.
struct SourceSectorAchievementMissionState : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(SourceSectorAchievementMissionState, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.SourceSectorAchievementMissionState")

  SourceSectorAchievementMissionState() = default;
  // The sector notice's reward states and completed keys; the player's list starts empty.
  SourceSectorAchievementMissionState(std::vector<SectorAchievementMissionRewardStateData> rewards,
                                      std::vector<std::string> completed)
      : RewardMissoins(std::move(rewards)), CompleteMissionKeys(std::move(completed)) {}
  // The last two lists have the same type, so swapping them would compile; the general completed
  // keys come before the player's own.
  SourceSectorAchievementMissionState(std::vector<SectorAchievementMissionRewardStateData> rewards,
                                      std::vector<std::string> completed, std::vector<std::string> myCompleted)
      : RewardMissoins(std::move(rewards)),
        CompleteMissionKeys(std::move(completed)),
        MyCompleteMissionKeys(std::move(myCompleted)) {}
  // From sector missions: those ready to reward (flags 2) become reward states, those
  // complete or past their reward period (flags 3 or 4) completed keys, in list order.
  explicit SourceSectorAchievementMissionState(const std::vector<SectorAchievementMissionData>& missions);

  // The element types differ on purpose of use: a reward-ready mission needs its time, while a
  // completed one is known by its id alone.
  ZOV_FIELDS(
    (std::vector<SectorAchievementMissionRewardStateData>, RewardMissoins, Zov::X::kNullCollection)
    (std::vector<std::string>, CompleteMissionKeys, Zov::X::kNullCollection)
    (std::vector<std::string>, MyCompleteMissionKeys, Zov::X::kNullCollection))
};

// Holds the same first two lists as SourceSectorAchievementMissionState, but has no list for the
// player's own missions.
struct SourceSectorAchievementClearMission : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(SourceSectorAchievementClearMission, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.SourceSectorAchievementClearMission")

  SourceSectorAchievementClearMission() = default;
  SourceSectorAchievementClearMission(std::vector<SectorAchievementMissionRewardStateData> rewards,
                                      std::vector<std::string> completed)
      : RewardMissoins(std::move(rewards)), CompleteMissionKeys(std::move(completed)) {}

  ZOV_FIELDS(
    (std::vector<SectorAchievementMissionRewardStateData>, RewardMissoins, Zov::X::kNullCollection)
    (std::vector<std::string>, CompleteMissionKeys, Zov::X::kNullCollection))
};

// Pairs the last log index read with the current one, so that the two can be compared.
struct SourceSectorAchievementLogIndex : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(SourceSectorAchievementLogIndex, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.SourceSectorAchievementLogIndex")

  SourceSectorAchievementLogIndex() = default;
  // Takes both values from the caller and does not consult RecordContext, unlike the one-argument
  // form. Both are int32_t, so the order matters: last read first, then current.
  SourceSectorAchievementLogIndex(int32_t lastRead, int32_t current)
      : LastReadLogIndex(lastRead), CurrentLogIndex(current) {}
  // From the sector notice: a new current index; the last-read index stays what the log state holds.
  explicit SourceSectorAchievementLogIndex(int32_t current);

  ZOV_FIELDS(
    (int32_t, LastReadLogIndex)
    (int32_t, CurrentLogIndex))
};

// Carries log entries in the order given; the constructor does not sort them by create_time or
// drop repeated ids.
struct SourceSectorAchievementLogs : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(SourceSectorAchievementLogs, Zov::Data::SourceData, "Zov.Data.Source.Packet.SourceSectorAchievementLogs")

  SourceSectorAchievementLogs() = default;
  explicit SourceSectorAchievementLogs(std::vector<SectorAchievementLogData> logs) : Logs(std::move(logs)) {}

  ZOV_FIELDS(
    (std::vector<SectorAchievementLogData>, Logs, Zov::X::kNullCollection))
};

// Ties a list of cleared mission ids to one sector.
struct SourceSectorAchievementAreaMission : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(SourceSectorAchievementAreaMission, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.SourceSectorAchievementAreaMission")

  SourceSectorAchievementAreaMission() = default;
  SourceSectorAchievementAreaMission(int32_t sectorId, std::vector<std::string> cleared)
      : SectorId(sectorId), ClearMissions(std::move(cleared)) {}

  ZOV_FIELDS(
    (int32_t, SectorId)
    (std::vector<std::string>, ClearMissions, Zov::X::kNullCollection))
};

// Carries pop-ups under the set type, while SourceSectorAchievementAddPopupList describes a change
// with additions and removals.
struct SourceSectorAchievementSetPopupList : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(SourceSectorAchievementSetPopupList, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.SourceSectorAchievementSetPopupList")

  SourceSectorAchievementSetPopupList() = default;
  explicit SourceSectorAchievementSetPopupList(std::vector<SectorAchievementPopupData> popups)
      : Popups(std::move(popups)) {}

  ZOV_FIELDS(
    (std::vector<SectorAchievementPopupData>, Popups, Zov::X::kNullCollection))
};

struct SourceSectorAchievementAddPopupList : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(SourceSectorAchievementAddPopupList, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.SourceSectorAchievementAddPopupList")

  SourceSectorAchievementAddPopupList() = default;
  // The pop-ups the player removed; no pop-ups are added.
  explicit SourceSectorAchievementAddPopupList(std::vector<std::string> removed)
      : RemoveMissionIds(std::move(removed)) {}

  // Additions are whole pop-up records, but removals need just the mission id. A caller with
  // pop-ups to add must fill AddPopups after construction, as no constructor takes them.
  ZOV_FIELDS(
    (std::vector<SectorAchievementPopupData>, AddPopups, Zov::X::kNullCollection)
    (std::vector<std::string>, RemoveMissionIds, Zov::X::kNullCollection))
};

// One mission of the sector project; its goal travels as text.
struct PacketSectorProjectMission : Zov::X::XObject {
  // Here value and init_value are integers while goal is a string, so comparing progress with the
  // goal means parsing the text first.
  ZOV_RECORD_DECLARE(PacketSectorProjectMission, Zov::X::XObject, "Zov.Data.Source.Packet.PacketSectorProjectMission")
  ZOV_FIELDS(
    (std::string, mission_id)
    (int32_t, value)
    (int32_t, flags)
    (std::string, goal)
    (int32_t, init_value))
};

// The field is called Mission like the base type from mission_records.h, and inside this struct
// the plain name means the field.
struct SourceUpdateSectorProjectMission : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(SourceUpdateSectorProjectMission, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.SourceUpdateSectorProjectMission")

  SourceUpdateSectorProjectMission() = default;
  explicit SourceUpdateSectorProjectMission(std::vector<PacketSectorProjectMission> missions)
      : Mission(std::move(missions)) {}

  ZOV_FIELDS(
    (std::vector<PacketSectorProjectMission>, Mission, Zov::X::kNullCollection))
};

// Three separate rank lists in one message, one each for force, commander and command center.
struct SourceUpdateSectorProjectRank : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(SourceUpdateSectorProjectRank, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.SourceUpdateSectorProjectRank")

  SourceUpdateSectorProjectRank() = default;
  // All three parameters have the same type, so a wrong order would compile; it must stay force,
  // commander, command center, as in the fields below.
  SourceUpdateSectorProjectRank(std::vector<int32_t> force, std::vector<int32_t> commander,
                                std::vector<int32_t> commandCenter)
      : ForceRank(std::move(force)), CommanderRank(std::move(commander)), CommandCenterRank(std::move(commandCenter)) {}

  ZOV_FIELDS(
    (std::vector<int32_t>, ForceRank, Zov::X::kNullCollection)
    (std::vector<int32_t>, CommanderRank, Zov::X::kNullCollection)
    (std::vector<int32_t>, CommandCenterRank, Zov::X::kNullCollection))
};

// Holds a dictionary of integers keyed by name, moved in without conversion into a list, unlike
// GameGuideRewards.
struct RoamerReward : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(RoamerReward, Zov::Data::SourceData, "Zov.Data.Source.Packet.RoamerReward")

  RoamerReward() = default;
  explicit RoamerReward(Zov::X::Dict<int32_t> reward) : reward_info(std::move(reward)) {}

  ZOV_FIELDS(
    (Zov::X::Dict<int32_t>, reward_info, Zov::X::kNullCollection))
};

// Carries just the number, apart from the rewards themselves, which travel in RoamerReward.
struct RoamerRewardCount : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(RoamerRewardCount, Zov::Data::SourceData, "Zov.Data.Source.Packet.RoamerRewardCount")

  RoamerRewardCount() = default;
  explicit RoamerRewardCount(int32_t count) : roamer_touch_count(count) {}

  ZOV_FIELDS(
    (int32_t, roamer_touch_count))
};

// The state of one online reward event: which event it is, when it ends being kept, the step
// reached and a list of reward indexes.
struct OnlineRewardCaptainData : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(OnlineRewardCaptainData, Zov::Data::SourceData, "Zov.Data.Source.Packet.OnlineRewardCaptainData")

  OnlineRewardCaptainData() = default;
  // Several parameter names differ from the fields they fill: currentStep goes to step and
  // rewardIndex to reward_index.
  OnlineRewardCaptainData(std::string eventId, int32_t eventKind, int64_t keepEndTime, int32_t currentStep,
                          std::vector<int32_t> rewardIndex)
      : event_id(std::move(eventId)),
        event_kind(eventKind),
        keep_end_time(keepEndTime),
        step(currentStep),
        reward_index(std::move(rewardIndex)) {}

  // The initializer list above follows this order, which is the order the members are constructed
  // in; keep both in step when adding a field.
  ZOV_FIELDS(
    (std::string, event_id)
    (int32_t, event_kind)
    (int64_t, keep_end_time)
    (int32_t, step)
    (std::vector<int32_t>, reward_index, Zov::X::kNullCollection))
};

// One friend-invitation mission.
struct InvitationMission : Zov::X::XObject {
  // Both mission_id and goal are integers here, whereas PacketSectorProjectMission holds them as
  // text, so the two records are not interchangeable.
  ZOV_RECORD_DECLARE(InvitationMission, Zov::X::XObject, "Zov.Data.Source.Packet.InvitationMission")
  ZOV_FIELDS(
    (int32_t, mission_id)
    (int32_t, value)
    (int32_t, flags)
    (int32_t, goal))
};

// Registers the record types declared above; a new record in this header needs its own line there.
void RegisterGuidanceRecords();

}  // namespace Zov::Data::Source::Packet
