#pragma once
// Client-state targets of events and guidance that the Common category holds.
// Each keeps what the store's callers read; the event features give them the
// rest of their behaviour.
#include <memory>

#include "data/records/account_records.h"
#include "data/records/skin_records.h"
#include "data/state/target_data.h"
#include "net/web_envelope.h"

namespace Zov::Data::Target {

// The event alarms of the last web answer.
class EventAlarm : public KeepsLast<Net::Web::Extra> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.EventAlarm";
};

class BroadcastCenterInfo : public RecordKeeper<Source::Packet::BroadcastCenterInfo> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.BroadcastCenterInfo";
};

class TargetDailyBriefing
    : public RecordKeeper<Source::Packet::SourceDailyBriefing, Source::Packet::SourceDailyBriefingNotShowToday> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.TargetDailyBriefing";
};

}  // namespace Zov::Data::Target
