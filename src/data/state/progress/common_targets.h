#pragma once
// Client-state targets of events and guidance that the Common category holds.
// Each keeps what the store's callers read; the event features give them the
// rest of their behaviour.
#include <memory>
#include <string>
#include <vector>

#include "data/records/account_records.h"
#include "data/records/skin_records.h"
#include "data/state/target_data.h"
#include "data/records/web_envelope.h"

namespace Zov::Data::Target {

// The name of a reward-centre event code, as alarms and tabs name it; its
// digits when the code has no name.
std::string EventCodeText(int32_t code);

// The event alarms of the last web answer.
class EventAlarm : public KeepsLast<Net::Web::Extra> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.EventAlarm";
  // The alarms of the last answer, in its order.
  std::vector<Net::Web::event_alarm> event_alarm;
  // Always a change, so subscribers hear of every successful answer.
  bool UpdateBy(const std::shared_ptr<Net::Web::Extra>& source) override;
  // Whether an alarm of that event is on: an "overlap" alarm by its event id,
  // a plain one by the name of its event code (its digits when the code has
  // no name).
  bool HasAnyAlram(const std::string& eventId) const;
};

// The broadcast centre as its last record gave it.
class BroadcastCenterInfo : public TargetOf<Source::Packet::BroadcastCenterInfo> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.BroadcastCenterInfo";
  int64_t last_time = 0;
  int32_t now_broadcast_center_key = 0;
  std::vector<int32_t> reward_list;
  bool UpdateBy(const std::shared_ptr<Source::Packet::BroadcastCenterInfo>& source) override;
};

// The daily summary popup: what the player gathered and defeated, how force
// and commander level grew, the recommended event, and whether the player
// asked not to see it again today.
class TargetDailyBriefing
    : public TargetOf<Source::Packet::SourceDailyBriefing, Source::Packet::SourceDailyBriefingNotShowToday> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.TargetDailyBriefing";
  static constexpr int32_t PersonalEventCode = 101;

  std::shared_ptr<Source::Packet::BriefingResourceData> ResourcePlanetGather;
  std::shared_ptr<Source::Packet::BriefingResourceData> ResourceStationGather;
  std::shared_ptr<Source::Packet::BriefingKillCountData> KillCount;
  std::shared_ptr<Source::Packet::BriefingNumberData> Force;
  std::shared_ptr<Source::Packet::BriefingNumberData> CommanderLevel;
  int32_t RecommendEventCode = 0;
  bool DoNotShowToday = false;

  // The larger of the personal event's event_base LEVEL and the setting
  // "DAILY_BRIEFING_COMMAND_CENTER_LV".
  int32_t UnlockLevel() const;
  // The command centre has reached UnlockLevel.
  bool IsUnlock() const;

  bool UpdateBy(const std::shared_ptr<Source::Packet::SourceDailyBriefing>& source) override;
  bool UpdateBy(const std::shared_ptr<Source::Packet::SourceDailyBriefingNotShowToday>& source) override;
};

}  // namespace Zov::Data::Target
