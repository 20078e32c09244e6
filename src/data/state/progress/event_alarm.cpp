/*
 * Keeps the event alarms of the latest extra data and tells whether one of them concerns a given
 * event, comparing either by text id or by the name of the event code. The broadcast centre's
 * record is also copied here field by field.
 */
#include "data/state/progress/common_targets.h"

#include "data/tables/event_tables.h"

namespace Zov::Data::Target {

std::string EventCodeText(int32_t code) {
  using Code = Table::event_baseTable::EventCode;
  switch (static_cast<Code>(code)) {
    case Code::Attendance: return "Attendance";
    case Code::Welcome: return "Welcome";
    case Code::Dailyquest: return "Dailyquest";
    case Code::CalendarAttendance: return "CalendarAttendance";
    case Code::HorizontalAttendance: return "HorizontalAttendance";
    case Code::FriendInvite: return "FriendInvite";
    case Code::OnlineReward: return "OnlineReward";
    case Code::SevenDays: return "SevenDays";
    case Code::ComebackAttendance: return "ComebackAttendance";
    case Code::ComebackMission: return "ComebackMission";
    case Code::PackageBuy: return "PackageBuy";
    case Code::Max: return "Max";
  }
  // A code without a name becomes its decimal digits, so the result is never empty.
  return std::to_string(code);
}

bool EventAlarm::UpdateBy(const std::shared_ptr<Net::Web::Extra>& source) {
  // A null source empties the list, so earlier alarms do not linger; the base class still receives
  // the null and decides the return value.
  event_alarm = source ? Net::Web::GetEventAlarmList(*source) : std::vector<Net::Web::event_alarm>();
  return KeepsLast<Net::Web::Extra>::UpdateBy(source);
}

bool EventAlarm::HasAnyAlram(const std::string& eventId) const {
  for (const auto& alarm : event_alarm) {
    switch (alarm.type) {
      // An overlap alarm is matched by its own id, a none alarm by its code's name, such as
      // "Welcome".
      case Net::Web::event_plural_type::overlap:
        if (alarm.event_id == eventId) return true;
        break;
      case Net::Web::event_plural_type::none:
        if (EventCodeText(alarm.event_code) == eventId) return true;
        break;
    }
  }
  return false;
}

bool BroadcastCenterInfo::UpdateBy(const std::shared_ptr<Source::Packet::BroadcastCenterInfo>& source) {
  if (!source) return false;
  last_time = source->last_time;
  now_broadcast_center_key = source->now_broadcast_center_key;
  reward_list = source->reward_list;
  return true;
}

}  // namespace Zov::Data::Target
