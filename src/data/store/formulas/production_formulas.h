#pragma once
// What the home-base screens show before the player commits: production
// time and limits, the acceleration items that cover a production, repair
// costs, times and capacity, credit prices, the command centre's hit points,
// research time and cost, and a mine's storage. Every result is a table value
// changed by the player's ability totals through the rate formulas of
// Formula::Ability, with game settings read on every call; the arithmetic
// keeps the order and the precision (single or double) written for each
// operation, so the screens show the prices the server charges.
#include <cstdint>
#include <map>
#include <memory>

#include "core/data/module_type.h"
#include "core/util/game/game_enums.h"
#include "data/state/base/common_targets.h"
#include "data/tables/row_ref.h"

namespace Zov::Table {
struct item_useTableItem;
}  // namespace Zov::Table

namespace Zov::Data::Target {
class DataTaskBase;
}  // namespace Zov::Data::Target

namespace Zov::Data::Formula {

// Ship lists: ship id (the unit_ship KEY) to a count; null for no list.
using ShipList = std::map<int32_t, int32_t>;

class ShipProduct {
 public:
  struct AccItem {
    std::shared_ptr<Target::Item> Item;
    Table::RowRef<Table::item_useTableItem> TableItem;
  };
  struct AccItemResult {
    std::map<int32_t, int32_t> Items;  // item id to the count to use
    int32_t AccSeconds = 0;
    int32_t ProductSeconds = 0;
  };

  // Production seconds of `count` ships: 0 without a ship row.
  static int32_t CalculateTime(int32_t shipId, int32_t count);
  // Ships per production order: 0 without the ship-research module or its row.
  static int32_t CalculateMaxProduct(int32_t kind);
  // ship_1 .. ship_4 for kinds 1 .. 4, else none.
  static Data::Ability::Target ToAbilityTarget(int32_t kind);
  // The key named "<key>_<kind>", or none when there is no such key.
  static Data::Ability::Key ToAbilityKey(Data::Ability::Key key, int32_t kind);
  // The inventory's acceleration items that cover `productSeconds`: the
  // largest first, then the rest with the smallest, one more when the last
  // division is not exact. It may cover less (a short inventory) or more.
  static AccItemResult CalculateAccelerateItems(int32_t productSeconds);
};

class Maintenance {
 public:
  struct ShipCount {
    int32_t id = 0;
    int32_t count = 0;
  };
  static int64_t CalculateRepairResources(const ShipList* ships, EResourceType type);
  static int32_t CalculateRepairTime(const ShipList* ships);
  // Ships per repair of the maintenance module row; 0 without a row or for
  // a negative MAX_SHIP.
  static int32_t CalculateMaxShip(const std::string& moduleKey);
  // Adds to `result` the largest repair the stock allows, the best grades first.
  static void CalculateMaximumRepairShips(std::map<int32_t, int32_t>& result, int32_t maxShip);
};

class Common {
 public:
  static float BaseFleetSpeed();
  // The credit price of the missing resources and of `seconds`: positive
  // prices below 1 cost 1; rounded half to even.
  static int32_t CalculateCredit(int64_t mineral, int64_t metal, int64_t gas, int64_t silver, int32_t seconds);
  static int32_t CalculateTimeToCredit(int32_t seconds) { return CalculateCredit(0, 0, 0, 0, seconds); }
  static int32_t CalculateTimeToCreditPerSecond(int32_t seconds, float creditPerSecond);
  // The credit price of finishing the task now; an upgrade's free
  // construction time is taken off first.
  static int32_t CalculateTaskToCredit(const std::shared_ptr<Target::DataTaskBase>& task);
  // "CONSTRUCTION_FREE_TIME" plus the ability const_free_time, truncated.
  static int32_t CalcConstructFreeTime();
};

class CommandCenter {
 public:
  static int32_t CalculateMaxHp();
  static int32_t CalculateRepairImmediateCredit();
};

class Laboratory {
 public:
  static int32_t CalculateResearchTime(int32_t time);
  static int32_t CalculateResearchResource(EResourceType type, int64_t value);
};

class Mine {
 public:
  static int64_t CalculateMaxStorage(EResourceType type, int32_t resource);
};

// r1 .. r4 for mineral .. silver, else none.
Data::Ability::Target ResourceTarget(EResourceType type);

}  // namespace Zov::Data::Formula
