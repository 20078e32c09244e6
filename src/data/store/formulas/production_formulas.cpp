/*
 * Works out production numbers from table rows, config values, the player's modules and their
 * ability bonuses: build times and limits, accelerators to spend, repairs, credit prices, research
 * and storage. Most results take the same path: a base value, a sum of bonuses, one of the
 * Ability::Calculate helpers, then Narrow where the result is 32-bit. The functions keep no state
 * of their own and read the managers on each call, so the same arguments can give another answer
 * once stock, modules or abilities change. A missing table row generally ends in 0 or in a plain
 * default, not in an error.
 */
#include "data/store/formulas/production_formulas.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/number/number.h"
#include "core/util/game/type_extensions.h"
#include "core/field/field_position.h"
#include "data/state/base/module_data.h"
#include "data/state/base/task_data.h"
#include "data/store/categories/ability.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/ship_tables.h"
#include "platform/engine/enum_names.h"

namespace Zov::Data::Formula {

namespace {

using Key = Data::Ability::Key;
using AbilityTarget = Data::Ability::Target;
using Data::Manager;

const Table::game_configTable& ProductionConfig() { return Table::Manager::game_config; }

// A 64-bit result held to the int the screens are given, never wrapped to a
// negative time or price.
int32_t Narrow(int64_t value) { return Zov::Number::ClampTo<int32_t>(value); }

// Halves to the even neighbour (the default rounding mode).
int32_t RoundHalfEven(float value) { return Zov::Number::RoundEvenToInt32(value); }

// What the player lacks of an amount asked for, never below 0: both amounts
// come from outside and their difference is held at the top of the range.
int64_t FormulaShortfall(int64_t asked, int64_t have) {
  int64_t missing = 0;
  // The subtraction can overflow only when the signs differ. A negative `have` means the true gap
  // lies above the range, so it is held at INT64_MAX; otherwise `asked` is far below zero and
  // nothing is lacking.
  if (__builtin_sub_overflow(asked, have, &missing)) return have < 0 ? INT64_MAX : 0;
  return std::max<int64_t>(0, missing);
}

// Returns -1 when the player has no such module, which keeps that case apart from a real level 0.
// Callers test for a negative level before they build a row key.
int32_t ModuleLevel(EModuleType type) {
  const auto module = Manager::Module::GetUnique(type);
  return module ? module->Level() : -1;
}

const Table::module_shipresearchTableItem* ShipResearchRow() {
  const int32_t level = ModuleLevel(EModuleType::shipresearch);
  if (level < 0) return nullptr;
  return Table::Manager::module_shipresearch.GetItem(Table::ModuleLevelKey(EModuleType::shipresearch, level));
}

int32_t RepairCost(const Table::unit_shipTableItem& row, EResourceType type) {
  switch (type) {
    case EResourceType::mineral:
      return row.REPAIR1;
    case EResourceType::metal:
      return row.REPAIR2;
    case EResourceType::gas:
      return row.REPAIR3;
    case EResourceType::silver:
      return row.REPAIR4;
    default:
      return 0;
  }
}

// Looks at the last two decimal digits of KIND, so 104 and 204 both match. It serves only to break
// ties between items of equal VALUE. TableItem must not be null, which holds for candidates
// because they are stored after that check.
bool IsShipAccelerator(const ShipProduct::AccItem& item) { return item.TableItem->KIND % 100 == 4; }

}  // namespace

Data::Ability::Target ResourceTarget(EResourceType type) { return Zov::Utility::Convert::Enum::ToAbilityTarget(type); }

// ---- ShipProduct ----

Data::Ability::Target ShipProduct::ToAbilityTarget(int32_t kind) {
  switch (kind) {
    case 1:
      return AbilityTarget::ship_1;
    case 2:
      return AbilityTarget::ship_2;
    case 3:
      return AbilityTarget::ship_3;
    case 4:
      return AbilityTarget::ship_4;
    default:
      return AbilityTarget::none;
  }
}

// Builds the enumerator's name as text and looks it up: makeship_max with kind 2 becomes
// "makeship_max_2". Renaming an enumerator therefore changes the result without a compile error,
// as an unknown name just gives none.
Data::Ability::Key ShipProduct::ToAbilityKey(Data::Ability::Key key, int32_t kind) {
  const auto name = Engine::EnumToName(key);
  if (!name) return Key::none;
  return Engine::EnumFromName<Key>(std::string(*name) + "_" + std::to_string(kind)).value_or(Key::none);
}

int32_t ShipProduct::CalculateTime(int32_t shipId, int32_t count) {
  const auto* row = Table::Manager::unit_ship.GetItem(shipId);
  if (row == nullptr) return 0;
  const AbilityTarget target = ToAbilityTarget(row->KIND);
  const auto* research = ShipResearchRow();
  const float speed = research ? research->SPEED : 0.0f;
  const float a = Manager::Ability::GetAllByTarget(Key::makeship_time, target);
  // Exactly one tier bonus applies per ship: grades 10 and above share tier10, 9 and 8 have their
  // own, and 7 or lower falls to under7.
  const Key tier = row->GRADE > 9    ? Key::makeship_time_tier10
                   : row->GRADE == 9 ? Key::makeship_time_tier9
                   : row->GRADE == 8 ? Key::makeship_time_tier8
                                     : Key::makeship_time_under7;
  const float b = Manager::Ability::GetAllByTarget(tier, target);
  // The product is taken in 64 bits, since 100000 seconds x 30000 ships already passes 2^31.
  // Research speed and both ability bonuses are summed first and applied as one reduction.
  return Narrow(Ability::CalculateTimeReduce(int64_t{row->TIME} * count, speed + a + b));
}

// Without a shipresearch module or its row the limit is 0, whatever the bonuses. The buff of an
// active item joins the ability bonus in one sum.
int32_t ShipProduct::CalculateMaxProduct(int32_t kind) {
  const auto* research = ShipResearchRow();
  if (research == nullptr) return 0;
  int64_t buff = 0;
  if (const auto used = Manager::Common::UsedShipProduceMaxIncreaseItem()) buff = used->ship_produce_max_increase_buff;
  const float bonus = Manager::Ability::GetAllByTarget(Key::makeship_max, ToAbilityTarget(kind)) + static_cast<float>(buff);
  return Narrow(Ability::CalculateValueIncrease(research->MAX_NUM, bonus));
}

// Chooses accelerators in two greedy passes. The first spends large items without overshooting;
// the second covers the rest with small ones. With 3700 seconds and items of 3600 x1, 300 x2 and
// 60 x5, the first pass takes one 3600 and one 60, leaving 40; the second raises the 60s to two,
// so AccSeconds is 3720.
ShipProduct::AccItemResult ShipProduct::CalculateAccelerateItems(int32_t productSeconds) {
  using AccelerationType = Table::item_baseTableItem::AccelerationType;
  std::vector<AccItem> candidates;
  if (const auto inventory = Manager::Common::Inventory()) {
    for (const auto& entry : inventory->Items) {
      const auto& item = entry.second;
      if (!item || item->Count <= 0) continue;
      const auto* base = Table::Manager::item_base.GetItem(item->Id);
      if (base == nullptr) continue;
      const AccelerationType type = base->ItemAccelerationType();
      if (type != AccelerationType::ShipProduce && type != AccelerationType::Common) continue;
      const auto* use = Table::Manager::item_use.GetItem(item->Id);
      if (use == nullptr || use->VALUE <= 0) continue;  // cannot cover any time
      candidates.push_back(AccItem{item, use});
    }
  }
  AccItemResult result;
  result.ProductSeconds = productSeconds;
  int64_t remain = productSeconds;

  std::stable_sort(candidates.begin(), candidates.end(), [](const AccItem& a, const AccItem& b) {
    if (a.TableItem->VALUE != b.TableItem->VALUE) return a.TableItem->VALUE > b.TableItem->VALUE;
    return IsShipAccelerator(a) && !IsShipAccelerator(b);
  });
  for (const AccItem& item : candidates) {
    if (remain <= 0) break;
    const int64_t value = item.TableItem->VALUE;
    // An item too large for the rest is passed over, not the end of the search: smaller ones
    // follow in this order.
    if (remain < value) continue;
    const int64_t used = std::min<int64_t>(item.Item->Count, remain / value);
    result.Items[item.TableItem->KEY] = static_cast<int32_t>(used);
    remain -= used * value;
  }
  // An item with stock left after the first pass is worth more than what remains, so one more unit
  // of the smallest such item is enough. If all stock is spent, AccSeconds stays below
  // ProductSeconds.
  if (remain > 0) {
    std::stable_sort(candidates.begin(), candidates.end(), [](const AccItem& a, const AccItem& b) {
      if (a.TableItem->VALUE != b.TableItem->VALUE) return a.TableItem->VALUE < b.TableItem->VALUE;
      return IsShipAccelerator(a) && !IsShipAccelerator(b);
    });
    for (const AccItem& item : candidates) {
      if (remain < 1) break;
      const int64_t value = item.TableItem->VALUE;
      const auto found = result.Items.find(item.TableItem->KEY);
      const int64_t already = found == result.Items.end() ? 0 : found->second;
      // `wanted` is the new total for the item, not an addition: the rest divided by the value,
      // rounded up, plus what the first pass took, held to the stock.
      const int64_t wanted = std::min<int64_t>(item.Item->Count, remain / value + (remain % value != 0 ? 1 : 0) + already);
      if (wanted - already >= 1) {
        result.Items[item.TableItem->KEY] = static_cast<int32_t>(wanted);
        remain -= (wanted - already) * value;
      }
    }
  }
  int64_t covered = 0;
  for (const auto& [id, count] : result.Items) {
    const auto* use = Table::Manager::item_use.GetItem(id);
    covered += static_cast<int64_t>(count) * (use ? use->VALUE : 0);
  }
  result.AccSeconds = Narrow(covered);
  return result;
}

// ---- Maintenance ----

int64_t Maintenance::CalculateRepairResources(const ShipList* ships, EResourceType type) {
  if (ships == nullptr) return 0;
  // The raw costs are summed first and the reduction is taken once, on the total.
  float sum = 0.0f;
  for (const auto& [id, count] : *ships) {
    if (count < 0) continue;
    const auto* row = Table::Manager::unit_ship.GetItem(id);
    if (row == nullptr) continue;
    const int32_t cost = RepairCost(*row, type);
    if (cost < 0) continue;
    // In 64 bits: a large repair's count times its cost passes 2^31.
    sum += static_cast<float>(int64_t{count} * cost);
  }
  return Ability::CalculateRateDecrease(sum, Data::Ability::REPAIR_RESOURCE());
}

int32_t Maintenance::CalculateRepairTime(const ShipList* ships) {
  if (ships == nullptr) return 0;
  float sum = 0.0f;
  for (const auto& [id, count] : *ships) {
    if (count < 0) continue;
    const auto* row = Table::Manager::unit_ship.GetItem(id);
    if (row == nullptr || row->REPAIR_TIME < 0) continue;
    sum += static_cast<float>(int64_t{count} * row->REPAIR_TIME);
  }
  return Narrow(Ability::CalculateTimeReduce(sum, Data::Ability::REPAIR_TIME() + Data::Ability::REPAIR_TIME_SPACE()));
}

int32_t Maintenance::CalculateMaxShip(const std::string& moduleKey) {
  const auto* row = Table::Manager::module_maintenance.GetItem(moduleKey);
  // Returns before the bonus is applied, so FIX_MAX_SHIP alone gives no capacity to a key without
  // a row.
  if (row == nullptr || row->MAX_SHIP < 0) return 0;
  return Narrow(Ability::CalculateValueIncrease(row->MAX_SHIP, Data::Ability::FIX_MAX_SHIP()));
}

// Fills `result` by adding to it, so entries already there are kept and do not count against
// maxShip. Ships are taken in sorted order, each limited by the stock its predecessors left.
void Maintenance::CalculateMaximumRepairShips(std::map<int32_t, int32_t>& result, int32_t maxShip) {
  double stock[4] = {0, 0, 0, 0};
  if (const auto resources = Manager::Common::Resources()) {
    // Relies on EResourceType numbering the four resources 1 to 4 in the order of REPAIR1 to
    // REPAIR4, since stock[i] is later matched with costs[i].
    for (int i = 0; i < 4; ++i) stock[i] = static_cast<double>(resources->GetTotal(static_cast<EResourceType>(i + 1)));
  }
  const float reduction = Data::Ability::REPAIR_RESOURCE();

  struct Damaged {
    int32_t id;
    int32_t count;
    const Table::unit_shipTableItem* row;
  };
  std::vector<Damaged> damaged;
  if (const auto ships = Manager::Common::Ships()) {
    for (const auto& ship : ships->ship_list) {
      if (ship.destroyed > 0) damaged.push_back({ship.ship_id, ship.destroyed, Table::Manager::unit_ship.GetItem(ship.ship_id)});
    }
  }
  // The order decides who gets scarce stock: higher grades first, then lower KIND.
  std::stable_sort(damaged.begin(), damaged.end(), [](const Damaged& a, const Damaged& b) {
    const int32_t gradeA = a.row ? a.row->GRADE : 0, gradeB = b.row ? b.row->GRADE : 0;
    if (gradeA != gradeB) return gradeA > gradeB;
    return (a.row ? a.row->KIND : 0) < (b.row ? b.row->KIND : 0);
  });

  int32_t used = 0;
  for (const Damaged& ship : damaged) {
    if (ship.row == nullptr) continue;
    const int32_t costs[4] = {ship.row->REPAIR1, ship.row->REPAIR2, ship.row->REPAIR3, ship.row->REPAIR4};
    int64_t cost[4];
    int64_t n = ship.count;
    for (int i = 0; i < 4; ++i) {
      cost[i] = Ability::CalculateRateDecrease(costs[i], reduction);
      // A resource that costs nothing sets no limit, and skipping it also avoids a division by
      // zero.
      if (cost[i] <= 0) continue;
      const double quotient = std::floor(stock[i] / static_cast<double>(cost[i]));
      n = std::min<int64_t>(n, quotient > 0 ? Zov::Number::TruncToInt64(quotient) : 0);
    }
    // With maxShip 100, 80 used and 30 affordable, 110 would pass the limit, so 20 are taken.
    const int64_t take = maxShip < n + used ? maxShip - used : n;
    // Goes on instead of stopping, because a later ship may need other resources or cost less.
    if (take < 1) continue;
    result[ship.id] += static_cast<int32_t>(take);
    used += static_cast<int32_t>(take);
    for (int i = 0; i < 4; ++i) {
      if (cost[i] > 0) stock[i] -= static_cast<double>(cost[i] * take);
    }
  }
}

// ---- Common ----

float Common::BaseFleetSpeed() {
  return static_cast<float>(FieldPosition::GridSize()) / ProductionConfig().GetFloat("BASE_MOVEMENT_SPEED");
}

int32_t Common::CalculateCredit(int64_t mineral, int64_t metal, int64_t gas, int64_t silver, int32_t seconds) {
  const auto resources = Manager::Common::Resources();
  auto missing = [&resources](int64_t asked, EResourceType type) {
    // Without resource data the stock counts as 0, so the full amounts are priced.
    const int64_t have = resources ? resources->GetTotal(type) : 0;
    return static_cast<float>(FormulaShortfall(asked, have));
  };
  const auto& config = ProductionConfig();
  float x = config.GetFloat("GOLD_COST_PER_MINUTE") * static_cast<float>(seconds) +
            (0.0f + config.GetFloat("GOLD_COST_PER_MINERAL") * missing(mineral, EResourceType::mineral) +
             config.GetFloat("GOLD_COST_PER_METAL") * missing(metal, EResourceType::metal) +
             config.GetFloat("GOLD_COST_PER_GAS") * missing(gas, EResourceType::gas) +
             config.GetFloat("GOLD_COST_PER_SILVER") * missing(silver, EResourceType::silver));
  // Any price above zero costs at least 1, while zero stays free: 0.3 becomes 1. Larger values
  // round to the nearest, so 2.5 gives 2.
  if (x > 0.0f && x < 1.0f) x = 1.0f;
  return RoundHalfEven(x);
}

int32_t Common::CalculateTimeToCreditPerSecond(int32_t seconds, float creditPerSecond) {
  float x = static_cast<float>(seconds) * creditPerSecond;
  if (x > 0.0f && x < 1.0f) x = 1.0f;
  return RoundHalfEven(x);
}

int32_t Common::CalcConstructFreeTime() {
  return Narrow(Zov::Number::Add(ProductionConfig().GetInt("CONSTRUCTION_FREE_TIME"),
                                 Zov::Number::TruncToInt64(Data::Ability::CONST_FREE_TIME())));
}

int32_t Common::CalculateTaskToCredit(const std::shared_ptr<Target::DataTaskBase>& task) {
  if (!task || !task->TaskTimer()) return 0;
  int32_t seconds = Zov::Number::TruncToInt32(task->TaskTimer()->RemainSeconds());
  // Only upgrades get the free time. With 300 free seconds, 420 remaining are priced as 120, and
  // 200 as 0.
  if (task->TaskType() == ETaskType::upgrade) {
    const int32_t free = CalcConstructFreeTime();
    seconds = seconds > free ? seconds - free : 0;
  }
  return CalculateCredit(0, 0, 0, 0, seconds);
}

// ---- CommandCenter ----

int32_t CommandCenter::CalculateMaxHp() {
  // The config value stands in when there is no command center or no row for its level; the
  // CENTER_HP bonus applies either way.
  int32_t x = ProductionConfig().GetInt("CENTER_START_HP");
  const int32_t level = ModuleLevel(EModuleType::commandcenter);
  if (level >= 0) {
    if (const auto* row =
            Table::Manager::module_commandcenter.GetItem(Table::ModuleLevelKey(EModuleType::commandcenter, level))) {
      x = row->HP;
    }
  }
  return Narrow(Ability::CalculateRateIncrease(x, Data::Ability::CENTER_HP()));
}

int32_t CommandCenter::CalculateRepairImmediateCredit() {
  const auto center = std::dynamic_pointer_cast<Target::CommandCenterData>(
      Manager::Module::GetUnique(EModuleType::commandcenter));
  // Widened before subtracting so the difference cannot overflow. With no command center it is 0,
  // which leaves the base price alone.
  const int64_t missing = center ? int64_t{center->MaxHp} - center->Hp : 0;
  const float price = ProductionConfig().GetFloat("IMMEDIATE_COMMIT_REPAIR_VALUE_PRICE") * static_cast<float>(missing);
  // The part for lost HP is rounded up before the base price is added: 3 missing at 0.5 each adds
  // 2.
  return Narrow(Zov::Number::Add(ProductionConfig().GetInt("IMMEDIATE_COMMIT_BASE_PRICE"), Zov::Number::CeilToInt64(price)));
}

// ---- Laboratory and Mine ----

int32_t Laboratory::CalculateResearchTime(int32_t time) {
  return Narrow(Ability::CalculateTimeReduce(time, Data::Ability::LABORATORY_TIME()));
}

int32_t Laboratory::CalculateResearchResource(EResourceType type, int64_t value) {
  const float down = Manager::Ability::GetAllByTarget(Key::lab_resource_down, ResourceTarget(type));
  return Narrow(Ability::CalculateRateDecrease(static_cast<double>(value), down));
}

// Keeps the 64-bit result, unlike the research amounts above, which are narrowed.
int64_t Mine::CalculateMaxStorage(EResourceType type, int32_t resource) {
  return Ability::CalculateRateIncrease(resource, Manager::Ability::GetAllByTarget(Key::mine_max, ResourceTarget(type)));
}

}  // namespace Zov::Data::Formula
