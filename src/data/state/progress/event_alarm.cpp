#include "data/state/progress/common_targets.h"

#include "data/tables/event_tables.h"

namespace Zov::Data::Target {

namespace {

using Code = Table::event_baseTable::EventCode;

// The event code's name as the reward-centre events know it; its digits
// when the code has no name.
std::string EventCodeText(int32_t code) {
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
  return std::to_string(code);
}

}  // namespace

bool EventAlarm::UpdateBy(const std::shared_ptr<Net::Web::Extra>& source) {
  event_alarm = source ? Net::Web::GetEventAlarmList(*source) : std::vector<Net::Web::event_alarm>();
  return KeepsLast<Net::Web::Extra>::UpdateBy(source);
}

bool EventAlarm::HasAnyAlram(const std::string& eventId) const {
  for (const auto& alarm : event_alarm) {
    switch (alarm.type) {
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

}  // namespace Zov::Data::Target
