#pragma once
// The occupation-planet war: the player's war and store points with the
// refresh countdown that asks for fresh war status when the store becomes
// affordable or a new day begins; the planets' status by grade; one planet's
// details.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/time/itimer.h"
#include "data/records/council_records.h"
#include "data/records/event_records.h"
#include "data/records/occupation_planet_records.h"
#include "data/records/person.h"
#include "data/state/progress/event_structures.h"
#include "data/state/target_data.h"
#include "platform/rx/disposable.h"

namespace Zov::Net::Socket::Protocol {
struct OCCUPATION_PLANET_WAR_EVENT_STATUS_CHANGE_NOTIFY;
}  // namespace Zov::Net::Socket::Protocol

namespace Zov::Data::Target {

class EventStructureForOccupationPlanetWarData
    : public BaseEvent,
      public TargetOf<Source::Packet::EventStructureForOccupationPlanetWar,
                      Source::Packet::RankingInfo<Source::Packet::RankingOccupationPlanetWar>,
                      Net::Socket::Protocol::OCCUPATION_PLANET_WAR_EVENT_STATUS_CHANGE_NOTIFY> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.EventStructureForOccupationPlanetWarData";
  static constexpr int32_t kWarEventCode = 8;
  static constexpr int32_t kStoreEventCode = 9;

  EventStructureForOccupationPlanetWarData() = default;
  EventStructureForOccupationPlanetWarData(const EventStructureForOccupationPlanetWarData&) = delete;
  EventStructureForOccupationPlanetWarData& operator=(const EventStructureForOccupationPlanetWarData&) = delete;
  ~EventStructureForOccupationPlanetWarData() override;

  bool IsReceiveEventData = false;
  int64_t TotalPoint = 0;
  int64_t StorePoint = 0;
  std::vector<Source::Packet::OccupationPlanetWarStoreHistoryItem> StoreHistory;
  float DefensePPS = 0;
  std::shared_ptr<Source::Packet::RankingOccupationPlanetWar> MyRanking;
  bool IsOnStoreAlarm = true;

  bool UpdateBy(const std::shared_ptr<Source::Packet::EventStructureForOccupationPlanetWar>& source) override;
  bool UpdateBy(
      const std::shared_ptr<Source::Packet::RankingInfo<Source::Packet::RankingOccupationPlanetWar>>& source) override;
  // Takes the points and, when the store has become affordable while the
  // war runs without its red dot and the alarm is on, asks for the status.
  bool UpdateBy(
      const std::shared_ptr<Net::Socket::Protocol::OCCUPATION_PLANET_WAR_EVENT_STATUS_CHANGE_NOTIFY>& source) override;

  // The smallest POINT of the store_planet_war rows still on sale; none
  // once every row is used up.
  std::optional<int64_t> minStoreItemPoint() const;
  const Source::Packet::OccupationPlanetWarStoreHistoryItem* GetHistoryItem(int32_t storeKey) const;
  // Renews the one refresh countdown: to the next day at 00:00:01 UTC, or
  // sooner when the defence points will make the store affordable before.
  void RefreshEventDataTimer();
  // The pending refresh countdown (null before the first record).
  const Vantel::Utility::ITimerPtr& RefreshTimer() const { return _refreshTimer; }

 private:
  void DisposeRefresh();
  Vantel::Utility::ITimerPtr _refreshTimer;
  Rx::Disposable _refreshSubscription;
};

class OccupationPlanetStatusInformation {
 public:
  enum class PlanetState : int32_t { Disable = 0, WaitWar = 1, War = 2, Peace = 3 };
  enum PlanetFlags : int32_t { WAR_OCCUPATION_PLANET = 4096, CONQUER_OCCUPATION_PLANET = 8192 };

  std::string PlanetKey;
  int32_t Flags = 0;
  int64_t StateStartTime = 0;
  int64_t StateEndTime = 0;
  std::shared_ptr<Source::Packet::Person> Owner;
  std::shared_ptr<Source::Packet::Person> Occupant;
  bool IsOccupied = false;

  // Disable without a conquest term; else by the whole flags value.
  PlanetState State() const;
  OccupationPlanetStatusInformation& SetInformation(const Source::Packet::OccupationPlanetStatus& source);
};

class OccupationPlanetGradeStatusInformation {
 public:
  int32_t Grade = 0;
  int32_t PlanetCount = 0;
  int32_t OccupiedPlanetCount = 0;
  std::vector<OccupationPlanetStatusInformation> PlanetStatusList;
  OccupationPlanetGradeStatusInformation& SetInformation(const Source::Packet::OccupationPlanetGradeStatus& source);
};

class OccupationPlanetStatusData : public TargetOf<Source::Packet::OccupationPlanetGradeStatusList> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OccupationPlanetStatusData";
  std::vector<OccupationPlanetGradeStatusInformation> GradeStatusList;
  // Grades the record names are refilled (or appended); the others stay.
  bool UpdateBy(const std::shared_ptr<Source::Packet::OccupationPlanetGradeStatusList>& source) override;
  const OccupationPlanetGradeStatusInformation* GetGradeStatus(int32_t grade) const;
};

class OccupationPlanetInfo : public TargetOf<Source::Packet::OccupationPlanetInfo> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OccupationPlanetInfo";
  std::shared_ptr<Source::Packet::occupation_planet_MapEntity> MapEntity;
  std::string EventState;
  int64_t EventStateEndTime = 0;
  std::shared_ptr<Source::Packet::OccupationPlanetAchievement> ServerAchievement;
  std::string PlanetState;
  int64_t OccupiedPlanetTime = 0;
  std::shared_ptr<Source::Packet::FleetInfo> DefenderFleetInfo;
  bool UpdateBy(const std::shared_ptr<Source::Packet::OccupationPlanetInfo>& source) override;
};

}  // namespace Zov::Data::Target
