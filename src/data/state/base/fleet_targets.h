#pragma once
// The player's fleets out on the galaxy map, each with its countdown in the
// fleet timer registry, and the small parts of field state that go with
// them: the structure being placed, the last first kill of a monster group,
// the last move into a guild area and the fleets at a pirate resource planet.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/account_records.h"
#include "data/records/fleet_records.h"
#include "data/state/local_records.h"
#include "data/state/target_data.h"
#include "platform/engine/date_time.h"
#include "platform/engine/math.h"
#include "platform/engine/vector2int.h"

// The socket message is only named here (data/records/socket/notice_messages.h).
namespace Zov::Net::Socket::Protocol {
struct MONSTER_FIRST_KILL_NOTIFY;
}  // namespace Zov::Net::Socket::Protocol

namespace Zov::Data::Target {

namespace FleetDetail {
namespace P = Zov::Data::Source::Packet;
namespace S = Zov::Net::Socket::Protocol;
}  // namespace FleetDetail

// One fleet in operation: a view over the last record of that fleet. Every
// record re-sets the fleet's countdown (and notification) by its command.
class Fleet {
 public:
  using FleetInfo = FleetDetail::P::FleetInfo;
  using Command = FleetDetail::P::FleetCarrierEntityCommand;

  explicit Fleet(std::shared_ptr<FleetInfo> record);

  // Applies a record: the old countdown is cancelled, the new one set.
  void UpdateData(std::shared_ptr<FleetInfo> record);
  // Ends the fleet's countdown now (its end listeners run), then Clear.
  void Release();
  // Cancels the fleet's countdown.
  void Clear();

  const std::shared_ptr<FleetInfo>& Record() const { return _record; }
  Engine::DateTime StartTime;
  Engine::DateTime EndTime;
  // The cell; kept from the previous record when a record has no cell.
  Engine::Vector2Int Location;

  std::string FleetId() const;
  Command FleetCommand() const;
  std::shared_ptr<FleetDetail::P::hero> Captain() const;
  std::shared_ptr<FleetDetail::P::hero> SubCaptain() const;
  Zov::X::Dict<int32_t> Ships() const;
  std::string EventOwnerAccountId() const;
  std::string EntityId() const;
  std::string EventId() const;
  bool IsInBattle() const;
  bool IsMoving() const;
  bool IsReturning() const;
  bool IsHarvest() const;
  bool IsRescue() const;
  bool IsTrade() const;
  bool IsAssemble() const;
  bool IsAssembleJoin() const;
  bool HasTimeLimit() const;
  // The assembly target's object id when there is one, else the target's;
  // none without either.
  std::optional<std::string> TargetId() const;
  // The name, after the guild's short name in brackets for a guild member.
  std::string OwnerName() const;
  std::string ResourceType() const;

 private:
  void SetTimer();
  std::shared_ptr<FleetInfo> _record;
};

// The player's fleets in operation, in arrival order.
class FieldOperationSlot : public ITargetData<FleetDetail::P::FleetInfo, FleetDetail::P::FieldOperationSlotInfo> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.FieldOperationSlot";
  std::vector<std::shared_ptr<Fleet>> fleet_list;

  // A known fleet is updated in place, a new one appended; COME_BACK_HOME
  // (999) removes its fleet and ends its countdown.
  bool UpdateBy(const std::shared_ptr<FleetDetail::P::FleetInfo>& source) override;
  // The complete list: fleets it lacks leave with their countdowns cancelled,
  // then each entry is applied as one fleet record.
  bool UpdateBy(const std::shared_ptr<FleetDetail::P::FieldOperationSlotInfo>& source) override;

  bool IsDuplicateCreateAssemble(const std::string& targetId) const;
  bool IsAlreadyDefenseSupportTarget(const std::string& targetId) const;
  bool IsAlreadyDefenseSupporMovingTarget(const std::string& targetId) const;
  int32_t GetFleetCountToTarget(const std::string& targetId) const;
  int32_t GetFleetCountToTargetForHarvest(const std::string& targetId) const;
  // The first fleet whose entity id is the given one, or null.
  std::shared_ptr<Fleet> GetFleet(const std::string& targetId) const;

 private:
  void Apply(const std::shared_ptr<FleetDetail::P::FleetInfo>& record);
};

// The structure the player is placing on the map, if any.
class FieldStruct : public TargetOf<FleetDetail::P::FieldStructureInfo> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.FieldStruct";
  std::string object_type;
  std::string building_key;
  std::string item_key;
  int32_t radius = 0;
  std::vector<Engine::Rect> check_inside_area;
  bool is_guild_area_movement = false;

  bool IsOn() const { return !object_type.empty(); }
  bool UpdateBy(const std::shared_ptr<FleetDetail::P::FieldStructureInfo>& source) override;
  // Fires no change; the rectangles are appended to those held.
  void Set(const std::string& objType, const std::string& buildingKey, const std::string& itemKey, int32_t radius,
           const std::vector<Engine::Rect>* checkInsideArea, bool isGuildAreaMovement);
  void ClearInfo();
};

// The fleets at a pirate resource planet, the player's own first.
class TargetPirateResourcePlanetFleetInfo : public TargetOf<Zov::Data::Source::SourcePirateResourcePlanetFleetInfo> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.TargetPirateResourcePlanetFleetInfo";
  int32_t MaxMemberCount = 0;
  int32_t MaxShipCount = 0;
  std::vector<std::shared_ptr<FleetDetail::P::FleetInfo>> FleetList;
  bool UpdateBy(const std::shared_ptr<Zov::Data::Source::SourcePirateResourcePlanetFleetInfo>& source) override;
};

// The player's last first kill of a monster group.
class LastKill : public TargetOf<FleetDetail::S::MONSTER_FIRST_KILL_NOTIFY, FleetDetail::P::FirstKillInfo,
                                 FleetDetail::P::Account, FleetDetail::P::FirstKillInfoForAuthSelect,
                                 FleetDetail::P::OnNotifyRemoveFirstKillInfo> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.LastKill";
  Zov::X::Dict<int32_t> RewardItems;
  std::string EnemyGroupKey;
  int32_t EnemyLevel = 0;
  // A first-kill notice waits to be shown; the field HUD clears it.
  bool IsNotNoticed = false;

  bool UpdateBy(const std::shared_ptr<FleetDetail::S::MONSTER_FIRST_KILL_NOTIFY>& source) override;
  bool UpdateBy(const std::shared_ptr<FleetDetail::P::FirstKillInfo>& source) override;
  // Takes the level only and announces nothing.
  bool UpdateBy(const std::shared_ptr<FleetDetail::P::Account>& source) override;
  bool UpdateBy(const std::shared_ptr<FleetDetail::P::FirstKillInfoForAuthSelect>& source) override;
  bool UpdateBy(const std::shared_ptr<FleetDetail::P::OnNotifyRemoveFirstKillInfo>& source) override;

 private:
  void Take(const Zov::X::Dict<int32_t>& rewards, const std::string& groupKey);
};

// When the player last moved the station into a guild area (epoch seconds).
class LastMoveTimeToArea : public TargetOf<FleetDetail::P::LastMoveTimeToArea> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.LastMoveTimeToArea";
  int64_t LastMoveTime = 0;
  bool UpdateBy(const std::shared_ptr<FleetDetail::P::LastMoveTimeToArea>& source) override;
};

}  // namespace Zov::Data::Target
