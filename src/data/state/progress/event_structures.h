/*
 * Splits the event data into types that inherit BaseEvent, whose state is read from the shared
 * countdowns by event code, and types that merely store what a record gives them. Each type filled
 * by the server derives from TargetOf for its packet and takes the record in UpdateBy. The reward
 * page types have no UpdateBy; they build their item list from the tables on first demand.
 */
#pragma once
// The player's own state of each timed event whose page shows progress: a
// common base with the event's times and its state through the shared event
// countdowns, and one structure per event that takes the server's record.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/time/itimer.h"
#include "data/records/event_records.h"
#include "data/records/fleet_records.h"
#include "data/records/person.h"
#include "data/records/term.h"
#include "data/state/progress/event_center.h"
#include "data/state/target_data.h"
#include "platform/engine/date_time.h"

namespace Zov::Data::Target {

// Stores no state of its own: State() asks the timers under event_code at each call, so the code
// has to be set before the answer means anything.
class BaseEvent {
 public:
  virtual ~BaseEvent() = default;

  int32_t event_code = 0;
  std::string event_id;
  // Both times are converted from the record's seconds by RecordContext::ToDate. They are for
  // reading; changing them does not move the countdown or the state.
  Engine::DateTime start_time;
  Engine::DateTime end_time;
  // True only when the record's value is exactly 1; any other number counts as not taking part.
  bool can_participate = false;

  // Ing while the event's running countdown works, Soon while its coming one
  // does, else End. The countdowns are shared with the event centre.
  EveneCenter::State State() const;

 protected:
  // Takes the record's id, code, times and participation, and sets the
  // countdown of the state the record's times give (none once ended).
  void UpdateByInter(const Source::Packet::BaseEventStructure& record);
};

// An event page's reward items, built from event_reward_ui once.
class EventStructureWithReward : public BaseEvent {
 public:
  // No value means the table has not been searched yet; an empty list means it was searched and
  // held no row for the key.
  std::optional<std::vector<int32_t>> reward_index;
  // The ITEM values of the key's event_reward_ui rows by KEY; the first
  // call's list is kept and answered to every later call.
  const std::vector<int32_t>& GetRewardList(int32_t key);
};

// The key is compared with the EVENT_CODE column of event_reward_ui. This class and the next two
// differ only in that key, and each object keeps to one key because the list is built only once.
class EventStructureForPirateRaidData : public EventStructureWithReward {
 public:
  const std::vector<int32_t>& RewardList() { return GetRewardList(105); }
};
class EventStructureForNocturnFestaData : public EventStructureWithReward {
 public:
  const std::vector<int32_t>& RewardList() { return GetRewardList(106); }
};
class EventStructureForSunkData : public EventStructureWithReward {
 public:
  const std::vector<int32_t>& RewardList() { return GetRewardList(107); }
};

// Does not inherit BaseEvent, so it has no State(); the times stay as the record's raw numbers and
// no countdown is set from them.
class EventStructureForPersonalData : public TargetOf<Source::Packet::EventStructureForPersonal> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.EventStructureForPersonalData";
  int32_t EventCode = 0;
  int64_t StartTime = 0;
  int64_t EndTime = 0;
  int32_t Kind = 0;
  int32_t Point = 0;
  std::vector<int32_t> RewardIndex;
  int32_t MissionKey = 0;
  int32_t MyRank = 0;
  bool UpdateBy(const std::shared_ptr<Source::Packet::EventStructureForPersonal>& source) override;
};

// Inherits State(), yet its UpdateBy sets no countdown, so the state depends on one set elsewhere
// for the same code, for example by the event centre. event_id and can_participate keep their
// defaults.
class EventStructureForSectorData : public BaseEvent, public TargetOf<Source::Packet::EventStructureForSector> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.EventStructureForSectorData";
  std::vector<int32_t> reward_index;
  int32_t point = 0;
  int64_t sector_point = 0;
  int32_t mission_group_key = 0;
  int32_t rotate = 0;
  int32_t grade_rank = 0;
  // Derived from rotate at each update rather than read from the record, so the two have to change
  // together.
  int32_t reward_point_code = 0;
  bool UpdateBy(const std::shared_ptr<Source::Packet::EventStructureForSector>& source) override;
};

class EventStructureForJourneyWarData : public BaseEvent, public TargetOf<Source::Packet::EventStructureForJourneyWar> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.EventStructureForJourneyWarData";
  int32_t mission_group_key = 0;
  // Read from the event_mission_stage row of mission_group_key, not from the record.
  int32_t mission_group = 0;
  int32_t point = 0;
  int32_t total_point = 0;
  int32_t ranking = 0;
  int32_t rankingAll = 0;
  std::vector<int32_t> reward_index;
  int32_t rotate = 0;
  Zov::X::Dict<int32_t> my_rank_list;
  int32_t reward_point_code = 0;
  bool UpdateBy(const std::shared_ptr<Source::Packet::EventStructureForJourneyWar>& source) override;
};

class EventStructureForRebelStrikesBackData : public BaseEvent,
                                              public TargetOf<Source::Packet::EventStructureForRebelStrikesBack> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.EventStructureForRebelStrikesBackData";
  // The server's number is cast straight to this type, so the values must stay equal to the ones
  // it sends and cannot be renumbered freely.
  enum class RebelsState : int32_t { Ready = 0, Started = 1, Failed = 2, End = 3, MyStageEnd = 4 };
  int32_t personal_point = 0;
  int32_t personal_rank = 0;
  int32_t guild_point = 0;
  int32_t guild_rank = 0;
  int64_t rebel_next_time = 0;
  // Empty before the first update and {0, 0} after an update without rebels, so check the size
  // before reading elements.
  std::vector<int32_t> rebel_location;
  int32_t rebel_count = 0;
  int32_t now_round = 0;
  int32_t last_round = 0;
  int32_t lose_count = 0;
  std::vector<int32_t> reward_index;
  RebelsState state = RebelsState::Ready;
  bool UpdateBy(const std::shared_ptr<Source::Packet::EventStructureForRebelStrikesBack>& source) override;
};

class EventStructureForUnidentifiedSignalData
    : public BaseEvent,
      public TargetOf<Source::Packet::EventStructureForUnidentifiedSignal> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.EventStructureForUnidentifiedSignalData";
  ~EventStructureForUnidentifiedSignalData() override;
  int32_t Point = 0;
  int32_t NowPrice = 0;
  // Parsed from the record's text id. 0 stands for a text that is not a plain number, so it does
  // not prove that the server named an item.
  int32_t ReportItemId = 0;
  std::string ReportItemName;
  // Ends when the price is due to change; none once that time has passed.
  Vantel::Utility::ITimerPtr RefreshPriceTimer;
  // Kept in seconds as the record gives it; UpdateBy converts it to ticks to compare it with the
  // clock.
  int64_t NextTimeRefreshPrice = 0;

  // How many of the report item the player holds.
  int32_t CurrentReportItemCount() const;
  bool IsReceiveReward(int32_t rewardKey) const;
  bool UpdateBy(const std::shared_ptr<Source::Packet::EventStructureForUnidentifiedSignal>& source) override;

 private:
  // Optional because the record may bring no list at all; IsReceiveReward then answers false for
  // every key, as it does for an empty list.
  std::optional<std::vector<int32_t>> _rewardIndexList;
};

class EventStructureForNocturnFestaStore : public BaseEvent,
                                           public TargetOf<Source::Packet::EventStructureNocturnFestaStore> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.EventStructureForNocturnFestaStore";
  // Replaced as a whole by each record, so a key missing from the newest one reads as 0 again.
  Zov::X::Dict<int32_t> buy_record;
  int32_t GetBuyRecord(const std::string& key) const;
  bool UpdateBy(const std::shared_ptr<Source::Packet::EventStructureNocturnFestaStore>& source) override;
};

// Carries a single time, with no event code, state or countdown beside it.
class EventStructureForSNSFavoriteData : public TargetOf<Source::Packet::EventStructureForSNSFavorite> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.EventStructureForSNSFavoriteData";
  int64_t next_reward_time = 0;
  bool UpdateBy(const std::shared_ptr<Source::Packet::EventStructureForSNSFavorite>& source) override;
};

class EventCouncilWarData : public TargetOf<Source::Packet::EventCouncilWar> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.EventCouncilWarData";
  // This pointer and the next start out null and then take what the record holds, so test them
  // before use.
  std::shared_ptr<Source::Packet::Person> occupant;
  std::shared_ptr<Source::Packet::Term> conquer_term;
  bool UpdateBy(const std::shared_ptr<Source::Packet::EventCouncilWar>& source) override;
};

class EventSectorDefense : public TargetOf<Source::Packet::SectorDefenceInfo> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.EventSectorDefense";
  // Null until the first update; a later null update keeps the last record.
  std::shared_ptr<Source::Packet::SectorDefenceInfo> SectorDefenceInfo;
  bool UpdateBy(const std::shared_ptr<Source::Packet::SectorDefenceInfo>& source) override;
};

// Has the same name as the packet it is filled from, so inside this namespace the packet has to be
// written with its Source::Packet qualifier. The times are kept as raw numbers and start no
// countdown.
class PrisonerEventInfo : public TargetOf<Source::Packet::PrisonerEventInfo> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.PrisonerEventInfo";
  std::string eventId;
  int32_t eventCode = 0;
  int32_t point = 0;
  int64_t startTime = 0;
  int64_t endTime = 0;
  std::vector<int32_t> reward_info;
  int64_t lastUpdateTime = 0;
  int64_t nextRefreshTime = 0;
  bool UpdateBy(const std::shared_ptr<Source::Packet::PrisonerEventInfo>& source) override;
};

// Declares no event code, so the values alone do not tell which event they belong to.
class OnEventPersonalRewardNotifyData : public TargetOf<Source::Packet::SocketRefreshPersonalEventNotify> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnEventPersonalRewardNotifyData";
  int32_t Point = 0;
  std::vector<int32_t> RewardIndex;
  int32_t MissionKey = 0;
  bool UpdateBy(const std::shared_ptr<Source::Packet::SocketRefreshPersonalEventNotify>& source) override;
};

}  // namespace Zov::Data::Target
