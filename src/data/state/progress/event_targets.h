#pragma once
// Client-state targets of the timed events that the Event category holds.
// Each keeps the last record of every type it accepts; the event features
// give them the rest of their behaviour. The roaming-ship count and the
// occupation-planet schedule keep the fields their readers take.
#include <cstdint>
#include <memory>
#include <string>

#include "data/records/account_records.h"
#include "data/records/council_records.h"
#include "data/records/event_records.h"
#include "data/records/fleet_records.h"
#include "data/records/guidance_records.h"
#include "data/records/mission_records.h"
#include "data/records/occupation_planet_records.h"
#include "data/state/progress/attendance_info.h"
#include "data/state/progress/event_center.h"
#include "data/state/progress/event_structures.h"
#include "data/state/progress/occupation_planet_war.h"
#include "data/state/progress/reward_targets.h"
#include "data/state/target_data.h"

// The socket messages are only named here (data/records/socket/notice_messages.h).
namespace Zov::Net::Socket::Protocol {
struct OCCUPATION_PLANET_WAR_EVENT_STATUS_CHANGE_NOTIFY;
}  // namespace Zov::Net::Socket::Protocol

namespace Zov::Data::Target {

namespace EventDetail {
namespace P = Zov::Data::Source::Packet;
namespace S = Zov::Net::Socket::Protocol;
}  // namespace EventDetail

#define ZOV_EVENT_TARGET(Name, ...)                                 \
  class Name : public RecordKeeper<__VA_ARGS__> {                   \
   public:                                                          \
    static constexpr const char* FullName = "Zov.Data.Target." #Name; \
  };

ZOV_EVENT_TARGET(TargetEventCollect, EventDetail::P::EventCollectLegacy, EventDetail::P::EventCollectLegacyRewardIndexList,
                 EventDetail::P::EventCollectLegacyMission, EventDetail::P::EventCollectItem)
ZOV_EVENT_TARGET(JourneyWarRankingData, EventDetail::P::JourneyWarRanking)
// A dark-zone variant: every record replaces the structure, opponents included.
template <class TRecord>
class DarkZoneStructure : public RecordKeeper<TRecord> {
 public:
  // The first opponent with exactly that account id; none for an empty id.
  const EventDetail::P::BaseDarkZoneTarget* GetTargetData(const std::string& accountId) const {
    const auto& record = this->template Last<TRecord>();
    if (accountId.empty() || !record) return nullptr;
    for (const auto& target : record->target_list) {
      if (target.account_id == accountId) return &target;
    }
    return nullptr;
  }
};

class EventStructureForDarkZoneData : public DarkZoneStructure<EventDetail::P::EventStructureForDarkZone> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.EventStructureForDarkZoneData";
};
class EventStructureForDarkZoneDeepData : public DarkZoneStructure<EventDetail::P::EventStructureForDarkZoneDeep> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.EventStructureForDarkZoneDeepData";
};
ZOV_EVENT_TARGET(OnNotifyEventDarkZoneRefreshEnemyData, EventDetail::P::OnNotifyEventDarkZoneRefreshEnemy)
ZOV_EVENT_TARGET(OnNotifyEventDarkZoneScoutData, EventDetail::P::OnNotifyEventDarkZoneScout)
ZOV_EVENT_TARGET(OnNotifyEventDarkZoneDeepScoutData, EventDetail::P::OnNotifyEventDarkZoneDeepScout)
ZOV_EVENT_TARGET(OnDarkZoneBattleResultData, EventDetail::P::OnDarkZoneBattleResult)
ZOV_EVENT_TARGET(TargetEventSectorProject, EventDetail::P::SourceUpdateSectorProjectMission,
                 EventDetail::P::SourceUpdateSectorProjectRank)

#undef ZOV_EVENT_TARGET

// The number of rewarded roaming-ship touches today, from the roaming reward
// answer or from the login snapshot; every record is a change.
class OnRoamerRewardCount
    : public TargetOf<EventDetail::P::AccountExtraInfo, EventDetail::P::RoamerRewardCount> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnRoamerRewardCount";
  int32_t roamer_touch_count = 0;

  bool UpdateBy(const std::shared_ptr<EventDetail::P::AccountExtraInfo>& source) override {
    roamer_touch_count = source->roamer_touch_count;
    return true;
  }
  bool UpdateBy(const std::shared_ptr<EventDetail::P::RoamerRewardCount>& source) override {
    roamer_touch_count = source->roamer_touch_count;
    return true;
  }
};

// The occupation-planet event schedule; none before the first record.
class OnOccupationPlanetEventInfo : public TargetOf<EventDetail::P::OccupationPlanetEventInfo> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnOccupationPlanetEventInfo";
  std::shared_ptr<EventDetail::P::OccupationPlanetEventInfo> EventInfo;

  bool UpdateBy(const std::shared_ptr<EventDetail::P::OccupationPlanetEventInfo>& source) override {
    EventInfo = source;
    return true;
  }
};

}  // namespace Zov::Data::Target
