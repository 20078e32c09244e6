#pragma once
// The sector achievement missions with their progress, and the claim state
// of every known mission with the countdown that asks again when the
// earliest claim window closes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/time/itimer.h"
#include "data/records/guidance_records.h"
#include "data/state/progress/mission_entry.h"
#include "data/state/target_data.h"
#include "platform/rx/disposable.h"

namespace Zov::Table {
struct mission_sector_achievementTableItem;
}  // namespace Zov::Table

namespace Zov::Data::Target {

class SectorAchievementMission : public Mission_<Zov::Table::mission_sector_achievementTableItem> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.SectorAchievementMission";
  explicit SectorAchievementMission(const Source::Packet::SectorAchievementMissionData& source);
  const Zov::Table::IMissionItem* BaseTableItem() const override;
  // Ready to reward while its claim window (0: none) is open.
  bool IsReadyToReward() const override;

  int32_t GoalCount = 0;
  int32_t InitCount = 0;
  int64_t RewardEndTime = 0;
  // Its row exists and is listed (LIST 1).
  bool IsShow() const;
};

class TargetSectorAchievementMissions : public TargetOf<Source::Packet::SourceSectorAchievementMissions> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.TargetSectorAchievementMissions";
  std::vector<std::shared_ptr<SectorAchievementMission>> Missions;
  std::shared_ptr<SectorAchievementMission> GetMission(int32_t missionId) const;
  bool UpdateBy(const std::shared_ptr<Source::Packet::SourceSectorAchievementMissions>& source) override;
};

class SectorAchievementMissionState {
 public:
  int32_t MissionId = 0;
  int64_t RewardEndTime = 0;
  bool IsReceiveReward = false;
  bool IsReadyToReward() const;
  // A received state never changes again.
  SectorAchievementMissionState& UpdateState(bool received, int64_t rewardEndTime);
};

class TargetSectorAchievementAlarm
    : public TargetOf<Source::Packet::SourceSectorAchievementLogIndex, Source::Packet::SourceSectorAchievementMissionState> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.TargetSectorAchievementAlarm";
  TargetSectorAchievementAlarm() = default;
  TargetSectorAchievementAlarm(const TargetSectorAchievementAlarm&) = delete;
  TargetSectorAchievementAlarm& operator=(const TargetSectorAchievementAlarm&) = delete;
  ~TargetSectorAchievementAlarm() override;

  int32_t lastReadLogIndex = 0;
  int32_t currentLogIndex = 0;
  bool IsExistMissionReward = false;

  bool UpdateBy(const std::shared_ptr<Source::Packet::SourceSectorAchievementLogIndex>& source) override;
  // Adds or updates the named states, then re-arms the countdown to the
  // earliest open claim window.
  bool UpdateBy(const std::shared_ptr<Source::Packet::SourceSectorAchievementMissionState>& source) override;

  int32_t UnreadLogCount() const { return currentLogIndex > lastReadLogIndex ? currentLogIndex - lastReadLogIndex : 0; }
  bool IsRewardableMission(int32_t missionId) const;
  bool IsAlarmMissionMainGroup(int32_t group) const;
  bool IsAlarmMissionSubGroup(int32_t group) const;
  // False for an id that is not a decimal integer; else the id's state, added when new.
  bool GetOrAddMissionStateData(const std::string& missionId, SectorAchievementMissionState*& state);
  const std::vector<SectorAchievementMissionState>& MissionStates() const { return _missionStates; }
  // The pending claim-window countdown (null when none runs).
  const Vantel::Utility::ITimerPtr& AlarmTimer() const { return _timer; }

 private:
  void DisposeTimer();
  std::vector<SectorAchievementMissionState> _missionStates;
  Vantel::Utility::ITimerPtr _timer;
  Rx::Disposable _subscription;
};

}  // namespace Zov::Data::Target
