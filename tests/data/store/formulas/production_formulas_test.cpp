// Production, repair and cost formulas: tables of cases against the rounding
// and precision of each operation, and the two item and ship choices.
#include "data/store/formulas/production_formulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/ship_tables.h"
#include "data/state/base/task_data.h"
#include "core/time/timer.h"
#include "support/loop_fixture.h"

namespace {

namespace F = Zov::Data::Formula;
namespace P = Zov::Data::Source::Packet;
using Zov::Data::EResourceType;
using Zov::Data::Manager;
using Key = Zov::Data::Ability::Key;
using Target = Zov::Data::Ability::Target;

// The formulas take no state as arguments beyond their own inputs, so the fixture puts it where
// they look: settings and rows go into the global tables, while stock, ships and items reach the
// store as packets through UpdateSourceData, the same entry that the module tests use.
class ProductionFormulasTest : public ZovTest::LoopFixture {
 protected:
  // The store is emptied after the base set-up, because several expectations hold only from
  // nothing: no research module, no command centre, no items left by an earlier test.
  void SetUp() override {
    LoopFixture::SetUp();
    Manager::Reset();
  }
  // Builds the settings table as JSON text. The text starts as "[", so a size above 1 means a row
  // is already there and a comma is due. Keys and values go in unescaped and must hold no quote or
  // backslash. A failed ASSERT_TRUE leaves only this helper: the test is marked as failed but runs
  // on.
  void Config(const std::vector<std::pair<std::string, std::string>>& settings) {
    std::string rows = "[";
    for (const auto& [key, value] : settings) {
      rows += std::string(rows.size() > 1 ? "," : "") + R"({"KEY":")" + key + R"(","VALUE":")" + value + R"(","TYPE":"x"})";
    }
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(rows + "]", false));
  }
  // Only the normal amount of each of these resources is set; whatever else the packet holds keeps
  // its default.
  void Have(int64_t mineral, int64_t metal, int64_t gas, int64_t silver) {
    auto r = std::make_shared<P::Resource>();
    r->mineral.normal = mineral;
    r->metal.normal = metal;
    r->gas.normal = gas;
    r->silver.normal = silver;
    Manager::UpdateSourceData({r});
  }
  void Ships(std::vector<P::Ship> list) {
    auto ships = std::make_shared<P::Ships>();
    ships->ships = std::move(list);
    Manager::UpdateSourceData({ships});
  }
  // Item ids travel as text in the packet, while the item tables use numeric keys, so the pairs
  // here are given as numbers and converted.
  void Inventory(const std::vector<std::pair<int, int>>& items) {
    std::vector<P::Item> list;
    for (const auto& [id, count] : items) {
      P::Item item;
      item.item_id = std::to_string(id);
      item.amount = count;
      list.push_back(item);
    }
    Manager::UpdateSourceData({std::make_shared<P::Items>(std::move(list))});
  }
};

// The price is the seconds times the time rate plus the lacking resources times theirs, rounded
// half to even; a price above zero that would round to 0 becomes 1, and a price of exactly zero
// stays 0.
TEST_F(ProductionFormulasTest, CreditPricesRoundHalfToEvenAndNeverBelowOne) {
  struct Case {
    const char* perMinute;
    int32_t seconds;
    int64_t mineral;
    int32_t expected;
  };
  Have(100, 0, 0, 0);
  // With 100 mineral in stock, a cost of 150 lacks 50, so 50 x 0.5 + 60 x 1 = 85, while a cost of
  // 100 lacks nothing and leaves 60. A cost of 101 lacks 1, worth 0.5, which rounds to 0 and is
  // lifted to 1.
  for (const Case& c : {Case{"0.3", 0, 0, 0}, Case{"0.3", 1, 0, 1}, Case{"2.5", 1, 0, 2}, Case{"3.5", 1, 0, 4},
                        Case{"0.5", 7, 0, 4}, Case{"1", 60, 100, 60}, Case{"1", 60, 150, 85}, Case{"0", 0, 101, 1}}) {
    // The value under GOLD_COST_PER_MINUTE is multiplied by seconds: a rate of 1 over 60 seconds
    // costs 60.
    Config({{"GOLD_COST_PER_MINUTE", c.perMinute}, {"GOLD_COST_PER_MINERAL", "0.5"}});
    EXPECT_EQ(F::Common::CalculateCredit(c.mineral, 0, 0, 0, c.seconds), c.expected)
        << c.perMinute << " x " << c.seconds << " + " << c.mineral;
  }
  // Amounts at the ends of the range: what is missing is held, not wrapped
  // into a negative lack (nothing to pay) or past the top.
  Config({{"GOLD_COST_PER_MINUTE", "0"}, {"GOLD_COST_PER_MINERAL", "1e-18"}});
  Have(INT64_MIN, 0, 0, 0);
  // The true lack is 2^64 - 1, about 1.8e19, which would cost 18. Held at the top of 64 bits it is
  // about 9.22e18, and at 1e-18 each that gives 9.
  EXPECT_EQ(F::Common::CalculateCredit(INT64_MAX, 0, 0, 0, 0), 9) << "all of the range is missing";
  EXPECT_EQ(F::Common::CalculateCredit(1, 0, 0, 0, 0), 9);
  Have(INT64_MAX, 0, 0, 0);
  // The cost lies far below the stock. A wrapping 64-bit subtraction would give a lack of 1 here,
  // and even that tiny price would be lifted to one credit.
  EXPECT_EQ(F::Common::CalculateCredit(INT64_MIN, 0, 0, 0, 0), 0) << "nothing is missing";
  // The price is taken in single precision.
  Config({{"GOLD_COST_PER_MINUTE", "0.1"}});
  EXPECT_EQ(F::Common::CalculateTimeToCredit(0), 0);
  EXPECT_EQ(F::Common::CalculateTimeToCredit(3), 1);
  // 0.1 as a float is slightly above 0.1, so a product taken in doubles would be 2.50000004 and
  // round to 3. In single precision it is exactly 2.5, which goes to the even 2.
  EXPECT_EQ(F::Common::CalculateTimeToCredit(25), 2) << "2.5 rounds to even";
  EXPECT_EQ(F::Common::CalculateTimeToCreditPerSecond(7, 0.5f), 4);
  EXPECT_EQ(F::Common::CalculateTimeToCreditPerSecond(1, 0.01f), 1);
  EXPECT_EQ(F::Common::CalculateTimeToCreditPerSecond(0, 5.0f), 0);
}

TEST_F(ProductionFormulasTest, AccelerationItemsLargestFirstThenTheSmallestCoverTheRest) {
  // KIND % 100 == 4 marks a ship-production accelerator.
  ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(
      R"([{"KEY":1,"KIND":12,"CODE":1204},{"KEY":2,"KIND":12,"CODE":1201},{"KEY":3,"KIND":12,"CODE":1204},
          {"KEY":4,"KIND":12,"CODE":1201},{"KEY":5,"KIND":12,"CODE":1202},{"KEY":6,"KIND":12,"CODE":1201}])",
      false));
  // The rows pair up by value so that only the kind can break a tie: 1 and 4 are worth 3600, 2 and
  // 3 are worth 60, and in each pair one is of kind 104 and the other of kind 101.
  ASSERT_TRUE(Zov::Table::Manager::item_use.LoadTable(
      R"([{"KEY":1,"KIND":104,"VALUE":3600},{"KEY":2,"KIND":101,"VALUE":60},{"KEY":3,"KIND":104,"VALUE":60},
          {"KEY":4,"KIND":101,"VALUE":3600},{"KEY":5,"KIND":102,"VALUE":60},{"KEY":6,"KIND":101,"VALUE":0}])",
      false));

  Inventory({{1, 2}, {2, 10}, {5, 9}, {6, 4}});
  // The first pass takes what fits whole, largest first: one of 3600 leaves 100, one of 60 leaves
  // 40. The second pass covers those 40 with the smallest item, one more of 60, so item 2 is used
  // twice and 3600 + 120 = 3720.
  auto result = F::ShipProduct::CalculateAccelerateItems(3700);
  EXPECT_EQ(result.ProductSeconds, 3700);
  EXPECT_EQ(result.Items, (std::map<int32_t, int32_t>{{1, 1}, {2, 2}})) << "building items (5) and empty ones (6) never count";
  EXPECT_EQ(result.AccSeconds, 3720);

  // Equal values: the ship-production accelerator goes first in both passes.
  Manager::Reset();
  // Resetting the store drops the items but not the tables, so only the inventory is sent again.
  // It is listed out of order, to show that the choice does not follow the order of arrival.
  Inventory({{2, 1}, {3, 1}, {4, 1}, {1, 1}});
  // Item 1 wins the first pass over item 4 and leaves 30. No item of 60 fits into that, so the
  // second pass picks item 3 over item 2.
  result = F::ShipProduct::CalculateAccelerateItems(3600 + 30);
  EXPECT_EQ(result.Items, (std::map<int32_t, int32_t>{{1, 1}, {3, 1}}));
  EXPECT_EQ(result.AccSeconds, 3660);

  // A short inventory covers less than asked.
  Manager::Reset();
  Inventory({{2, 3}});
  result = F::ShipProduct::CalculateAccelerateItems(1000);
  // All three items are used, 3 x 60 = 180, and nothing signals the shortfall: a caller has to
  // compare AccSeconds with ProductSeconds.
  EXPECT_EQ(result.Items, (std::map<int32_t, int32_t>{{2, 3}}));
  EXPECT_EQ(result.AccSeconds, 180);
}

TEST_F(ProductionFormulasTest, TheLargestRepairTakesTheBestGradesFirstWithinCapacityAndStock) {
  // REPAIR1, REPAIR2 and REPAIR3 are the mineral, metal and gas cost of one ship. A cost of 0 sets
  // no limit, so ship 10 can be repaired with no gas in stock, and the limit must not be found by
  // dividing by it.
  ASSERT_TRUE(Zov::Table::Manager::unit_ship.LoadTable(
      R"([{"KEY":10,"GRADE":5,"KIND":2,"REPAIR1":10,"REPAIR2":0,"REPAIR3":0,"REPAIR4":0,"REPAIR_TIME":30},
          {"KEY":20,"GRADE":3,"KIND":1,"REPAIR1":10,"REPAIR2":5,"REPAIR3":0,"REPAIR4":0,"REPAIR_TIME":20},
          {"KEY":30,"GRADE":5,"KIND":1,"REPAIR1":0,"REPAIR2":0,"REPAIR3":7,"REPAIR4":0,"REPAIR_TIME":10},
          {"KEY":40,"GRADE":1,"KIND":1,"REPAIR1":1,"REPAIR2":0,"REPAIR3":0,"REPAIR4":0,"REPAIR_TIME":10}])",
      false));
  auto ship = [](int32_t id, int32_t destroyed) {
    P::Ship s;
    s.ship_id = id;
    s.destroyed = destroyed;
    return s;
  };
  struct Case {
    int64_t mineral, metal, gas;
    int32_t maxShip;
    std::vector<P::Ship> ships;
    std::map<int32_t, int32_t> expected;
  };
  const Case cases[] = {
      {1000000, 1000000, 1000000, 10, {ship(20, 8), ship(10, 8)}, {{10, 8}, {20, 2}}},  // grade 5 before grade 3
      // Equal grades: kind 1 before kind 2, whatever the fleet order; no row: left out.
      {1000000, 1000000, 1000000, 10, {ship(20, 8), ship(10, 8), ship(30, 4), ship(99, 3)}, {{30, 4}, {10, 6}}},
      {1000000, 1000000, 1000000, 30, {ship(20, 8), ship(10, 8), ship(30, 4)}, {{30, 4}, {10, 8}, {20, 8}}},
      // Gas for 2 of ship 30; mineral 95 pays 8 of ship 10, then 1 of ship 20.
      {95, 1000, 14, 30, {ship(20, 8), ship(10, 8), ship(30, 4)}, {{30, 2}, {10, 8}, {20, 1}}},
      {0, 0, 0, 30, {ship(20, 8), ship(10, 8), ship(30, 4)}, {}},
      // A stock at the end of the 64-bit range pays for every ship.
      {std::numeric_limits<int64_t>::max(), 0, 0, 30, {ship(40, 5)}, {{40, 5}}},
  };
  // Each case needs an empty store, or ships and stock of the case before could count; the ship
  // table loaded above stays in place.
  for (const Case& c : cases) {
    Manager::Reset();
    Have(c.mineral, c.metal, c.gas, 0);
    Ships(c.ships);
    std::map<int32_t, int32_t> result;
    // The answer is written into the map passed in. A ship that cannot be paid for gets no entry
    // rather than a count of 0, which is why the case with no stock expects an empty map.
    F::Maintenance::CalculateMaximumRepairShips(result, c.maxShip);
    EXPECT_EQ(result, c.expected) << c.mineral << "/" << c.maxShip << "/" << c.ships.size();
  }

  // Ship 99 has no row and ship 30 has a negative count; neither may change a sum.
  const F::ShipList list{{10, 3}, {20, 2}, {99, 5}, {30, -1}};
  // 3 x 10 + 2 x 10 = 50 mineral; metal comes from ship 20 alone, 2 x 5 = 10. Titanium is no
  // repair cost and gives 0, as does a null list.
  EXPECT_EQ(F::Maintenance::CalculateRepairResources(&list, EResourceType::mineral), 50);
  EXPECT_EQ(F::Maintenance::CalculateRepairResources(&list, EResourceType::metal), 10);
  EXPECT_EQ(F::Maintenance::CalculateRepairResources(&list, EResourceType::titanium), 0);
  EXPECT_EQ(F::Maintenance::CalculateRepairResources(nullptr, EResourceType::mineral), 0);
  // 3 x 30 + 2 x 20 = 130. Had the count of -1 been used, ship 30 would have taken 10 off.
  EXPECT_EQ(F::Maintenance::CalculateRepairTime(&list), 130);
  EXPECT_EQ(F::Maintenance::CalculateRepairTime(nullptr), 0);
  // Counts times costs past 2^31 are summed in 64 bits.
  const F::ShipList fleet{{10, 300'000'000}};
  EXPECT_EQ(F::Maintenance::CalculateRepairResources(&fleet, EResourceType::mineral), 3'000'000'000);
}

TEST_F(ProductionFormulasTest, ShipTimesUseTheResearchSpeedAndTheGradeTier) {
  ASSERT_TRUE(Zov::Table::Manager::unit_ship.LoadTable(
      R"([{"KEY":1,"GRADE":8,"KIND":2,"TIME":100},{"KEY":2,"GRADE":10,"KIND":4,"TIME":7}])", false));
  EXPECT_EQ(F::ShipProduct::CalculateTime(1, 3), 300) << "no research module: speed 0";
  EXPECT_EQ(F::ShipProduct::CalculateTime(99, 3), 0);
  ASSERT_TRUE(Zov::Table::Manager::module_shipresearch.LoadTable(
      R"([{"KEY":"shipresearch_02","MAX_NUM":40,"SPEED":25.5}])", false));
  // The module's type and its level, padded to two digits, make the row key: shipresearch at level
  // 2 reads shipresearch_02. The module is registered before its packet is sent to the store.
  auto module = std::make_shared<P::shipresearch_module>();
  module->module_id = "sr";
  module->module_type = "shipresearch";
  module->level = 2;
  Manager::Module::Resister(module);
  Manager::UpdateSourceData({module});
  // 300 / ((25.5 + 100) x 0.01) = 239.04... -> 239; 7 x 11 / 1.255 = 61.35 -> 61
  EXPECT_EQ(F::ShipProduct::CalculateTime(1, 3), 239);
  EXPECT_EQ(F::ShipProduct::CalculateTime(2, 11), 61);
  EXPECT_EQ(F::ShipProduct::CalculateMaxProduct(2), 40);
}

TEST_F(ProductionFormulasTest, TargetsAndKeysByKind) {
  struct Case {
    int32_t kind;
    Target target;
    Key atk;
    Key speed;
  };
  // Kind 3 has a bonus target but no attack or speed key of its own, so a caller must be ready for
  // none even when the target is valid. Kind 5 shows that an unknown kind gives none throughout.
  for (const Case& c : {Case{1, Target::ship_1, Key::ship_atk_1, Key::ship_speed_1},
                        Case{2, Target::ship_2, Key::ship_atk_2, Key::ship_speed_2},
                        Case{3, Target::ship_3, Key::none, Key::none},
                        Case{4, Target::ship_4, Key::ship_atk_4, Key::ship_speed_4},
                        Case{5, Target::none, Key::none, Key::none}}) {
    EXPECT_EQ(F::ShipProduct::ToAbilityTarget(c.kind), c.target) << c.kind;
    EXPECT_EQ(F::ShipProduct::ToAbilityKey(Key::ship_atk, c.kind), c.atk) << c.kind;
    EXPECT_EQ(F::ShipProduct::ToAbilityKey(Key::ship_speed, c.kind), c.speed) << c.kind;
  }
  EXPECT_EQ(F::ResourceTarget(EResourceType::gas), Target::r3);
  EXPECT_EQ(F::ResourceTarget(EResourceType::titanium), Target::none);
}

TEST_F(ProductionFormulasTest, CommandCentreHitPointsAndImmediateRepair) {
  Config({{"CENTER_START_HP", "5000"}, {"IMMEDIATE_COMMIT_BASE_PRICE", "10"},
          {"IMMEDIATE_COMMIT_REPAIR_VALUE_PRICE", "0.3"}});
  // Without a command centre in the store the maximum falls back to CENTER_START_HP, and the
  // repair price is the base price alone.
  EXPECT_EQ(F::CommandCenter::CalculateMaxHp(), 5000);
  EXPECT_EQ(F::CommandCenter::CalculateRepairImmediateCredit(), 10);
  ASSERT_TRUE(Zov::Table::Manager::module_commandcenter.LoadTable(R"([{"KEY":"commandcenter_03","HP":8000}])", false));
  auto center = std::make_shared<P::commandcenter_module>();
  center->module_id = "cc";
  center->module_type = "commandcenter";
  // Level 3 selects the row commandcenter_03. The packet carries hit points too, since the repair
  // price is worked out from its own max_hp and hp: 8000 - 7990 leaves 10 to repair.
  center->level = 3;
  center->max_hp = 8000;
  center->hp = 7990;
  Manager::Module::Resister(center);
  Manager::UpdateSourceData({center});
  EXPECT_EQ(F::CommandCenter::CalculateMaxHp(), 8000);
  // 0.3f x 10 rounds to exactly 3 in single precision, so the ceiling adds 3.
  EXPECT_EQ(F::CommandCenter::CalculateRepairImmediateCredit(), 13);
  center->hp = 7993;  // 0.3f x 7 = 2.1000001: the ceiling makes it 3
  Manager::UpdateSourceData({center});
  EXPECT_EQ(F::CommandCenter::CalculateRepairImmediateCredit(), 13);
  // Hit points from the server past what their difference holds in 32 bits.
  center->max_hp = std::numeric_limits<int32_t>::max();
  center->hp = -1'000'000'000;
  Manager::UpdateSourceData({center});
  // The difference is 2,147,483,647 + 1,000,000,000. In 32 bits it would wrap to a negative
  // number, so it must be widened before the subtraction; the price, about 944 million, still fits
  // an int.
  EXPECT_EQ(F::CommandCenter::CalculateRepairImmediateCredit(),
            10 + static_cast<int32_t>(std::ceil(0.3f * static_cast<float>(3'147'483'647LL))));
  Config({{"CENTER_START_HP", "5000"}, {"IMMEDIATE_COMMIT_BASE_PRICE", "10"},
          {"IMMEDIATE_COMMIT_REPAIR_VALUE_PRICE", "3"}});
  // At 3 a point the same damage costs about 9.4e9, past what an int holds, so the price stops at
  // the top of the range.
  EXPECT_EQ(F::CommandCenter::CalculateRepairImmediateCredit(), std::numeric_limits<int32_t>::max());
}

// A task whose countdown the test sets, as a module's running task would have.
class TaskWithCountdown : public Zov::Data::Target::DataTaskBase {
 public:
  // The timer may be null, which stands for a task with no countdown. The type defaults to none,
  // so a task gets the free time of upgrades only when a test asks for it.
  explicit TaskWithCountdown(Vantel::Utility::ITimerPtr timer, Zov::Data::ETaskType type = Zov::Data::ETaskType::none)
      : _timer(std::move(timer)) {
    _taskType = type;
  }
  Vantel::Utility::ITimerPtr TaskTimer() override { return _timer; }

 private:
  Vantel::Utility::ITimerPtr _timer;
};

// A task of that type with `left` seconds to go on the game clock.
std::shared_ptr<TaskWithCountdown> TaskWithSecondsLeft(Zov::Data::ETaskType type, int64_t left) {
  // Ticks are 100 nanoseconds long, ten million to a second, hence the factor on the seconds left.
  const int64_t now = Vantel::Utility::Timer::SynchronizedTick();
  return std::make_shared<TaskWithCountdown>(
      Vantel::Utility::Timer::Create(now, now + left * 10'000'000, int64_t{0}), type);
}

TEST_F(ProductionFormulasTest, TaskCreditTakesTheFreeConstructionTimeOffUpgrades) {
  Config({{"GOLD_COST_PER_MINUTE", "1"}, {"CONSTRUCTION_FREE_TIME", "300"}});
  EXPECT_EQ(F::Common::CalcConstructFreeTime(), 300);
  EXPECT_EQ(F::Common::CalculateTaskToCredit(nullptr), 0);
  EXPECT_EQ(F::Common::CalculateTaskToCredit(std::make_shared<TaskWithCountdown>(nullptr)), 0) << "no countdown";

  // One credit a second: the price is the seconds still to pay for.
  using Zov::Data::ETaskType;
  struct Case {
    ETaskType type;
    int64_t left;
    int32_t credit;
  } cases[] = {
      {ETaskType::upgrade, 100, 0},    // all of it inside the free time
      {ETaskType::upgrade, 300, 0},    // exactly the free time
      {ETaskType::upgrade, 500, 200},  // the free time comes off
      {ETaskType::build_ship, 500, 500},  // only upgrades have free time
      {ETaskType::tech_research, 100, 100},
  };
  for (const Case& c : cases) {
    // The trace label packs both fields into one number; `left` stays below 10,000, so the type
    // can be read from the digits in front of it.
    SCOPED_TRACE(static_cast<int>(c.type) * 10000 + c.left);
    EXPECT_EQ(F::Common::CalculateTaskToCredit(TaskWithSecondsLeft(c.type, c.left)), c.credit);
  }
}

TEST_F(ProductionFormulasTest, ResearchAndMineWithoutBonuses) {
  EXPECT_EQ(F::Laboratory::CalculateResearchTime(3600), 3600);
  EXPECT_EQ(F::Laboratory::CalculateResearchResource(EResourceType::metal, 12345), 12345);
  EXPECT_EQ(F::Mine::CalculateMaxStorage(EResourceType::gas, 999), 999);
  ASSERT_TRUE(Zov::Table::Manager::module_maintenance.LoadTable(
      R"([{"KEY":"maintenance_01","MAX_SHIP":25},{"KEY":"maintenance_02","MAX_SHIP":-1}])", false));
  // A negative MAX_SHIP and a missing row both come out as a capacity of 0, so callers never see a
  // negative number of ships.
  EXPECT_EQ(F::Maintenance::CalculateMaxShip("maintenance_01"), 25);
  EXPECT_EQ(F::Maintenance::CalculateMaxShip("maintenance_02"), 0);
  EXPECT_EQ(F::Maintenance::CalculateMaxShip("maintenance_09"), 0);
}

TEST_F(ProductionFormulasTest, ResultsPastThirtyTwoBitsAreHeldAtTheEndOfTheRange) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  // 100 s x 30,000,000 ships is 3e9 s: past the int the screens are given.
  ASSERT_TRUE(Zov::Table::Manager::unit_ship.LoadTable(R"([{"KEY":1,"GRADE":8,"KIND":2,"TIME":100}])", false));
  EXPECT_EQ(F::ShipProduct::CalculateTime(1, 30'000'000), kMax);
  // The cost goes in as 64 bits and comes out as 32, so it is held at both ends: a plain narrowing
  // of 5e9 would give 705,032,704, a believable but wrong price.
  EXPECT_EQ(F::Laboratory::CalculateResearchResource(EResourceType::metal, 5'000'000'000), kMax);
  EXPECT_EQ(F::Laboratory::CalculateResearchResource(EResourceType::metal, -5'000'000'000),
            std::numeric_limits<int32_t>::min());

  // Two items of 2e9 s cover 4e9 s, which the int of covered seconds cannot hold.
  ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(R"([{"KEY":1,"KIND":12,"CODE":1204}])", false));
  ASSERT_TRUE(Zov::Table::Manager::item_use.LoadTable(R"([{"KEY":1,"KIND":104,"VALUE":2000000000}])", false));
  Inventory({{1, 2}});
  // One item leaves 147,483,647 seconds, less than a second item is worth, so the second pass adds
  // it whole and the covered time passes the range.
  const auto result = F::ShipProduct::CalculateAccelerateItems(kMax);
  EXPECT_EQ(result.Items, (std::map<int32_t, int32_t>{{1, 2}}));
  EXPECT_EQ(result.AccSeconds, kMax);

  // A countdown of 3e9 s left prices as the most seconds an int holds, never as a negative time.
  Config({{"GOLD_COST_PER_MINUTE", "0.000001"}, {"CONSTRUCTION_FREE_TIME", "0"}});
  const int64_t now = Vantel::Utility::Timer::SynchronizedTick();
  const auto task = std::make_shared<TaskWithCountdown>(
      Vantel::Utility::Timer::Create(now, now + int64_t{3'000'000'000} * 10'000'000, int64_t{0}));
  EXPECT_EQ(F::Common::CalculateTaskToCredit(task), F::Common::CalculateTimeToCredit(kMax));
  // Equality alone would also hold if both prices came out as zero or below.
  EXPECT_GT(F::Common::CalculateTaskToCredit(task), 0);
}

}  // namespace
