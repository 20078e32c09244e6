#pragma once
// Client-state targets of the home base that the Common category holds:
// station and its buffs, research, radar warnings, and the notices of module
// requests, paid work benches and battles. The holdings (inventory, resources,
// cash and their notices), the ships and the fleets have headers of their
// own, included here for the category and its callers.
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

namespace Zov::Data::Target {

namespace P = Zov::Data::Source::Packet;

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

#define ZOV_KEEPER_TARGET(Name, FullText, ...)              \
  class Name : public RecordKeeper<__VA_ARGS__> {           \
   public:                                                  \
    static constexpr const char* FullName = FullText;       \
  };

ZOV_KEEPER_TARGET(UsedShipProduceMaxIncreaseItem, "Zov.Data.Target.UsedShipProduceMaxIncreaseItem",
                  P::AccountExtraInfo, P::UsedShipProduceMaxIncreaseItem)
ZOV_KEEPER_TARGET(OnResponseModuleUpgradeRequest, "Zov.Data.Target.OnResponseModuleUpgradeRequest",
                  Source::ResponseModuleUpgradeRequest)
ZOV_KEEPER_TARGET(OnResponseModuleUpgradeComplete, "Zov.Data.Target.OnResponseModuleUpgradeComplete",
                  Source::ResponseModuleUpgradeComplete)
ZOV_KEEPER_TARGET(OnResponseModuleDestroyRequest, "Zov.Data.Target.OnResponseModuleDestroyRequest",
                  Source::ResponseModuleDestroyRequest)
ZOV_KEEPER_TARGET(OnResponseModuleDestroyComplete, "Zov.Data.Target.OnResponseModuleDestroyComplete",
                  Source::ResponseModuleDestroyComplete)

#undef ZOV_KEEPER_TARGET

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
