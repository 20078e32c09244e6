#pragma once
// The dark-zone event, normal and deep: tickets, scouts, refresh times, the
// defence fleet, the current opponents and the scouted fleets, the prices
// and counts the event settings give, and the notices of a scout, an
// opponent refresh and a battle.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/records/event_records.h"
#include "data/state/progress/event_structures.h"
#include "data/state/target_data.h"

namespace Zov::Table {
struct hero_baseTableItem;
}  // namespace Zov::Table

namespace Zov::Data::Target {

class BaseEventStructureForDarkZoneData : public BaseEvent {
 public:
  int32_t event_rotate = 0;
  int32_t battle_ticket = 0;
  int32_t battle_ticket_buy_count = 0;
  int32_t scout_count = 0;
  int64_t last_update_time = 0;
  int64_t enemy_refresh_time = 0;
  int32_t force_value = 0;
  Zov::X::Dict<int32_t> ships;
  // The defence captains' hero_base rows, looked up on each call from the
  // keys the last record named that had a row (a kept row would dangle after
  // a table reload).
  std::vector<const Zov::Table::hero_baseTableItem*> captains() const;

  // The opponents and the scouted fleets of the last record; each entry stays
  // whole for whoever holds it when the next record replaces the lists.
  using TargetPtr = std::shared_ptr<const Source::Packet::BaseDarkZoneTarget>;
  using ScoutPtr = std::shared_ptr<const Source::Packet::BaseDarkZoneScout>;
  virtual std::vector<TargetPtr> TargetBaseList() const = 0;
  virtual std::vector<ScoutPtr> ScoutBaseList() const = 0;

  int32_t RemainBattleTicketBuyCount() const;
  int32_t RemainFreeScoutCount() const;
  int32_t ScoutConsumeGold() const;
  // The next ticket's price: the base price times the multiple to the power
  // of the tickets bought, saturated at the 64-bit range.
  int64_t BuyBattleTicketConsumeGold() const;
  bool IsSettingFleetDefense() const { return !TargetBaseList().empty(); }
  // The first scouted fleet or opponent with exactly that account id; none for an empty id.
  ScoutPtr GetScoutData(const std::string& accountId) const;
  TargetPtr GetTargetData(const std::string& accountId) const;

 protected:
  void UpdateDarkZoneDataByInter(const Source::Packet::BaseEventStructureForDarkZone& record, const char* typeName);

 private:
  std::vector<std::string> _captainKeys;
};

class EventStructureForDarkZoneData : public BaseEventStructureForDarkZoneData,
                                      public TargetOf<Source::Packet::EventStructureForDarkZone> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.EventStructureForDarkZoneData";
  bool UpdateBy(const std::shared_ptr<Source::Packet::EventStructureForDarkZone>& source) override;
  std::vector<TargetPtr> TargetBaseList() const override;
  std::vector<ScoutPtr> ScoutBaseList() const override;

 private:
  std::vector<TargetPtr> _targetBaseList;
  std::vector<ScoutPtr> _scoutBaseList;
};

class EventStructureForDarkZoneDeepData : public BaseEventStructureForDarkZoneData,
                                          public TargetOf<Source::Packet::EventStructureForDarkZoneDeep> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.EventStructureForDarkZoneDeepData";
  bool UpdateBy(const std::shared_ptr<Source::Packet::EventStructureForDarkZoneDeep>& source) override;
  std::vector<TargetPtr> TargetBaseList() const override;
  std::vector<ScoutPtr> ScoutBaseList() const override;
  // "DARKZONE_DEEP_EVENT_NEED_RANK" (0 when missing or not a number).
  int32_t NeedRankForJoin() const;

 private:
  std::vector<TargetPtr> _targetBaseList;
  std::vector<ScoutPtr> _scoutBaseList;
};

class OnNotifyEventDarkZoneScoutData : public TargetOf<Source::Packet::OnNotifyEventDarkZoneScout> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnNotifyEventDarkZoneScoutData";
  std::string target_account_id;
  bool UpdateBy(const std::shared_ptr<Source::Packet::OnNotifyEventDarkZoneScout>& source) override;
};

class OnNotifyEventDarkZoneDeepScoutData : public TargetOf<Source::Packet::OnNotifyEventDarkZoneDeepScout> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnNotifyEventDarkZoneDeepScoutData";
  std::string target_account_id;
  bool UpdateBy(const std::shared_ptr<Source::Packet::OnNotifyEventDarkZoneDeepScout>& source) override;
};

class OnNotifyEventDarkZoneRefreshEnemyData : public TargetOf<Source::Packet::OnNotifyEventDarkZoneRefreshEnemy> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnNotifyEventDarkZoneRefreshEnemyData";
  bool UpdateBy(const std::shared_ptr<Source::Packet::OnNotifyEventDarkZoneRefreshEnemy>&) override { return true; }
};

class OnDarkZoneBattleResultData : public TargetOf<Source::Packet::OnDarkZoneBattleResult> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnDarkZoneBattleResultData";
  EventDarkZoneType DarkZoneType = EventDarkZoneType::Normal;
  bool IsWin = false;
  std::string ReportId;
  std::string GuildShortName;
  std::string Nickname;
  std::string ProfileImage;
  int32_t EnemyOriginalPoint = 0;
  int32_t EnemyUpdatePoint = 0;
  int32_t MyOriginalPoint = 0;
  int32_t MyUpdatePoint = 0;
  Zov::X::Dict<Source::Packet::Item> GetReward;
  bool UpdateBy(const std::shared_ptr<Source::Packet::OnDarkZoneBattleResult>& source) override;
};

}  // namespace Zov::Data::Target
