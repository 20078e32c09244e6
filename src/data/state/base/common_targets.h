#pragma once
// Client-state targets of the home base that the Common category holds:
// resources, inventory, station and its buffs, ships, cash, research, fleets
// and field structures, radar warnings, and the notices of module requests,
// gathering and rewards. Each keeps what the store's callers read; the home
// base's own features give them the rest of their behaviour.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/data/module_type.h"
#include "data/records/account_records.h"
#include "data/records/commander_records.h"
#include "data/records/fleet_records.h"
#include "data/records/skin_records.h"
#include "data/records/task_records.h"
#include "data/state/ability_container.h"
#include "data/state/base/radar_data.h"
#include "data/state/base/technology_data.h"
#include "data/state/local_records.h"
#include "data/state/signal_records.h"
#include "data/state/target_data.h"
#include "data/records/web_envelope.h"
#include "platform/rx/disposable.h"

namespace Zov::Data::Source::Packet {
struct Account;
}  // namespace Zov::Data::Source::Packet

namespace Zov::Data::Target {

namespace P = Zov::Data::Source::Packet;

// The player's resources as the last record gave them.
class Resources : public KeepsLast<P::Resource> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.Resources";
  // The current amount of a resource (normal plus protected for mineral,
  // metal, gas and silver); 0 before the first record and for none.
  int64_t GetTotal(EResourceType type) const;
  // The held amount covers the need; a negative need never is.
  bool IsEnough(EResourceType type, int64_t need) const { return need >= 0 && GetTotal(type) >= need; }
};

// One inventory entry.
struct Item {
  int32_t Id = 0;
  int32_t Count = 0;
  bool IsNew = false;
  int64_t ExpireTime = 0;
};

class Inventory : public TargetOf<P::Inventory, P::Items, P::InventoryNewItems> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.Inventory";
  // By 64-bit item id, in the order the server listed them (lists built from
  // the inventory show them in that order); an item added later goes last.
  Zov::X::LongDict<std::shared_ptr<Item>> Items;

  // The whole inventory: the map is rebuilt.
  bool UpdateBy(const std::shared_ptr<P::Inventory>& source) override;
  // New holdings of some items: added or updated; a count of 0 or less removes.
  bool UpdateBy(const std::shared_ptr<P::Items>& source) override;
  // Marks the listed items new.
  bool UpdateBy(const std::shared_ptr<P::InventoryNewItems>& source) override;
};

class StationData : public KeepsLast<P::Station> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.StationData";
  // The station's cell (x, y); (0, 0) before the first record.
  std::vector<int32_t> location{0, 0};
  bool UpdateBy(const std::shared_ptr<P::Station>& source) override;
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

  const std::vector<P::StationBuff>& Buffs() const { return _buffs; }

  // The whole list: the cache is cleared first.
  bool UpdateBy(const std::shared_ptr<P::StationBuffs>& source) override;
  // One buff, added or replaced by id.
  bool UpdateBy(const std::shared_ptr<P::StationBuff>& source) override;
  // Called when the store's clock passes the earliest end: drops the buffs
  // that have ended and answers whether any did.
  bool RemoveExpired();

  float GetAbilityValue(Ability::Key key, Ability::Type type, Ability::Target target) override;

  // Run after an expiry to announce the change (the Common category sets its
  // StationBuff property to this target).
  static void SetOnExpired(std::function<void(StationBuffData&)> onExpired);

 private:
  void Schedule();
  std::vector<P::StationBuff> _buffs;
  Rx::Disposable _expiry;
};

// The ships: an ability container (the ship bonus rows come with the ships' feature).
class ShipData : public ITargetData<P::Ships, P::Ship>, public IAbilityContainer {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.ShipData";
  std::vector<P::Ship> ship_list;

  bool UpdateBy(const std::shared_ptr<P::Ships>& source) override;
  // One ship kind, replaced or added by ship id.
  bool UpdateBy(const std::shared_ptr<P::Ship>& source) override;
  // Over the ship list: INF of the unit_ship row x (anchor + sailing),
  // truncated per entry, summed.
  int32_t GetShipPower() const;
  float GetAbilityValue(Ability::Key, Ability::Type, Ability::Target) override { return 0.0f; }
};

class ShelterShipData : public KeepsLast<P::ShelterShips> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.ShelterShipData";
};

// The premium currency.
class CashData : public ITargetData<P::Cash, P::Account> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.CashData";
  int64_t gold = 0;
  bool UpdateBy(const std::shared_ptr<P::Cash>& source) override;
  bool UpdateBy(const std::shared_ptr<P::Account>& source) override;
};

// The fleets out on the field.
class FieldOperationSlot : public ITargetData<P::FleetInfo, P::FieldOperationSlotInfo> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.FieldOperationSlot";
  std::vector<P::FleetInfo> fleet_list;
  // The whole list.
  bool UpdateBy(const std::shared_ptr<P::FieldOperationSlotInfo>& source) override;
  // One fleet, replaced or added by fleet id.
  bool UpdateBy(const std::shared_ptr<P::FleetInfo>& source) override;
};

#define ZOV_KEEPER_TARGET(Name, FullText, ...)              \
  class Name : public RecordKeeper<__VA_ARGS__> {           \
   public:                                                  \
    static constexpr const char* FullName = FullText;       \
  };

ZOV_KEEPER_TARGET(OnItemReward, "Zov.Data.Target.OnItemReward", Source::ItemReward)
ZOV_KEEPER_TARGET(FleetPresetList, "Zov.Data.Target.FleetPresetList", P::FleetPresetList)
ZOV_KEEPER_TARGET(FieldStruct, "Zov.Data.Target.FieldStruct", P::FieldStructureInfo)
ZOV_KEEPER_TARGET(UsedShipProduceMaxIncreaseItem, "Zov.Data.Target.UsedShipProduceMaxIncreaseItem",
                  P::AccountExtraInfo, P::UsedShipProduceMaxIncreaseItem)
ZOV_KEEPER_TARGET(TargetPirateResourcePlanetFleetInfo, "Zov.Data.Target.TargetPirateResourcePlanetFleetInfo",
                  Source::SourcePirateResourcePlanetFleetInfo)
ZOV_KEEPER_TARGET(OnResponseModuleUpgradeRequest, "Zov.Data.Target.OnResponseModuleUpgradeRequest",
                  Source::ResponseModuleUpgradeRequest)
ZOV_KEEPER_TARGET(OnResponseModuleUpgradeComplete, "Zov.Data.Target.OnResponseModuleUpgradeComplete",
                  Source::ResponseModuleUpgradeComplete)
ZOV_KEEPER_TARGET(OnResponseModuleDestroyRequest, "Zov.Data.Target.OnResponseModuleDestroyRequest",
                  Source::ResponseModuleDestroyRequest)
ZOV_KEEPER_TARGET(OnResponseModuleDestroyComplete, "Zov.Data.Target.OnResponseModuleDestroyComplete",
                  Source::ResponseModuleDestroyComplete)
ZOV_KEEPER_TARGET(OnResourcesGatherNotify, "Zov.Data.Target.OnResourcesGatherNotify", P::Resource)
ZOV_KEEPER_TARGET(OnCreditGatherNotify, "Zov.Data.Target.OnCreditGatherNotify", P::Cash)
ZOV_KEEPER_TARGET(OnShipCoastNotify, "Zov.Data.Target.OnShipCoastNotify", Net::Web::Extra)
ZOV_KEEPER_TARGET(OnNotifyReceiveItems, "Zov.Data.Target.OnNotifyReceiveItems", P::NotifyReceiveItems)
ZOV_KEEPER_TARGET(OnPaidWorkbenchActivated, "Zov.Data.Target.OnPaidWorkbenchActivated", Source::PaidWorkbenchActivated)
ZOV_KEEPER_TARGET(OnAddBattleInEntities, "Zov.Data.Target.OnAddBattleInEntities", Source::AddBattleInEntities)
ZOV_KEEPER_TARGET(OnRemoveBattleInEntities, "Zov.Data.Target.OnRemoveBattleInEntities", Source::RemoveBattleInEntities)

#undef ZOV_KEEPER_TARGET

}  // namespace Zov::Data::Target
