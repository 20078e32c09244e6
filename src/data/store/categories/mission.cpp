/*
 * Creates the containers for missions, attendance, rewards, friend invitations and sector
 * achievements, and gives access to their current targets. Init builds each container around a
 * fresh target, using either the record types the target lists or one named record type.
 * Containers that this class reads later are kept in static members, while the rest are only
 * created. The accessors read through those members at call time, so after another Init they
 * return the new targets, while pointers obtained earlier still refer to the old ones.
 */
#include "data/store/categories/mission.h"

#include "data/state/progress/attendance_info.h"
#include "data/state/progress/mission_targets.h"
#include "data/store/categories/category_access.h"
#include "data/store/managed_data.h"

namespace Zov::Data {

namespace P = Source::Packet;
namespace T = Target;
using detail::SetValueOf;
using detail::ValueOf;

// The containers are static, so all users share one set, and Init replaces them in place.
std::shared_ptr<IManagedData<T::Missions>> Manager::Mission::_missions;
std::shared_ptr<IManagedData<T::PlatformMissions>> Manager::Mission::_platformMissoins;
std::shared_ptr<IManagedData<T::AttendancecheckNotify>> Manager::Mission::_attendancecheck;
std::shared_ptr<IManagedData<T::OnlineRewardCaptainInfo>> Manager::Mission::_onlineRewardCaptain;
std::shared_ptr<IManagedData<T::FriendInviteInfo>> Manager::Mission::_friendInviteInfo;
std::shared_ptr<IManagedData<T::AttendanceInfo>> Manager::Mission::_attendanceInfo;
std::shared_ptr<IManagedData<T::TargetSectorAchievementLogs>> Manager::Mission::_sectorAchievementLogs;
std::shared_ptr<IManagedData<T::TargetSectorAchievementMissions>> Manager::Mission::_sectorAchievementMissions;
std::shared_ptr<IManagedData<T::TargetSectorAchievementAlarm>> Manager::Mission::_sectorAchievementAlarm;
// Holds a single history target, unlike the list container below, whose target keeps area
// histories keyed by sector id.
std::shared_ptr<IManagedData<T::TargetSectorAchievementHistory>> Manager::Mission::_sectorAchievementHistory;
std::shared_ptr<IManagedData<T::TargetSectorAchievementAreaHistoryList>> Manager::Mission::_sectorAchievementHistoryList;
std::shared_ptr<IManagedData<T::TargetSectorAchievementPopupList>> Manager::Mission::_sectorAchievementPopupList;

namespace {

// A container fed by the record types its target lists, holding a fresh target.
template <class TTarget>
typename ManagedData<TTarget>::Ptr Fresh() {
  // The target is built here, so the container has a value before any record arrives and readers
  // see a default target instead of waiting for data.
  return ManagedData<TTarget>::Create(std::make_shared<TTarget>());
}

// A container fed by one record type, holding a fresh target.
template <class TTarget, class TSource>
typename ManagedData<TTarget, TSource>::Ptr FreshOf() {
  // Naming the source type also makes it part of the container's type. The result still fits the
  // members declared with the target type alone, because they hold it through the IManagedData
  // interface.
  return ManagedData<TTarget, TSource>::Create(std::make_shared<TTarget>());
}

}  // namespace

// Running this again discards the contents of every container held here, since each is replaced by
// one with a default target. A new container needs a line here, plus a static member only if an
// accessor reads it.
void Manager::Mission::Init() {
  _missions = Fresh<T::Missions>();
  _platformMissoins = Fresh<T::PlatformMissions>();
  _attendancecheck = FreshOf<T::AttendancecheckNotify, P::OnAttendancecheckNotify>();
  // The returned pointer is dropped here and on the next line, so neither target can be reached
  // through this class's members.
  FreshOf<T::AttendanceRewardNotify, P::OnAttendanceRewardNotify>();
  FreshOf<T::WelcomeRewardNotify, P::OnWelcomeRewardNotify>();
  // A reset leaves the old online reward's countdown cancelled.
  if (const auto old = _onlineRewardCaptain ? _onlineRewardCaptain->Value() : nullptr) old->CancelCountdown();
  _onlineRewardCaptain = FreshOf<T::OnlineRewardCaptainInfo, P::OnlineRewardCaptainData>();
  _friendInviteInfo = FreshOf<T::FriendInviteInfo, P::FriendInvite>();
  // Created without a member, unlike the friend invitation info above, which has both a getter and
  // a setter.
  FreshOf<T::NotifyFriendInvitationMissionInfo, P::NotifyFriendInvitationMission>();
  _attendanceInfo = FreshOf<T::AttendanceInfo, P::sAttendance>();
  _sectorAchievementLogs = Fresh<T::TargetSectorAchievementLogs>();
  _sectorAchievementMissions = Fresh<T::TargetSectorAchievementMissions>();
  _sectorAchievementAlarm = Fresh<T::TargetSectorAchievementAlarm>();
  _sectorAchievementHistory = Fresh<T::TargetSectorAchievementHistory>();
  _sectorAchievementHistoryList = Fresh<T::TargetSectorAchievementAreaHistoryList>();
  _sectorAchievementPopupList = Fresh<T::TargetSectorAchievementPopupList>();
  // Registered for the screens that look them up, not held here.
  FreshOf<T::OnNotifyUpdateSevenDaysMissionsData, P::SocketSevenDaysMissionDatas>();
  FreshOf<T::OnNotifyUpdateDailyMissionsData, P::SocketDailyMissionDatas>();
  FreshOf<T::OnReceiveAttendanceReward, P::ReceiveAttendanceReward>();
  Fresh<T::TargetSectorAchievementClearMission>();
  Fresh<T::TargetUpdateSectorAchievementAreaHistory>();
}

std::shared_ptr<T::Missions> Manager::Mission::Missions() { return ValueOf(_missions); }
// The getter and setter share one name and differ only by the argument. The setter puts the value
// into the existing container and does not create a new one, so the member itself stays the same.
void Manager::Mission::Missions(const std::shared_ptr<T::Missions>& value) { SetValueOf(_missions, value); }
std::shared_ptr<T::AttendancecheckNotify> Manager::Mission::Attendance() { return ValueOf(_attendancecheck); }
void Manager::Mission::Attendance(const std::shared_ptr<T::AttendancecheckNotify>& value) {
  SetValueOf(_attendancecheck, value);
}
std::shared_ptr<T::FriendInviteInfo> Manager::Mission::FriendInviteInfo() { return ValueOf(_friendInviteInfo); }
void Manager::Mission::FriendInviteInfo(const std::shared_ptr<T::FriendInviteInfo>& value) {
  SetValueOf(_friendInviteInfo, value);
}
std::shared_ptr<T::AttendanceInfo> Manager::Mission::AttendanceInfo() { return ValueOf(_attendanceInfo); }
void Manager::Mission::AttendanceInfo(const std::shared_ptr<T::AttendanceInfo>& value) {
  SetValueOf(_attendanceInfo, value);
}
// From here on the targets have getters only: this code replaces them in Init alone, though a
// caller can still change a target through the returned pointer.
std::shared_ptr<T::PlatformMissions> Manager::Mission::PlatformMissions() { return ValueOf(_platformMissoins); }
std::shared_ptr<T::OnlineRewardCaptainInfo> Manager::Mission::OnlineRewardCaptain() {
  return ValueOf(_onlineRewardCaptain);
}
std::shared_ptr<T::TargetSectorAchievementLogs> Manager::Mission::SectorAchievementLogs() {
  return ValueOf(_sectorAchievementLogs);
}
std::shared_ptr<T::TargetSectorAchievementMissions> Manager::Mission::SectorAchievementMissions() {
  return ValueOf(_sectorAchievementMissions);
}
std::shared_ptr<T::TargetSectorAchievementAlarm> Manager::Mission::SectorAchievementAlarm() {
  return ValueOf(_sectorAchievementAlarm);
}
std::shared_ptr<T::TargetSectorAchievementHistory> Manager::Mission::SectorAchievementHistory() {
  return ValueOf(_sectorAchievementHistory);
}
// Returns the whole popup target, whereas the area history list below is not handed out and is
// read one sector at a time.
std::shared_ptr<T::TargetSectorAchievementPopupList> Manager::Mission::SectorAchievementPopupList() {
  return ValueOf(_sectorAchievementPopupList);
}

std::shared_ptr<T::SectorAchievementAreaHistory> Manager::Mission::GetSectorAchievementAreaHistory(int32_t sectorId) {
  // The local pointer keeps the target alive for the whole search, even if the container is
  // replaced meanwhile.
  const auto list = ValueOf(_sectorAchievementHistoryList);
  if (!list) return nullptr;
  // Uses find because indexing a map would add an empty entry for an unknown sector. If only
  // sectors 1 and 3 are listed, asking for 2 returns null and leaves the list as it was.
  const auto found = list->AreaHistoryList.find(sectorId);
  // Null can mean that the sector is not listed or that its stored pointer is null; callers can't
  // tell these from a missing list, which also gives null.
  return found != list->AreaHistoryList.end() ? found->second : nullptr;
}

}  // namespace Zov::Data
