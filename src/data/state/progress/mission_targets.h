#pragma once
// Client-state targets of missions, attendance, invitations and sector
// achievements that the Mission category holds. Targets without behaviour of
// their own keep the last record of each type; the sector-achievement popup
// list, the area histories, the clear signal and the log indexes follow their
// records as their readers need.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/records/fund_records.h"
#include "data/records/guidance_records.h"
#include "data/records/mail_records.h"
#include "data/records/mission_records.h"
#include "data/state/progress/attendance_info.h"
#include "data/state/progress/missions.h"
#include "data/state/progress/sector_achievement.h"
#include "data/state/progress/reward_targets.h"
#include "data/state/target_data.h"

namespace Zov::Data::Target {

namespace MissionDetail {
namespace P = Zov::Data::Source::Packet;
}  // namespace MissionDetail

#define ZOV_MISSION_TARGET(Name, ...)                                 \
  class Name : public RecordKeeper<__VA_ARGS__> {                     \
   public:                                                            \
    static constexpr const char* FullName = "Zov.Data.Target." #Name; \
  };


#undef ZOV_MISSION_TARGET

// The missions cleared in the player's own sector, gathered from every
// mission-state record (rewarded missions, then completed keys); the keys
// only grow. The last record stays readable.
class TargetSectorAchievementHistory : public RecordKeeper<MissionDetail::P::SourceSectorAchievementMissionState> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.TargetSectorAchievementHistory";
  using RecordKeeper::UpdateBy;
  // A change only when a new key was added; then the open levels are derived again.
  bool UpdateBy(const std::shared_ptr<MissionDetail::P::SourceSectorAchievementMissionState>& source) override;
  bool IsCleared(int32_t missionKey) const { return _clearMissionKeys.count(missionKey) != 0; }
  bool IsClearMission(int32_t missionKey) const { return IsCleared(missionKey); }

  // The highest open level of a resource-planet type (the key's part before
  // the first "_") or an enemy kind; 1 for one without an open row.
  int32_t GetMaxOpenLevelResourcePlanet(const std::string& type) const;
  int32_t GetMaxOpenLevelEnemy(int32_t kind) const;
  // The highest open skill_buffsp_list GRADE; 0 until the first derivation.
  int32_t MaxOpenGradeConvergence = 0;
  // Derives the open levels from the tables and the cleared keys.
  void Refresh();

 private:
  std::set<int32_t> _clearMissionKeys;
  std::map<std::string, int32_t> _maxOpenLevelResourcePlanet;
  std::map<int32_t, int32_t> _maxOpenLevelEnemy;
};

// Whether a content row that names a sector achievement is open: not for no
// row, always for key 0, else once the player's sector cleared that mission.
struct SectorAchievementDataExtension {
  template <class TRow>
  static bool IsOpenContents(const TRow* row, const TargetSectorAchievementHistory* history) {
    if (!row) return false;
    const int32_t key = row->SectorAchievementKey();
    return key == 0 || (history && history->IsCleared(key));
  }
};

// The friend invitation: the code, the players invited, the inviter, the
// reward alarms and the reward steps taken, as the last record gave them.
class FriendInviteInfo : public ITargetData<MissionDetail::P::FriendInvite> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.FriendInviteInfo";
  std::string InvitationCode;
  std::vector<MissionDetail::P::FriendInfo> InvitationList;
  std::shared_ptr<MissionDetail::P::FriendInfo> MentorInformation;
  std::vector<std::string> RewardAlarmList;
  std::vector<std::string> invite_gain_reward_step;

  bool UpdateBy(const std::shared_ptr<MissionDetail::P::FriendInvite>& source) override;
  // The friend's reward waits (exact account id; false for an empty one).
  bool IsReadyToReward(const std::string& friendAccountId) const;
};

// The invitation missions of the last record, in its order by mission id.
class NotifyFriendInvitationMissionInfo : public TargetOf<MissionDetail::P::NotifyFriendInvitationMission> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.NotifyFriendInvitationMissionInfo";
  std::vector<MissionDetail::P::InvitationMission> mission_list;
  bool UpdateBy(const std::shared_ptr<MissionDetail::P::NotifyFriendInvitationMission>& source) override;
};

// The sector log: its read and current indexes, and the last page of entries.
class TargetSectorAchievementLogs;

// One entry of the sector log, with its mission_sector_achievement_log row
// (text, icon style and shortcut) looked up on each call.
class SectorAchievementLog {
 public:
  explicit SectorAchievementLog(const TargetSectorAchievementLogs* owner) : _owner(owner) {}
  int32_t LogIndex = 0;
  int32_t LogId = 0;
  int32_t MissionId = 0;
  Zov::X::Dict<std::string> MessageParams;
  int64_t CreateTime = 0;
  std::string IconName;
  int32_t IconType = 0;

  SectorAchievementLog& UpdateLog(const MissionDetail::P::SectorAchievementLogData& source);
  bool IsRead() const;
  // The sector alarm holds an open claim for the entry's mission.
  bool IsReadyToReward() const;
  // Text 100806 with the creation time as "MM/dd/yyyy hh:mm:ss" (UTC, 12-hour clock).
  std::string CreateTimeText() const;
  // The text of the row's LOG with its tags filled from MessageParams; "" without a row.
  std::string Description() const;
  bool IsShowIcon() const;
  void RunShortCut() const;

 private:
  const TargetSectorAchievementLogs* _owner;
};

class TargetSectorAchievementLogs
    : public TargetOf<MissionDetail::P::SourceSectorAchievementLogIndex, MissionDetail::P::SourceSectorAchievementLogs> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.TargetSectorAchievementLogs";
  int32_t LastReadLogIndex = 0;
  int32_t CurrentLogIndex = 0;
  std::shared_ptr<MissionDetail::P::SourceSectorAchievementLogs> LastLogs;
  // Every entry received, in order of first arrival, and the highest index held.
  std::vector<SectorAchievementLog> Logs;
  int32_t LastLogIndex = 0;
  bool IsReceiveAllLog() const { return LastLogIndex >= CurrentLogIndex; }
  bool IsReadAllLog() const { return LastReadLogIndex == LastLogIndex; }
  bool IsReadLog(int32_t logIndex) const { return LastReadLogIndex >= logIndex; }

  bool UpdateBy(const std::shared_ptr<MissionDetail::P::SourceSectorAchievementLogIndex>& source) override;
  bool UpdateBy(const std::shared_ptr<MissionDetail::P::SourceSectorAchievementLogs>& source) override;
};

// One cleared-mission announcement that still waits to be shown.
struct SectorAchievementPopupInformation {
  std::string MissionId;
  Zov::X::Dict<std::string> MessageParam;

  SectorAchievementPopupInformation& Set(const MissionDetail::P::SectorAchievementPopupData& popup) {
    MissionId = popup.mission_id;
    MessageParam = popup.message_param;
    return *this;
  }
};

// The announcements waiting to be shown: replaced by the list the server
// keeps, then merged and trimmed as announcements are added and confirmed.
class TargetSectorAchievementPopupList
    : public TargetOf<MissionDetail::P::SourceSectorAchievementAddPopupList,
                      MissionDetail::P::SourceSectorAchievementSetPopupList> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.TargetSectorAchievementPopupList";
  std::vector<SectorAchievementPopupInformation> PopupInformations;

  bool UpdateBy(const std::shared_ptr<MissionDetail::P::SourceSectorAchievementAddPopupList>& source) override;
  bool UpdateBy(const std::shared_ptr<MissionDetail::P::SourceSectorAchievementSetPopupList>& source) override;
};

// Which map areas of one sector are open.
class SectorAchievementAreaHistory {
 public:
  explicit SectorAchievementAreaHistory(int32_t sectorId) : SectorId(sectorId) {}

  int32_t SectorId = 0;
  // The `map_area` keys open in the sector, in table row order.
  std::vector<int32_t> OpenAreaIds;

  // Takes the sector's cleared missions (keys that are not decimal integers
  // are left out) and opens every area whose mission is among them or that
  // needs none.
  void SetClearMissionKeys(const std::vector<std::string>& keys);
  bool IsOpenArea(int32_t areaId) const;
  bool IsClearMission(int32_t missionId) const;

 private:
  std::vector<int32_t> _clearMissionKeys;  // sorted, distinct
};

// The area histories by sector id: the player's own sector follows the
// mission states, other sectors come from the area mission list.
class TargetSectorAchievementAreaHistoryList
    : public TargetOf<MissionDetail::P::SourceSectorAchievementMissionState,
                      MissionDetail::P::SourceSectorAchievementAreaMission> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.TargetSectorAchievementAreaHistoryList";
  std::map<int32_t, std::shared_ptr<SectorAchievementAreaHistory>> AreaHistoryList;

  bool UpdateBy(const std::shared_ptr<MissionDetail::P::SourceSectorAchievementMissionState>& source) override;
  bool UpdateBy(const std::shared_ptr<MissionDetail::P::SourceSectorAchievementAreaMission>& source) override;
  // The sector's history, made empty when missing.
  std::shared_ptr<SectorAchievementAreaHistory> GetOrAddHistoryData(int32_t sectorId);

 private:
  const std::vector<std::string>& AreaMissionKeys();
  std::vector<std::string> _mySectorAchievementAreaMissoinKeys;
  std::vector<std::string> _areaMissionKeys;
  bool _areaMissionKeysMade = false;
};

// A signal that missions were cleared while playing: a change only when the
// notice names any mission.
class TargetSectorAchievementClearMission : public TargetOf<MissionDetail::P::SourceSectorAchievementClearMission> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.TargetSectorAchievementClearMission";
  bool UpdateBy(const std::shared_ptr<MissionDetail::P::SourceSectorAchievementClearMission>& source) override {
    if (!source) return false;
    return !source->RewardMissoins.empty() || !source->CompleteMissionKeys.empty();
  }
};

// The areas that the last live clear notice opened in the player's sector;
// a change only when it opened any.
class TargetUpdateSectorAchievementAreaHistory
    : public TargetOf<MissionDetail::P::SourceSectorAchievementClearMission> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.TargetUpdateSectorAchievementAreaHistory";
  int32_t SectorId = 0;
  std::vector<int32_t> OpenAreaIds;

  bool UpdateBy(const std::shared_ptr<MissionDetail::P::SourceSectorAchievementClearMission>& source) override;

 private:
  const std::vector<int32_t>& AreaMissionKeys();
  std::vector<int32_t> _areaMissionKeys;
  bool _areaMissionKeysMade = false;
};

}  // namespace Zov::Data::Target
