#pragma once
// The player's mission lists: the main missions (recommended and general),
// the daily, beginner and comeback seven-day and voyage-log missions, with the
// extra-reward counter, the reward records and the banner's present missions;
// the platform missions; and the two notices of a socket update that made a
// mission ready.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "data/records/fund_records.h"
#include "data/records/mission_records.h"
#include "data/state/progress/mission_entry.h"
#include "data/state/target_data.h"

namespace Zov::Table {
enum class MissionKind : int32_t;
}  // namespace Zov::Table

namespace Zov::Data::Target {

class Missions
    : public TargetOf<Source::Packet::MissionDatas, Source::Packet::MainMissionData, Source::Packet::SocketMissionDatas,
                      Source::Packet::MissionExtra, Source::Packet::DailyMissionData,
                      Source::Packet::SocketSevenDaysMissionDatas, Source::Packet::FundCenterVoyageLogList,
                      Source::Packet::SocketDailyMissionDatas> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.Missions";
  using MissionList = std::vector<std::shared_ptr<Mission>>;

  std::shared_ptr<Source::Packet::DailyMissionReward> DailyMissionInfo;

  // Full list: replaces the lists it names (an absent or empty part leaves
  // its list), the counter and the three reward records.
  bool UpdateBy(const std::shared_ptr<Source::Packet::MissionDatas>& source) override;
  // After a main-mission reward: rebuilds both main lists.
  bool UpdateBy(const std::shared_ptr<Source::Packet::MainMissionData>& source) override;
  // Main-mission notice: merges by id; false while a main list is missing.
  bool UpdateBy(const std::shared_ptr<Source::Packet::SocketMissionDatas>& source) override;
  bool UpdateBy(const std::shared_ptr<Source::Packet::MissionExtra>& source) override;
  bool UpdateBy(const std::shared_ptr<Source::Packet::DailyMissionData>& source) override;
  // Seven-day notice: merges every record into both seven-day lists.
  bool UpdateBy(const std::shared_ptr<Source::Packet::SocketSevenDaysMissionDatas>& source) override;
  // The first product's voyage-log missions, merged by id; false without a product.
  bool UpdateBy(const std::shared_ptr<Source::Packet::FundCenterVoyageLogList>& source) override;
  // Daily notice: merges by id and shows a toast for a mission that became ready.
  bool UpdateBy(const std::shared_ptr<Source::Packet::SocketDailyMissionDatas>& source) override;

  // The kind's live list, or null while no record created it.
  const MissionList* GetMissionList(Table::MissionKind kind) const;
  // Ready to reward first, then by sort value; ties in list order. Null
  // while the kind has no list.
  std::shared_ptr<MissionList> GetSortedMissionList(Table::MissionKind kind) const;
  // At most `count` general missions not ready to reward, by sort value.
  MissionList GetGeneralMission(int32_t count) const;
  MissionList GetReadyToRewardGeneralMission() const;
  int32_t GetMissionReadyToRewardCount(Table::MissionKind kind) const;
  // How many extra rewards the counter can pay out now.
  int32_t GetMissionExtraReadyToRewardCount() const;
  int32_t GetCurrentSenveDaysMissionPoint(Table::MissionKind kind) const;
  std::shared_ptr<Source::Packet::SevenDaysMissionReward> GetCurrentSenveDaysMissionRewardInfo(
      Table::MissionKind kind) const;
  // The first day up to maxDay with a ready mission that is open; 0 for none.
  int32_t GetSevenDayMissionReadyToRewardDay(int32_t maxDay, Table::MissionKind kind) const;

  const MissionList& PresentMission() const { return _presentMission; }
  int32_t PresentRecommandMissionCount() const { return 1; }
  // The game setting "MISSION_BANNER_NORMAL_MISSON_COUNT", read each time.
  int32_t PresentMissionCount() const;
  bool IsPresentMission(int32_t missionKey) const;
  const Target::MissionExtra& MissionExtra() const { return _missionExtra; }
  bool isMissionTriggerInitialized() const { return _isMissionTriggerInitialized; }

  void RefreshPresentMission();
  void InitializeMissionTrigger();
  void UpdateMissionViewTrigger();
  void UpdateMissionViewTrigger(const MissionList& missions);

 private:
  MissionList& ListOf(Table::MissionKind kind);
  MissionList* FindList(Table::MissionKind kind);
  void FillMain(const std::vector<Source::Packet::Mission>& records, Table::MissionKind kind, MissionList* fresh);
  // Merges main-mission notices into one main list; false when it is missing.
  bool MergeMain(const std::vector<Source::Packet::Mission>& records, Table::MissionKind kind, MissionList& fresh);
  void MergeSevenDays(const std::vector<Source::Packet::Mission>& records, Table::MissionKind kind);

  MissionList _presentMission;
  std::map<Table::MissionKind, MissionList> _missions;
  Target::MissionExtra _missionExtra;
  std::shared_ptr<Source::Packet::SevenDaysMissionReward> _sevenDaysMissionReward;
  std::shared_ptr<Source::Packet::SevenDaysMissionReward> _comebackSevenDaysMissionReward;
  int32_t _currentSevenDaysMissionPoint = 0;
  int32_t _currentComebackSevenDaysMissionPoint = 0;
  bool _isMissionTriggerInitialized = false;
};

// The platform missions of a station module, in record order.
class PlatformMissions : public TargetOf<Source::Packet::PlatformMissionData> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.PlatformMissions";
  const std::vector<std::shared_ptr<PlatformMission>>& GetMissions() const { return _missions; }
  bool UpdateBy(const std::shared_ptr<Source::Packet::PlatformMissionData>& source) override;

 private:
  std::vector<std::shared_ptr<PlatformMission>> _missions;
};

// A daily or seven-day notice arrived; whether it made a mission ready.
class OnNotifyUpdateDailyMissionsData : public TargetOf<Source::Packet::SocketDailyMissionDatas> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnNotifyUpdateDailyMissionsData";
  bool IsNewReadyToReward = false;
  bool UpdateBy(const std::shared_ptr<Source::Packet::SocketDailyMissionDatas>& source) override;
};

class OnNotifyUpdateSevenDaysMissionsData : public TargetOf<Source::Packet::SocketSevenDaysMissionDatas> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnNotifyUpdateSevenDaysMissionsData";
  bool IsNewReadyToReward = false;
  bool UpdateBy(const std::shared_ptr<Source::Packet::SocketSevenDaysMissionDatas>& source) override;
};

}  // namespace Zov::Data::Target
