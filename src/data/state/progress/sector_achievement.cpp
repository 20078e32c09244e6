/*
 * Keeps two views of the sector achievements fed by server records: a mission list rebuilt at
 * every update, and a table of claim states that grows across updates. A state record first stores
 * the claim windows, then marks completed ids as received, then derives the reward flag and arms
 * one timer for the earliest window still to close. When that timer ends the server is asked
 * again, and the next state record repeats the cycle. Both views test a window against the
 * synchronized clock in the same way.
 */
#include "data/state/progress/sector_achievement.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "core/time/itimer.h"
#include "core/time/timer.h"
#include "data/state/state_seams.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "platform/rx/observable.h"

namespace Zov::Data::Target {

namespace P = Source::Packet;
using Vantel::Utility::Timer;

namespace {

// The end comes in seconds and is turned into ticks, the unit of the clock. The comparison is
// inclusive, so the window is still open on its last tick.
bool WindowOpen(int64_t endTime) { return endTime == 0 || Timer::SynchronizedTick() <= Engine::TimeSpan::SaturatedTicksOfSeconds(endTime); }

}  // namespace

SectorAchievementMission::SectorAchievementMission(const P::SectorAchievementMissionData& source) {
  Build(source, FullName);
  GoalCount = source.goal;
  InitCount = source.init_value;
  RewardEndTime = source.reward_time;
}

const Zov::Table::IMissionItem* SectorAchievementMission::BaseTableItem() const {
  return Zov::Table::Manager::mission_sector_achievement.GetItem(MissionId);
}

bool SectorAchievementMission::IsReadyToReward() const {
  return Flag() == FlagType::ReadyToReward && WindowOpen(RewardEndTime);
}

bool SectorAchievementMission::IsShow() const {
  const auto* row = TableItem();
  return row && row->LIST == 1;
}

// Null when the list has no such id. A pointer kept past the next update still works but refers to
// a mission that is no longer in the list.
std::shared_ptr<SectorAchievementMission> TargetSectorAchievementMissions::GetMission(int32_t missionId) const {
  const auto it = std::find_if(Missions.begin(), Missions.end(), [missionId](const auto& m) { return m->MissionId == missionId; });
  return it != Missions.end() ? *it : nullptr;
}

bool TargetSectorAchievementMissions::UpdateBy(const std::shared_ptr<P::SourceSectorAchievementMissions>& source) {
  if (!source) return false;
  // The record is the complete list, so missions it does not name disappear here.
  Missions.clear();
  for (const auto& mission : source->Missions) Missions.push_back(std::make_shared<SectorAchievementMission>(mission));
  return true;
}

// A state just added, with end time 0 and nothing received, already counts as ready.
bool SectorAchievementMissionState::IsReadyToReward() const { return !IsReceiveReward && WindowOpen(RewardEndTime); }

SectorAchievementMissionState& SectorAchievementMissionState::UpdateState(bool received, int64_t rewardEndTime) {
  // A later record may list a claimed id as a reward again; this keeps it from reopening the
  // claim.
  if (IsReceiveReward) return *this;
  IsReceiveReward = received;
  RewardEndTime = rewardEndTime;
  return *this;
}

TargetSectorAchievementAlarm::~TargetSectorAchievementAlarm() { DisposeTimer(); }

void TargetSectorAchievementAlarm::DisposeTimer() {
  // The subscription goes first, so nothing the timer does while it is disposed can reach the
  // handler.
  _subscription.Dispose();
  _subscription = Rx::Disposable();
  if (_timer) _timer->Dispose();
  _timer = nullptr;
}

bool TargetSectorAchievementAlarm::GetOrAddMissionStateData(const std::string& missionId,
                                                             SectorAchievementMissionState*& state) {
  state = nullptr;
  int32_t id = 0;
  const auto [end, error] = std::from_chars(missionId.data(), missionId.data() + missionId.size(), id);
  // Parsing stops at the first character that is no digit, so "12a" yields 12 with end before the
  // text's end and is refused; a value too large for int32_t sets error.
  if (missionId.empty() || error != std::errc() || end != missionId.data() + missionId.size()) return false;
  auto it = std::find_if(_missionStates.begin(), _missionStates.end(), [id](const auto& s) { return s.MissionId == id; });
  if (it == _missionStates.end()) {
    it = _missionStates.emplace(_missionStates.end());
    it->MissionId = id;
  }
  // Points into the vector, so a later call that adds an id can invalidate it.
  state = &*it;
  return true;
}

bool TargetSectorAchievementAlarm::UpdateBy(const std::shared_ptr<P::SourceSectorAchievementLogIndex>& source) {
  if (!source) return false;
  lastReadLogIndex = source->LastReadLogIndex;
  currentLogIndex = source->CurrentLogIndex;
  return true;
}

bool TargetSectorAchievementAlarm::UpdateBy(const std::shared_ptr<P::SourceSectorAchievementMissionState>& source) {
  if (!source) return false;
  SectorAchievementMissionState* state = nullptr;
  for (const auto& reward : source->RewardMissoins) {
    if (GetOrAddMissionStateData(reward.mission_id, state)) state->UpdateState(false, reward.reward_time);
  }
  // An id in both the reward list and a completed list ends as received with end time 0.
  for (const auto* keys : {&source->CompleteMissionKeys, &source->MyCompleteMissionKeys}) {
    for (const auto& key : *keys) {
      if (GetOrAddMissionStateData(key, state)) state->UpdateState(true, 0);
    }
  }
  // A snapshot over all states held, not just those in this record; a window that closes later
  // leaves it unchanged until the next update.
  IsExistMissionReward =
      std::any_of(_missionStates.begin(), _missionStates.end(), [](const auto& s) { return s.IsReadyToReward(); });

  const SectorAchievementMissionState* earliest = nullptr;
  for (const auto& s : _missionStates) {
    // A window without an end never closes, so it needs no countdown.
    if (!s.IsReadyToReward() || s.RewardEndTime == 0) continue;
    if (!earliest || s.RewardEndTime < earliest->RewardEndTime) earliest = &s;
  }
  // Dropped even when no new timer follows, so a countdown for a reward claimed meanwhile cannot
  // fire.
  DisposeTimer();
  if (earliest) {
    const int64_t left = Engine::TimeSpan::SaturatedTicksOfSeconds(earliest->RewardEndTime) - Timer::SynchronizedTick();
    // A window ending exactly now is still ready but leaves 0 ticks, and then no timer is armed.
    if (left > 0) {
      _timer = Timer::Create(left, int64_t{0}, false);
      // The window closed: the server's answer updates the claim states.
      _subscription = _timer->ObservableOnEnd().Subscribe([](const auto&) { SendSectorAchievementCheck(); });
      _timer->Start();
    }
  }
  return true;
}

bool TargetSectorAchievementAlarm::IsRewardableMission(int32_t missionId) const {
  const auto it = std::find_if(_missionStates.begin(), _missionStates.end(),
                               [missionId](const auto& s) { return s.MissionId == missionId; });
  return it != _missionStates.end() && it->IsReadyToReward();
}

namespace {
// An id without a table row counts as group 0, so asking for group 0 also finds ready states whose
// row is unknown.
template <class Group>
bool AnyReadyInGroup(const std::vector<SectorAchievementMissionState>& states, int32_t group, Group groupOf) {
  return std::any_of(states.begin(), states.end(), [&](const SectorAchievementMissionState& s) {
    if (!s.IsReadyToReward()) return false;
    const auto* row = Zov::Table::Manager::mission_sector_achievement.GetItem(s.MissionId);
    return (row ? groupOf(*row) : 0) == group;
  });
}
}  // namespace

bool TargetSectorAchievementAlarm::IsAlarmMissionMainGroup(int32_t group) const {
  return AnyReadyInGroup(_missionStates, group, [](const auto& row) { return row.GROUP_1; });
}

bool TargetSectorAchievementAlarm::IsAlarmMissionSubGroup(int32_t group) const {
  return AnyReadyInGroup(_missionStates, group, [](const auto& row) { return row.GROUP_2; });
}

}  // namespace Zov::Data::Target
