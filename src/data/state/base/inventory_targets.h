#pragma once
// What the player owns: the item inventory with its new-item marks and expiry
// dates, the station's resources and the premium currency, and the notices
// that keep the last receipt or change for the screens (items granted or
// received, the change of each resource and of gold, the ship cost of the
// last answer).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/module_type.h"
#include "data/records/account_records.h"
#include "data/records/commander_records.h"
#include "data/records/skin_records.h"
#include "data/records/task_records.h"
#include "data/records/web_envelope.h"
#include "data/state/signal_records.h"
#include "data/state/target_data.h"
#include "data/tables/item_tables.h"
#include "platform/engine/date_time.h"

namespace Zov::Data::Target {

namespace InventoryDetail {
namespace P = Zov::Data::Source::Packet;
}  // namespace InventoryDetail

// One inventory entry.
struct Item {
  int32_t Id = 0;
  int32_t Count = 0;
  // Shown as new until a screen clears it.
  bool IsNew = false;
  // The minimum date for an item that does not expire.
  Engine::DateTime ExpireTime = Engine::DateTime::MinValue();
};

class Inventory : public TargetOf<InventoryDetail::P::Inventory, InventoryDetail::P::Items,
                                  InventoryDetail::P::InventoryNewItems> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.Inventory";
  using ItemCode = int32_t;
  // By 64-bit item id, in the order the server listed them (lists built from
  // the inventory show them in that order); an item added later goes last.
  Zov::X::LongDict<std::shared_ptr<Item>> Items;

  // The whole inventory: the map is rebuilt.
  bool UpdateBy(const std::shared_ptr<InventoryDetail::P::Inventory>& source) override;
  // A change list: an amount of 0 removes, a rise marks the item new; an
  // empty list changes nothing.
  bool UpdateBy(const std::shared_ptr<InventoryDetail::P::Items>& source) override;
  // Marks the held items of the list new.
  bool UpdateBy(const std::shared_ptr<InventoryDetail::P::InventoryNewItems>& source) override;

  std::shared_ptr<Item> GetItem(int64_t id) const;
  bool HasItem(int64_t id) const { return Items.count(id) != 0; }
  int32_t GetItemCount(int64_t id) const;
  // The held items whose item_base row has this CODE (rows missing: left out).
  std::vector<std::shared_ptr<Item>> GetItems(Zov::Table::item_baseTableItem::CodeType code) const;
  // The held items whose item_base row is a material (KIND 17).
  std::vector<std::shared_ptr<Item>> GetMaterialItems() const;
  // An item without a row counts as code 0.
  bool HasItemByCode(int32_t code) const;
  bool HasItemByCode(Zov::Table::item_baseTableItem::CodeType code) const {
    return HasItemByCode(static_cast<int32_t>(code));
  }
  // Recomputes which item codes are held and reports each change as an
  // owned fact (every code on the first run after creation).
  void RefreshOwnedState();

  static std::shared_ptr<Item> ToTargetItem(const InventoryDetail::P::Item& item, bool isNew);

 private:
  // Null until the first refresh builds it from item_base.
  std::optional<std::map<ItemCode, bool>> _ownedByItemCode;
};

// The station's resources as the last record gave them.
class Resources : public TargetOf<InventoryDetail::P::Resource> {
 public:
  using ResourceItem = InventoryDetail::P::ResourceItem;
  static constexpr const char* FullName = "Zov.Data.Target.Resources";

  ResourceItem mineral, metal, gas, silver;
  int64_t titanium = 0;
  int64_t moon_stone = 0;
  int64_t victory_token = 0;
  int64_t noble_coin = 0;
  int64_t contribution_point = 0;
  int64_t honor_point = 0;

  // Takes every amount and posts the record's gold as a cash record.
  bool UpdateBy(const std::shared_ptr<InventoryDetail::P::Resource>& source) override;

  // Normal plus protected for the four storable resources; gold from the
  // cash target; 0 for any other type.
  int64_t GetTotal(EResourceType type) const;
  // The normal amount of the four storable resources; 0 for gold and others.
  int64_t GetNormal(EResourceType type) const;
  // Only the storable resources, titanium, moon stone and gold can be spent
  // this way; a negative need never is enough.
  bool IsEnough(EResourceType type, int64_t need) const;
  // The same by the type's exact name.
  bool IsEnough(const std::string& type, int64_t need) const;
  // Whether the resource opens at this command-centre level (the level-0 row
  // of its mine table names the command centre level it needs).
  static bool IsOpenResource(EResourceType type, int32_t CommandCenterLevel);
};

// The premium currency.
class CashData : public ITargetData<InventoryDetail::P::Cash, InventoryDetail::P::Account> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.CashData";
  int64_t gold = 0;
  bool UpdateBy(const std::shared_ptr<InventoryDetail::P::Cash>& source) override;
  bool UpdateBy(const std::shared_ptr<InventoryDetail::P::Account>& source) override;
  bool IsEnough(int64_t need) const { return need >= 0 && gold >= need; }
};

// Four resource amounts.
struct ResultResource {
  int32_t mineral = 0;
  int32_t metal = 0;
  int32_t gas = 0;
  int32_t silver = 0;
};

// The items a reward granted.
class OnItemReward : public TargetOf<Zov::Data::Source::ItemReward> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnItemReward";
  std::vector<Item> RewardItems;
  bool UpdateBy(const std::shared_ptr<Zov::Data::Source::ItemReward>& source) override;
};

// The items and resources just received; an empty notice keeps the last.
class OnNotifyReceiveItems : public TargetOf<InventoryDetail::P::NotifyReceiveItems> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnNotifyReceiveItems";
  std::vector<InventoryDetail::P::Item> ReceiveItems;
  int32_t ReceiveMineral = 0;
  int32_t ReceiveMetal = 0;
  int32_t ReceiveGas = 0;
  int32_t ReceiveSilver = 0;
  bool UpdateBy(const std::shared_ptr<InventoryDetail::P::NotifyReceiveItems>& source) override;
};

// The change of each resource between the last two resource records; the
// first record after creation reports no change.
class OnResourcesGatherNotify : public TargetOf<InventoryDetail::P::Resource> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnResourcesGatherNotify";
  bool UpdateBy(const std::shared_ptr<InventoryDetail::P::Resource>& source) override;
  // Types 1 to 9 (mineral to contribution point); any other logs an error and gives 0.
  int64_t GetGatherValue(EResourceType type) const;

 private:
  InventoryDetail::P::ResourceItem _currentMineral, _currentMetal, _currentGas, _currentSilver;
  int64_t _currentTitanium = 0, _currentMoonStone = 0, _currentVictoryToken = 0, _currentNobleCoin = 0,
          _currentContributionPoint = 0;
  int64_t _gatherMineral = 0, _gatherMetal = 0, _gatherGas = 0, _gatherSilver = 0, _gatherTitanium = 0,
          _gatherMoonStone = 0, _gatherVictoryToken = 0, _gatherNobleCoin = 0, _gatherContributionPoint = 0;
  bool _isSetData = false;
};

// The change of gold between the last two cash records.
class OnCreditGatherNotify : public TargetOf<InventoryDetail::P::Cash> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnCreditGatherNotify";
  int64_t GatherCredit = 0;
  bool UpdateBy(const std::shared_ptr<InventoryDetail::P::Cash>& source) override;

 private:
  int64_t _currentCredit = 0;
  bool _isSetData = false;
};

// The ship cost carried by the last web answer.
class OnShipCoastNotify : public TargetOf<Zov::Net::Web::Extra> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnShipCoastNotify";
  int64_t ShipCoast = 0;
  bool UpdateBy(const std::shared_ptr<Zov::Net::Web::Extra>& source) override;
};

}  // namespace Zov::Data::Target
