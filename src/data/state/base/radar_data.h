#pragma once
// What the player sees coming: the radar's approaching fleets (each with its
// own countdown) and the situation list behind them, the entries of the guild
// war screens, and the count that limits how often the departure power-up
// guide opens.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/itimer.h"
#include "data/records/account_records.h"
#include "data/records/fleet_records.h"
#include "data/records/guild_war_records.h"
#include "data/state/base/radar_type.h"
#include "data/state/local_records.h"
#include "data/state/target_data.h"
#include "platform/rx/disposable.h"

namespace Zov::Data::Target {

namespace RadarDetail {
namespace P = Zov::Data::Source::Packet;
}  // namespace RadarDetail

// The approaches to the player's station by event id. An approach leaves with
// a delete record, a rebuild without it, or the end of its countdown (which
// announces nothing).
class RadarApproachList : public TargetOf<RadarDetail::P::AddRadarNotify, RadarDetail::P::DeleteRadarNotify> {
 public:
  using RadarNotify = RadarDetail::P::RadarNotify;
  static constexpr const char* FullName = "Zov.Data.Target.RadarApproachList";

  RadarApproachList() = default;
  RadarApproachList(const RadarApproachList&) = delete;
  RadarApproachList& operator=(const RadarApproachList&) = delete;
  // Ends the countdowns' subscriptions, so no countdown reaches a list that is gone.
  ~RadarApproachList() override;

  // Adds or renews an approach (a record without one only wakes the listeners).
  bool UpdateBy(const std::shared_ptr<RadarDetail::P::AddRadarNotify>& source) override;
  bool UpdateBy(const std::shared_ptr<RadarDetail::P::DeleteRadarNotify>& source) override;

  // Rebuilds every approach from a situation list; the ignore marks of the
  // approaches held are copied onto their situations first. Fires no change.
  void UpdateApproachInfo(std::vector<RadarDetail::P::Situation>& situations);
  // The same for a list the caller keeps unchanged (the marks go to a copy).
  void UpdateApproachInfo(const std::vector<RadarDetail::P::Situation>& situations);
  // Holds the approach and starts its countdown to its end time. An id held
  // already is replaced.
  void AddApproachNotify(const std::string& eventID, const std::shared_ptr<RadarNotify>& notify);
  void RemoveApproachNotify(const std::string& eventID);

  // Approaches not ignored, by the group of their type.
  int32_t AttackCount() const;
  int32_t SupportCount() const;
  int32_t ScoutCount() const;
  // Every approach held, ignored ones included.
  int32_t TotalCount() const { return static_cast<int32_t>(dic_approach.size()); }

  static bool IsAttackNotify(const RadarNotify& notify);
  static bool IsSupportNotify(const RadarNotify& notify);
  static bool IsScoutNotify(const RadarNotify& notify);

  // Fires no change.
  void SetIgnore(const std::string& eventID);
  // True for an id not held.
  bool IsIgnore(const std::string& eventID) const;

  // The three maps always hold the same ids.
  std::map<std::string, std::shared_ptr<RadarNotify>> dic_approach;
  std::map<std::string, Vantel::Utility::ITimerPtr> dic_timer;
  std::map<std::string, Rx::Disposable> dic_disposable;

 private:
  void SubscribeEnd(const std::string& eventID);
  int32_t CountIf(bool (*test)(const RadarNotify&)) const;
};

// The radar's full situation list; each new list rebuilds the approaches.
class SituationDataList : public TargetOf<RadarDetail::P::SituationList> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.SituationDataList";
  bool UpdateBy(const std::shared_ptr<RadarDetail::P::SituationList>& source) override;

  // The list of the last record (empty before the first).
  std::vector<RadarDetail::P::Situation>& situation_list();

 private:
  std::shared_ptr<RadarDetail::P::SituationList> _record;
  std::vector<RadarDetail::P::Situation> _empty;
};

// One entry of the guild war screens: an assembly with its fleets and its
// countdown. Not a store target; the screen that builds it disposes it.
class BattleInfo {
 public:
  using AssembleInfo = RadarDetail::P::AssembleInfo;
  using FleetInfo = RadarDetail::P::FleetInfo;

  BattleInfo(std::shared_ptr<AssembleInfo> assembleInfo, std::vector<FleetInfo> fleetInfos, bool isGathering,
             bool isEventType, bool isHighlight);
  BattleInfo(const BattleInfo&) = delete;
  BattleInfo& operator=(const BattleInfo&) = delete;
  ~BattleInfo();

  // Runs the callback once, 1 second after the countdown ends.
  Rx::Disposable AddOnEndObservable(std::function<void()> callback);
  void Dispose();

  bool IsAttack() const;
  bool IsAttackObject() const;
  bool IsAttackOccpuyObject() const;
  bool IsDefence() const;
  bool IsDefenceObject() const;
  bool IsDefenceOccupyBuilding() const;
  bool IsAttackAssembleWait() const;
  bool IsDefenceAssembleWait() const;
  // The defending fleets of this assembly on the enemy lists (waiting first,
  // then moving); none when it is on neither. A copy: the guild board it comes
  // from is replaced by every battle record.
  std::optional<std::vector<FleetInfo>> GetDefenceFleetInfo() const;
  bool AlreadyJoinDefenceAssemble() const;
  bool AlreadyJoinAssemble() const;

  const std::shared_ptr<AssembleInfo>& AssembleInfo_() const { return _assembleInfo; }
  const std::vector<FleetInfo>& FleetInfos() const { return _fleetInfos; }
  const Vantel::Utility::ITimerPtr& Timer() const { return _timer; }

  bool IsGathering = false;
  bool IsEventType = false;
  bool IsHighlight = false;

 private:
  std::string Id() const;
  std::shared_ptr<AssembleInfo> _assembleInfo;
  std::vector<FleetInfo> _fleetInfos;
  Vantel::Utility::ITimerPtr _timer;
};

// How often the departure power-up guide has been opened.
class TargetDepartPowerUpGuideOpenCount
    : public TargetOf<Zov::Data::Source::SourceDepartPowerUpGuideOpenCount, RadarDetail::P::AccountExtraInfo> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.TargetDepartPowerUpGuideOpenCount";
  bool UpdateBy(const std::shared_ptr<Zov::Data::Source::SourceDepartPowerUpGuideOpenCount>& source) override;
  bool UpdateBy(const std::shared_ptr<RadarDetail::P::AccountExtraInfo>& source) override;
  // The setting "DEPART_POWERUP_POPUP_COUNT" is at least the count.
  bool IsAbleOpenDepartPowerUpGuide() const;
  int32_t OpenCount() const { return _openCount; }

 private:
  int32_t _openCount = 0;
};

}  // namespace Zov::Data::Target
