#pragma once
// Client-state targets of the home base that the Common category holds:
// station and its buffs, research, radar warnings, and the notices of module
// requests, paid work benches and battles. The holdings (inventory, resources,
// cash and their notices), the ships and the fleets have headers of their
// own, included here for the category and its callers.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "core/data/module_type.h"
#include "core/field/field_position.h"
#include "core/time/itimer.h"
#include "data/records/account_records.h"
#include "data/records/commander_records.h"
#include "data/records/fleet_records.h"
#include "data/records/skin_records.h"
#include "data/records/task_records.h"
#include "data/state/ability_container.h"
#include "data/state/base/fleet_targets.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/radar_data.h"
#include "data/state/base/ship_targets.h"
#include "data/state/base/technology_data.h"
#include "data/state/local_records.h"
#include "data/state/signal_records.h"
#include "data/state/target_data.h"
#include "data/records/web_envelope.h"
#include "platform/rx/disposable.h"

namespace Zov::Data::Source::Packet {
struct Account;
}  // namespace Zov::Data::Source::Packet

namespace Zov::Net::Socket::Protocol {
struct STATION_LOCATION_UPDATE_NOTIFY;
}  // namespace Zov::Net::Socket::Protocol

namespace Zov::Table {
struct item_baseTableItem;
struct ability_baseTableItem;
}  // namespace Zov::Table

namespace Zov::Data::Target {

namespace P = Zov::Data::Source::Packet;

// The station's cell: current and previous, in the player's sector. The first
// position sets both; each later one moves the current one to the previous.
class StationData : public RecordKeeper<P::Station, Net::Socket::Protocol::STATION_LOCATION_UPDATE_NOTIFY> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.StationData";
  // The station's cell (x, y); (0, 0) before the first position.
  std::vector<int32_t> location{0, 0};
  bool UpdateBy(const std::shared_ptr<P::Station>& source) override;
  bool UpdateBy(const std::shared_ptr<Net::Socket::Protocol::STATION_LOCATION_UPDATE_NOTIFY>& source) override;
  // A pair of integers moves the station; any other list changes nothing.
  void SetPosition(const std::vector<int32_t>& cell);
  // Whether a position was ever given.
  bool HasPosition() const { return _position.has_value(); }
  // Sector 0 at cell (0, 0) without a position.
  FieldPosition Position() const;
  FieldPosition OldPosition() const;
  // The centre of the current cell in the world; zero without a position.
  Engine::Vector3 CenterPosition() const;

 private:
  std::optional<FieldPosition> _position;
  std::optional<FieldPosition> _oldPosition;
};

// One active station buff: its ability value until its timer ends.
class StationBuff {
 public:
  explicit StationBuff(const P::StationBuff& record);
  ~StationBuff();
  StationBuff(const StationBuff&) = delete;
  StationBuff& operator=(const StationBuff&) = delete;
  const std::string& key() const { return _key; }
  // The rows of the item that gave it and of its ability, looked up on each call.
  const Table::item_baseTableItem* ItemRow() const;
  const Table::ability_baseTableItem* AbilityRow() const;
  int32_t AbilityKey() const { return _abilityKey; }
  const Vantel::Utility::ITimerPtr& Timer() const { return _timer; }
  float Value = 0.0f;
  // A later record of the buff moves its period; the rows and value stay.
  void Update(const P::StationBuff& record);
  void Dispose();

 private:
  std::string _key;
  int32_t _itemKey = 0;
  int32_t _abilityKey = 0;
  Vantel::Utility::ITimerPtr _timer;
};

// The station buffs: an ability container of the active buffs. A buff that
// runs out leaves with its timer, which clears this container's cached
// answers and announces the change through the Common category.
class StationBuffData : public ITargetData<P::StationBuffs, P::StationBuff>, public IAbilityContainer {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.StationBuffData";

  StationBuffData() = default;
  StationBuffData(const StationBuffData&) = delete;
  StationBuffData& operator=(const StationBuffData&) = delete;
  ~StationBuffData() override;

  // The buffs in the order they came.
  const std::vector<std::shared_ptr<StationBuff>>& Container() const { return _container; }
  const std::vector<std::shared_ptr<StationBuff>>& Buffs() const { return _container; }
  // The first buff given by the item, or null.
  std::shared_ptr<StationBuff> GetByItemId(int32_t itemKey) const;

  // The whole list: buffs it lacks leave; a null list changes nothing.
  bool UpdateBy(const std::shared_ptr<P::StationBuffs>& source) override;
  // One buff, added or moved by id.
  bool UpdateBy(const std::shared_ptr<P::StationBuff>& source) override;
  void RemoveBuff(const std::string& id);

  float GetAbilityValue(Ability::Key key, Ability::Type type, Ability::Target target) override;

  // Run after an expiry to announce the change (the Common category sets its
  // StationBuff property to this target).
  static void SetOnExpired(std::function<void(StationBuffData&)> onExpired);

 private:
  void Apply(const P::StationBuff& record);
  std::vector<std::shared_ptr<StationBuff>> _container;
  std::map<std::string, Rx::Disposable> _endWatches;
};

// Module request answers: the module of the last answer (null before one).
#define ZOV_KEEPER_TARGET(Name, FullText, ...)                                   \
  class Name : public RecordKeeper<__VA_ARGS__> {                                \
   public:                                                                       \
    static constexpr const char* FullName = FullText;                            \
    const std::shared_ptr<Source::Packet::ModuleBase>& ModuleData() const;       \
  };

ZOV_KEEPER_TARGET(OnResponseModuleUpgradeRequest, "Zov.Data.Target.OnResponseModuleUpgradeRequest",
                  Source::ResponseModuleUpgradeRequest)
ZOV_KEEPER_TARGET(OnResponseModuleDestroyRequest, "Zov.Data.Target.OnResponseModuleDestroyRequest",
                  Source::ResponseModuleDestroyRequest)
ZOV_KEEPER_TARGET(OnResponseModuleDestroyComplete, "Zov.Data.Target.OnResponseModuleDestroyComplete",
                  Source::ResponseModuleDestroyComplete)

#undef ZOV_KEEPER_TARGET

// The extra ship-production maximum bought with an item, from whichever of
// its two records came last.
class UsedShipProduceMaxIncreaseItem : public RecordKeeper<P::AccountExtraInfo, P::UsedShipProduceMaxIncreaseItem> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.UsedShipProduceMaxIncreaseItem";
  int64_t ship_produce_max_increase_buff = 0;
  bool UpdateBy(const std::shared_ptr<P::AccountExtraInfo>& source) override {
    if (!source) return false;
    ship_produce_max_increase_buff = source->ship_produce_max_increase_buff;
    return KeepsLast<P::AccountExtraInfo>::UpdateBy(source);
  }
  bool UpdateBy(const std::shared_ptr<P::UsedShipProduceMaxIncreaseItem>& source) override {
    if (!source) return false;
    ship_produce_max_increase_buff = source->ship_produce_max_increase_buff;
    return KeepsLast<P::UsedShipProduceMaxIncreaseItem>::UpdateBy(source);
  }
};

// A finished module upgrade. The command centre reaching the level at which
// the new-player shield ends asks for the station buffs again.
class OnResponseModuleUpgradeComplete : public RecordKeeper<Source::ResponseModuleUpgradeComplete> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnResponseModuleUpgradeComplete";
  bool UpdateBy(const std::shared_ptr<Source::ResponseModuleUpgradeComplete>& source) override;
  const std::shared_ptr<Source::Packet::ModuleBase>& ModuleData() const;
};

// A paid work-bench slot opened: the seconds it added.
class OnPaidWorkbenchActivated : public RecordKeeper<Source::PaidWorkbenchActivated> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnPaidWorkbenchActivated";
  int64_t AddedSeconds = 0;
  bool UpdateBy(const std::shared_ptr<Source::PaidWorkbenchActivated>& source) override;
};

// The battle display's entities entering and leaving battle.
class OnAddBattleInEntities : public RecordKeeper<Source::AddBattleInEntities> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnAddBattleInEntities";
  std::vector<std::shared_ptr<P::battle_in_MapEntity>> BattleInMapEntities;
  bool UpdateBy(const std::shared_ptr<Source::AddBattleInEntities>& source) override;
};

class OnRemoveBattleInEntities : public RecordKeeper<Source::RemoveBattleInEntities> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnRemoveBattleInEntities";
  std::vector<std::shared_ptr<P::battle_in_MapEntity>> BattleInMapEntities;
  bool UpdateBy(const std::shared_ptr<Source::RemoveBattleInEntities>& source) override;
};

}  // namespace Zov::Data::Target
