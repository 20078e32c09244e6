// The ships (type updates, power, costs and sailing ship skills), the shelter's
// stored ships with their housing countdown and follow-up, and fleet presets.
#include "data/state/base/ship_targets.h"

#include <gtest/gtest.h>

#include <map>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/time/task_timer.h"
#include "core/time/timer.h"
#include "data/state/state_seams.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/ship_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/string_tables.h"
#include "support/loop_fixture.h"

namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Data::Target;
namespace A = Zov::Data::Ability;
using Vantel::Utility::Timer;
using Zov::Data::Manager;
using Zov::TaskTimer;

// Checks the ship counts, the shelter and the fleet presets, mostly by updating a target object
// directly and reading its getters. SetUp sets the server clock to kNow and loads ship rows whose
// ABILITY columns lead to skill rows, which lead on to ability rows through ABILITY_KEY. The
// housing test goes through the manager instead, because its countdown runs in TaskTimer and the
// order to move out leaves through a seam that the test records.
constexpr int64_t kNow = 1'700'000'000;

std::shared_ptr<P::Ship> Ship(int32_t id, int32_t anchor, int32_t sailing, int32_t destroyed = 0) {
  auto ship = std::make_shared<P::Ship>();
  ship->ship_id = id;
  ship->anchor = anchor;
  ship->sailing = sailing;
  ship->destroyed = destroyed;
  return ship;
}

// The ids keep the list order, which tells a replacement in place from an entry added at the end.
std::vector<int32_t> Ids(const T::ShipData& ships) {
  std::vector<int32_t> ids;
  for (const auto& ship : ships.ship_list) ids.push_back(ship.ship_id);
  return ids;
}

class ShipTargetsTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Timer::Sync(Timer::SecondsToTick(kNow));
    // Ship 101 has two skills for the same ability, around a "none". Ship 102 names one skill that
    // has no row and leaves one column empty, so the tests cover each kind of gap.
    ASSERT_TRUE(Zov::Table::Manager::unit_ship.LoadTable(
        R"([{"KEY":101,"KIND":1,"INF":1.5,"COST":0.5,"ABILITY1":"s_atk","ABILITY2":"none","ABILITY3":"s_atk2"},)"
        R"({"KEY":102,"KIND":1,"INF":1.5,"COST":0.25,"ABILITY1":"s_missing","ABILITY2":"s_def","ABILITY3":""},)"
        R"({"KEY":201,"KIND":2,"INF":2.0,"COST":1.0}])",
        false));
    ASSERT_TRUE(Zov::Table::Manager::ability_base.LoadTable(
        R"([{"KEY":1,"ABILITY":"ship_atk","TYPE":"all","TARGET":"all"},)"
        R"({"KEY":2,"ABILITY":"ship_def","TYPE":"all","TARGET":"all"}])",
        false));
    ASSERT_TRUE(Zov::Table::Manager::skill_ship.LoadTable(
        R"([{"KEY":"s_atk","ABILITY_KEY":1,"VALUE":0.05},{"KEY":"s_atk2","ABILITY_KEY":1,"VALUE":0.02},)"
        R"({"KEY":"s_def","ABILITY_KEY":2,"VALUE":0.5}])",
        false));
  }
};

TEST_F(ShipTargetsTest, OneShipTypeIsReplacedAppendedOrRemovedWhenAllItsCountsAreZero) {
  T::ShipData ships;
  ships.UpdateBy(std::make_shared<P::Ships>(std::vector<P::Ship>{*Ship(101, 1, 0), *Ship(102, 2, 0)}));
  // The counts are taken over as sent and not added: 1 anchored becomes 5.
  EXPECT_TRUE(ships.UpdateBy(Ship(101, 5, 1)));
  EXPECT_EQ(ships.GetShip(101)->anchor, 5);
  // Type 102 is held, and a record with all counts zero takes it out of the list.
  EXPECT_TRUE(ships.UpdateBy(Ship(102, 0, 0, 0)));
  EXPECT_EQ(Ids(ships), (std::vector<int32_t>{101}));
  EXPECT_TRUE(ships.UpdateBy(Ship(201, 0, 0, 0)));  // unknown: appended with zero counts
  EXPECT_EQ(Ids(ships), (std::vector<int32_t>{101, 201}));
  EXPECT_EQ(ships.GetShips(2).size(), 1u);
  EXPECT_FALSE(ships.GetShip(999).has_value());
}

// Counts from the server past what 32 bits hold: the power and the preset
// count stop at the largest value instead of wrapping.
TEST_F(ShipTargetsTest, ServerCountsPastThe32BitRangeHoldPowerAndCountAtTheEnd) {
  T::ShipData ships;
  ships.UpdateBy(std::make_shared<P::Ships>(
      std::vector<P::Ship>{*Ship(101, 2'000'000'000, 2'000'000'000), *Ship(201, 1'000'000'000, 0)}));
  // The 4,000,000,000 ships of type 101 alone exceed the largest 32-bit value, 2,147,483,647, even
  // before their INF of 1.5 is applied.
  EXPECT_EQ(ships.GetShipPower(), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(ships.TotalPresetCount(), std::numeric_limits<int32_t>::max());
  ships.UpdateBy(Ship(101, 1'000'000'000, 0));
  // Both types now have 1,000,000,000 anchored ships, and the sum still fits.
  EXPECT_EQ(ships.TotalPresetCount(), 2'000'000'000) << "a sum in range is exact";

  // The anchored, sailing and sheltered totals stop at the same end.
  T::ShipData fleet;
  fleet.UpdateBy(std::make_shared<P::Ships>(
      std::vector<P::Ship>{*Ship(101, 2'000'000'000, 2'000'000'000), *Ship(201, 1'000'000'000, 1'000'000'000)}));
  // Anchored ships add up to 2 + 1 = 3 billion, and so do the sailing ones, so both totals reach
  // the limit.
  EXPECT_EQ(fleet.TotalAnchorCount(), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(fleet.GetShipTotalExhibition(), std::numeric_limits<int32_t>::max());
  T::ShelterShipData shelter;
  shelter.UpdateBy(std::make_shared<P::ShelterShips>(
      std::map<std::string, int32_t>{{"101", 2'000'000'000}, {"201", 2'000'000'000}}, kNow, kNow));
  EXPECT_EQ(shelter.GetCurrentShip(), std::numeric_limits<int32_t>::max());
  // One ship type past 32 bits: its factory total and its upkeep.
  EXPECT_EQ(fleet.GetShipFactoryTotal(101), std::numeric_limits<int32_t>::max());
  // The upkeep uses the full count: 0.5 x 4 billion + 1.0 x 2 billion = 4 billion. With the count
  // of type 101 cut at the 32-bit limit it would be only about 3.07 billion.
  EXPECT_DOUBLE_EQ(fleet.GetShipCost(), static_cast<double>(0.5f * 4e9f + 1.0f * 2e9f));
}

TEST_F(ShipTargetsTest, PowerAndCostAreTakenPerShipAndOnlySailingShipsGiveSkills) {
  T::ShipData ships;
  ships.UpdateBy(std::make_shared<P::Ships>(std::vector<P::Ship>{*Ship(101, 1, 0), *Ship(102, 0, 1)}));
  EXPECT_EQ(ships.GetShipPower(), 2);  // 1 + 1, not 3
  // Costs keep their fractions, 0.5 + 0.25, while the power of each ship is cut to a whole number
  // first.
  EXPECT_DOUBLE_EQ(ships.GetShipCost(), 0.75);
  // Ship 101 has the attack skills but is only anchored, so they give nothing yet.
  EXPECT_FLOAT_EQ(ships.GetAbilityValue(A::Key::ship_atk, A::Type::all, A::Target::all), 0.0f);

  ships.UpdateBy(Ship(101, 0, 3));
  // Both attack skills count for each sailing ship: (0.05 + 0.02) x 3 = 0.21.
  EXPECT_FLOAT_EQ(ships.GetAbilityValue(A::Key::ship_atk, A::Type::all, A::Target::all), 0.21f);
  // A skill key without a row adds nothing; the other skill still counts.
  EXPECT_FLOAT_EQ(ships.GetAbilityValue(A::Key::ship_def, A::Type::all, A::Target::all), 0.5f);
  // The ability rows are of type all, and a query for another type does not pick them up.
  EXPECT_FLOAT_EQ(ships.GetAbilityValue(A::Key::ship_atk, A::Type::hero, A::Target::all), 0.0f);
  EXPECT_EQ(ships.GetShipTotalExhibition(), 4);
  EXPECT_EQ(ships.GetShipFactoryTotal(101), 3);
  EXPECT_EQ(ships.GetShipFactoryWaiting(999), 0);
}

TEST_F(ShipTargetsTest, ShelterRecordsKeepNonZeroCountsAndAnEmptySpanSetsNoCountdown) {
  T::ShelterShipData shelter;
  // Start and end are the same moment. The ships are stored all the same, and type 102 with its
  // count of zero is left out of the map.
  EXPECT_TRUE(shelter.UpdateBy(std::make_shared<P::ShelterShips>(std::map<std::string, int32_t>{{"101", 4}, {"102", 0}},
                                                                 kNow, kNow)));
  EXPECT_EQ(shelter.ships, (std::map<int32_t, int32_t>{{101, 4}}));
  EXPECT_TRUE(shelter.IsStored());
  EXPECT_EQ(shelter.stroedTimer(), nullptr);
  EXPECT_FALSE(TaskTimer::Instance()->IsWorking(TaskTimer::Key::HousingShips));
  EXPECT_EQ(shelter.GetCurrentShip(), 4);
  // Ships in the shelter still cost upkeep: 4 x 0.5 = 2.0.
  EXPECT_DOUBLE_EQ(shelter.GetShipCost(), 2.0);
  EXPECT_EQ(shelter.GetShipCount(102), 0);
}

TEST_F(ShipTargetsTest, TheShipsLeaveTheShelterOneSecondAfterTheHousingTime) {
  // The manager outlives a single test, so the test starts from an empty one.
  Manager::Reset();
  std::vector<std::string> sent;
  auto& seams = Zov::Data::StateSeamsOf();
  // Only the shelter gets an id, so asking for the wrong module type would show up in the recorded
  // text.
  seams.UniqueModuleId = [](Zov::Data::EModuleType type) {
    return type == Zov::Data::EModuleType::shelter ? std::string("m17") : std::string();
  };
  seams.ShelterShipMoveOut = [&](const std::string& module, const std::map<int32_t, int32_t>& ships) {
    sent.push_back(module + ":" + std::to_string(ships.at(101)));
  };
  const std::map<std::string, int32_t> stored{{"101", 4}};
  Manager::UpdateSourceData({std::make_shared<P::ShelterShips>(stored, kNow, kNow + 10)});
  // A second record drops the first follow-up and sets its own.
  Manager::UpdateSourceData({std::make_shared<P::ShelterShips>(std::map<std::string, int32_t>{{"101", 6}}, kNow,
                                                               kNow + 20)});
  EXPECT_TRUE(TaskTimer::Instance()->IsWorking(TaskTimer::Key::HousingShips));
  // The housing time ended at 20 seconds and the follow-up is due at 21, so nothing has been sent
  // yet. A follow-up left from the first record would have gone out at 11 seconds.
  RunFor(20.5);
  EXPECT_TRUE(sent.empty());
  RunFor(1.0);
  // A single entry with 6 ships: the move-out uses the second record and happens once.
  EXPECT_EQ(sent, (std::vector<std::string>{"m17:6"}));

  // A reset takes the running countdown and its follow-up with the old target.
  Manager::UpdateSourceData({std::make_shared<P::ShelterShips>(stored, kNow + 21, kNow + 60)});
  ASSERT_TRUE(TaskTimer::Instance()->IsWorking(TaskTimer::Key::HousingShips));
  Manager::Reset();
  EXPECT_FALSE(TaskTimer::Instance()->IsWorking(TaskTimer::Key::HousingShips));
  // The dropped countdown would have ended at kNow + 60. The run goes past that and the extra
  // second, so a follow-up that survived the reset would have been sent.
  RunFor(45);
  EXPECT_EQ(sent.size(), 1u);
}

TEST_F(ShipTargetsTest, TheShelterLimitComesFromItsModuleRow) {
  ASSERT_TRUE(Zov::Table::Manager::module_shelter.LoadTable(R"([{"KEY":"shelter_03","MAX_SHIP":700}])", false));
  auto& seams = Zov::Data::StateSeamsOf();
  // Level 3 leads to the row shelter_03: the level is padded to two digits in the key.
  seams.UniqueModuleLevel = [](Zov::Data::EModuleType) { return 3; };
  seams.UniqueModuleId = [](Zov::Data::EModuleType) { return std::string("m17"); };
  T::ShelterShipData shelter;
  EXPECT_EQ(shelter.GetMaxShip(), 700);
  // Without a shelter id the limit is 0, although the level seam still answers 3.
  seams.UniqueModuleId = [](Zov::Data::EModuleType) { return std::string(); };
  EXPECT_EQ(shelter.GetMaxShip(), 0);
}

TEST_F(ShipTargetsTest, PresetsAnswerByNumberAndUnnamedSlotsCountFromOne) {
  ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(R"([{"KEY":102513,"ENG":"Preset"}])", false));
  T::FleetPresetList list;
  P::FleetPreset named;
  named.preset_number = 0;
  named.fleet_name = "Strike";
  P::FleetPreset blank;
  blank.preset_number = 1;
  // Three slots exist but only the numbers 0 and 1 are saved, which leaves number 2 to test the
  // default name.
  EXPECT_TRUE(list.UpdateBy(std::make_shared<P::FleetPresetList>(std::vector<P::FleetPreset>{named, blank}, 3)));
  EXPECT_EQ(list.preset_count, 3);
  EXPECT_EQ(list.GetPresetName(0), "Strike");
  EXPECT_EQ(list.GetPresetName(1), "");  // a saved empty name stays empty
  // Numbers start at 0 and shown names at 1, so number 2 reads as text 102513 followed by 3.
  EXPECT_EQ(list.GetPresetName(2), "Preset 3");
  // The default name does not create a preset: the lookup for the same number stays empty.
  EXPECT_FALSE(list.GetPreset(2).has_value());
  EXPECT_EQ(list.GetPreset(0)->fleet_name, "Strike");
}

}  // namespace
