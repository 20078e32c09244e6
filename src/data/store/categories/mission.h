#pragma once
// The Mission category: the mission lists, platform missions, attendance and
// welcome rewards, the online captain reward, friend invitations and the
// sector achievements.
#include <cstdint>
#include <memory>

#include "data/store/manager.h"

namespace Zov::Data::Target {
class Missions;
class PlatformMissions;
class AttendancecheckNotify;
class OnlineRewardCaptainInfo;
class FriendInviteInfo;
class AttendanceInfo;
class TargetSectorAchievementLogs;
class TargetSectorAchievementMissions;
class TargetSectorAchievementAlarm;
class TargetSectorAchievementHistory;
class TargetSectorAchievementAreaHistoryList;
class TargetSectorAchievementPopupList;
class SectorAchievementAreaHistory;
}  // namespace Zov::Data::Target

namespace Zov::Data {

class Manager::Mission : public Manager::IDataCategory {
 public:
  Mission() { Init(); }
  // Makes the 20 containers in their fixed order and keeps 13 of them.
  void Init() override;
  void Reset() override { Init(); }

  // The current target of each kept container; a setter replaces the target
  // and runs the container's change callbacks.
  static std::shared_ptr<Target::Missions> Missions();
  static void Missions(const std::shared_ptr<Target::Missions>& value);
  static std::shared_ptr<Target::AttendancecheckNotify> Attendance();
  static void Attendance(const std::shared_ptr<Target::AttendancecheckNotify>& value);
  static std::shared_ptr<Target::FriendInviteInfo> FriendInviteInfo();
  static void FriendInviteInfo(const std::shared_ptr<Target::FriendInviteInfo>& value);
  static std::shared_ptr<Target::AttendanceInfo> AttendanceInfo();
  static void AttendanceInfo(const std::shared_ptr<Target::AttendanceInfo>& value);
  static std::shared_ptr<Target::PlatformMissions> PlatformMissions();
  static std::shared_ptr<Target::OnlineRewardCaptainInfo> OnlineRewardCaptain();
  static std::shared_ptr<Target::TargetSectorAchievementLogs> SectorAchievementLogs();
  static std::shared_ptr<Target::TargetSectorAchievementMissions> SectorAchievementMissions();
  static std::shared_ptr<Target::TargetSectorAchievementAlarm> SectorAchievementAlarm();
  static std::shared_ptr<Target::TargetSectorAchievementHistory> SectorAchievementHistory();
  static std::shared_ptr<Target::TargetSectorAchievementPopupList> SectorAchievementPopupList();

  // The area history held for the sector, or null when there is none.
  static std::shared_ptr<Target::SectorAchievementAreaHistory> GetSectorAchievementAreaHistory(int32_t sectorId);

 private:
  static std::shared_ptr<IManagedData<Target::Missions>> _missions;
  static std::shared_ptr<IManagedData<Target::PlatformMissions>> _platformMissoins;
  static std::shared_ptr<IManagedData<Target::AttendancecheckNotify>> _attendancecheck;
  static std::shared_ptr<IManagedData<Target::OnlineRewardCaptainInfo>> _onlineRewardCaptain;
  static std::shared_ptr<IManagedData<Target::FriendInviteInfo>> _friendInviteInfo;
  static std::shared_ptr<IManagedData<Target::AttendanceInfo>> _attendanceInfo;
  static std::shared_ptr<IManagedData<Target::TargetSectorAchievementLogs>> _sectorAchievementLogs;
  static std::shared_ptr<IManagedData<Target::TargetSectorAchievementMissions>> _sectorAchievementMissions;
  static std::shared_ptr<IManagedData<Target::TargetSectorAchievementAlarm>> _sectorAchievementAlarm;
  static std::shared_ptr<IManagedData<Target::TargetSectorAchievementHistory>> _sectorAchievementHistory;
  static std::shared_ptr<IManagedData<Target::TargetSectorAchievementAreaHistoryList>> _sectorAchievementHistoryList;
  static std::shared_ptr<IManagedData<Target::TargetSectorAchievementPopupList>> _sectorAchievementPopupList;
};

}  // namespace Zov::Data
