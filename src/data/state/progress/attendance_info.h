#pragma once
// The custom attendance shown last: the event's board and the player's
// consecutive and cumulative days.
#include <memory>

#include "data/records/mission_records.h"
#include "data/state/target_data.h"

namespace Zov::Data::Target {

class AttendanceInfo : public ITargetData<Source::Packet::sAttendance> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.AttendanceInfo";

  std::shared_ptr<Source::Packet::AttendanceConsecutive> my_data;
  std::shared_ptr<Source::Packet::Attendance> attendance;

  // Keeps the record's board and days; every record is a change.
  bool UpdateBy(const std::shared_ptr<Source::Packet::sAttendance>& source) override {
    my_data = source->my_data;
    attendance = source->attendance;
    return true;
  }
};

}  // namespace Zov::Data::Target
