#pragma once
// Client-state targets of the timed events that the Event category holds:
// the event centre, the event structures, the occupation-planet war, the dark
// zone, the collect event, the sector project and the journey-war rankings
// (each in its own header, gathered here), the roaming-ship count and the
// occupation-planet schedule.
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
#include "data/state/progress/collect_sector_journey.h"
#include "data/state/progress/dark_zone.h"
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

// The number of rewarded roaming-ship touches today, from the roaming reward
// answer or from the login snapshot; every record is a change.
class OnRoamerRewardCount
    : public TargetOf<EventDetail::P::AccountExtraInfo, EventDetail::P::RoamerRewardCount> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnRoamerRewardCount";
  int32_t roamer_touch_count = 0;

  bool UpdateBy(const std::shared_ptr<EventDetail::P::AccountExtraInfo>& source) override {
    if (!source) return false;
    roamer_touch_count = source->roamer_touch_count;
    return true;
  }
  bool UpdateBy(const std::shared_ptr<EventDetail::P::RoamerRewardCount>& source) override {
    if (!source) return false;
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
