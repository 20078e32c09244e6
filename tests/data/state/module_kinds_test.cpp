// The station's modules between server records: module keys, the command
// centre's fire, the turrets' countdowns, a mine's production, the supply
// ship, the nuclear plant and the black market, and what a store reset ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/task_timer.h"
#include "data/records/account_records.h"
#include "data/records/fleet_records.h"
#include "data/state/base/module_data.h"
#include "data/state/base/common_targets.h"
#include "data/state/base/module_targets.h"
#include "data/state/signal_records.h"
#include "data/tables/manager_decl.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/string_tables.h"
#include "home_base_fixture.h"
#include "platform/engine/player_prefs.h"
#include "data/records/skin_records.h"
#include "data/records/commander_records.h"
#include "data/records/task_records.h"
#include "data/tables/module_tables.h"
#include "support/log_capture.h"

namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Data::Target;
using Zov::TaskTimer;
using Zov::TaskTimerKey;
using Zov::Data::EModuleType;
using Zov::Data::EResourceType;
using Zov::Data::Manager;
using Zov::Data::ModuleKeyParts;

// The tests share one pattern: change tables or the clock, post server records, then read the
// target kept for the module id. The records are often changed in place and posted again, so a
// value checked after a post belongs to the latest post, not to the object as first built.
class ModuleKindsTest : public ZovTest::HomeBaseFixture {
 protected:
  // The remaining whole seconds of a registry countdown; -1 without one.
  static int64_t Remain(TaskTimerKey key) {
    // Adding 0.5 before the cast rounds to the nearest second, so a countdown with 119.98 s left
    // reads 120 instead of 119. A finished countdown would read 0, which keeps -1 free to mean
    // that the registry holds no timer under the key.
    const auto timer = TaskTimer::Instance()->Get(key);
    return timer ? static_cast<int64_t>(timer->RemainSeconds() + 0.5) : -1;
  }
};

// The key is built from type, resource number and a level padded to two digits, and the parser has
// to undo exactly that. The number within "shipfactory_2" belongs to the type name, while the one
// in "mine_1_05" is the resource, so the parser cannot treat a middle number alike for both.
TEST_F(ModuleKindsTest, ModuleKeysAreWrittenAndReadBackTheSameWay) {
  const struct {
    EModuleType type;
    EResourceType resource;
    int32_t level;
    const char* key;
  } cases[] = {
      {EModuleType::commandcenter, EResourceType::none, 5, "commandcenter_05"},
      {EModuleType::commandcenter, EResourceType::none, 12, "commandcenter_12"},
      {EModuleType::shipfactory_2, EResourceType::none, 3, "shipfactory_2_03"},
      {EModuleType::mine, EResourceType::mineral, 5, "mine_1_05"},
      {EModuleType::mine, EResourceType::silver, 10, "mine_4_10"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(T::MineData::MakeModuleKey(c.type, c.resource, c.level), c.key);
    ModuleKeyParts parts;
    // ASSERT stops here on a failed parse, since comparing the fields of an unfilled `parts` would
    // only add misleading failures.
    ASSERT_TRUE(Zov::Data::ParseModuleKey(c.key, parts)) << c.key;
    EXPECT_EQ(parts.type, c.type) << c.key;
    EXPECT_EQ(parts.level, c.level) << c.key;
    EXPECT_EQ(parts.resource, static_cast<int32_t>(c.resource)) << c.key;
  }
  // A placeholder's opening key has the level in plain digits, read the same way.
  ModuleKeyParts plain;
  ASSERT_TRUE(Zov::Data::ParseModuleKey("commandcenter_7", plain));
  EXPECT_EQ(plain.level, 7);

  auto radar = Add<P::radar_module>("r", "radar", 5);
  // The key comes from the type and level in the record; the module id "r" plays no part in it.
  EXPECT_EQ(Module<T::ModuleData>("r")->ModuleKey(), "radar_05");
  auto metal = std::make_shared<P::mine_module>();
  metal->module_id = "m";
  metal->module_type = "mine";
  metal->level = 3;
  metal->resource_type = "metal";
  // The record is registered before it is posted, the order the other tests keep too, so that
  // Module<> finds a target that has already taken the record in.
  Manager::Module::Resister(metal);
  Post({metal});
  const auto mine = Module<T::MineData>("m");
  // The resource arrives as text and leaves as its number: "metal" gives 2, so level 3 makes
  // "mine_2_03". The asset name drops the level, which means that it stays the same through
  // upgrades.
  EXPECT_EQ(mine->ModuleKey(), "mine_2_03");
  EXPECT_EQ(mine->AssetName(), "mine_2");
}

TEST_F(ModuleKindsTest, AnUnknownTypeNeitherBreaksTheQueriesNorCountsAsChanged) {
  // "spaceport_03" has the shape of a valid key but names no EModuleType, whereas "none" in the
  // second column is the table's way to ask for nothing. The unmet requirement therefore comes
  // from the first column.
  ASSERT_TRUE(Zov::Table::Manager::module_radar.LoadTable(
      R"([{"KEY":"radar_00","NEED_MODULE1":"spaceport_03","NEED_MODULE2":"none"}])", false));
  Add<P::radar_module>("r", "radar", 0);
  const auto radar = Module<T::ModuleData>("r");
  // A requirement naming no module type is a table error: unmet, no exception.
  EXPECT_FALSE(radar->IsOkUpgradeRequireModule());
  // The unmet requirement carries through to the derived queries: a radar at level 0 that cannot
  // be unlocked stays locked and shows no HUD.
  EXPECT_FALSE(radar->IsUnlockable());
  EXPECT_TRUE(radar->IsLock());
  EXPECT_FALSE(radar->IsShowHud());

  ZovTest::LogCapture log;
  auto odd = std::make_shared<P::radar_module>();
  odd->module_id = "r";
  odd->module_type = "spaceport";
  auto target = Module<T::RadarData>("r");
  // The record goes straight to the target instead of through a post, because the return value is
  // what matters here: false tells the caller that nothing changed. The type still falls to none,
  // and the log entry joins the module id with the record's full name.
  EXPECT_FALSE(target->UpdateBy(odd));
  EXPECT_EQ(target->ModuleType(), EModuleType::none);
  EXPECT_TRUE(log.Contains("r,Zov.Data.Source.Packet.radar_module"));
}

TEST_F(ModuleKindsTest, AFireBurnsWholeSecondsDownToZeroThenAsksForTheModule) {
  auto record = std::make_shared<P::commandcenter_module>();
  record->module_id = "cc";
  record->module_type = "commandcenter";
  record->level = 5;
  record->hp = 10'000;
  record->max_hp = 10'000;
  // The damage is per second: 10,000 points at 50 a second last 200 s, 100 s less than the fire
  // itself. That gap lets the test look at a centre that has no points left but is still burning.
  record->fire_damage = 50;
  record->fire_start_time = kHomeBaseNow;
  record->fire_end_time = kHomeBaseNow + 300;
  Manager::Module::Resister(record);
  Post({record});
  const auto centre = Module<T::CommandCenterData>("cc");
  ASSERT_TRUE(centre->IsFire());
  EXPECT_EQ(centre->FireEndTime(), Vantel::Utility::Timer::ToEpochFromSeconds(kHomeBaseNow + 300));
  EXPECT_EQ(centre->Hp, 10'000);
  // Receiving the record costs no hit points and sends no signal; the first loss waits until a
  // whole second has passed.
  EXPECT_EQ(PostedOf<P::commandcenter_hp_update>(), 0);

  // Frames of 0.02 s are far shorter than a second, so a loss applied per frame would show at
  // once. After 7.9 s seven whole seconds count, which leaves 10,000 - 350 = 9,650.
  StepFrames(395, 0.02);  // 7.9 s
  EXPECT_EQ(centre->Hp, 10'000 - 50 * 7);
  EXPECT_EQ(PostedOf<P::commandcenter_hp_update>(), 7);  // one signal per whole second
  // This brings the fire to 257.9 s, well past the 200 s the points last. Without a floor at zero
  // the value would have gone negative.
  RunFor(250.0, 0.5);
  EXPECT_EQ(centre->Hp, 0);
  // The count is kept for comparison, since the point is that signals stop once the points are
  // gone, even though the fire goes on until 300 s.
  const int signals = PostedOf<P::commandcenter_hp_update>();
  RunFor(10.0, 0.5);
  EXPECT_EQ(PostedOf<P::commandcenter_hp_update>(), signals);  // nothing left to lose
  EXPECT_TRUE(calls.empty());
  // The clock goes from 267.9 s to 310.9 s, over both the end of the fire and the extra second.
  // The exact comparison of `calls` also shows that the refresh is asked for once and not repeated
  // on later frames.
  RunFor(43.0, 0.5);  // the fire ends at 300 s; the refresh follows a second later
  EXPECT_EQ(calls, (std::vector<std::string>{"RefreshModule 1"}));

  // The clock now stands near kHomeBaseNow + 310, so an end at + 10 is past and the record
  // describes a centre that no longer burns. Its 500 points replace the locally counted 0: the
  // server's value wins over the countdown.
  record->fire_end_time = kHomeBaseNow + 10;  // the server's record after the fire
  record->hp = 500;
  Post({record});
  EXPECT_FALSE(centre->IsFire());
  EXPECT_EQ(centre->Hp, 500);
  // Without a running fire the end time falls back to the epoch instead of keeping the record's
  // past time.
  EXPECT_EQ(centre->FireEndTime(), Vantel::Utility::Timer::Epoch);
}

// With 10,000 as the maximum, the limits sit at 20 % and 50 %, and a value exactly on a limit
// belongs to the milder grade: 1,999 gives 3, 2,000 gives 2, 5,000 gives 1. No points left, or no
// fire, gives 0.
TEST_F(ModuleKindsTest, FireGradesFollowTheShareOfHitPointsLeft) {
  auto record = std::make_shared<P::commandcenter_module>();
  record->module_id = "cc";
  record->module_type = "commandcenter";
  record->max_hp = 10'000;
  Manager::Module::Resister(record);
  const struct {
    int32_t hp;
    bool burning;
    int32_t grade;
  } cases[] = {{1'999, true, 3}, {2'000, true, 2}, {4'999, true, 2}, {5'000, true, 1},
               {0, true, 0},     {1'999, false, 0}, {10'000, false, 0}};
  for (const auto& c : cases) {
    record->hp = c.hp;
    record->fire_start_time = kHomeBaseNow;
    // An end one second before now makes a record that has a fire but is no longer burning, so
    // 1,999 points give grade 0 instead of 3.
    record->fire_end_time = c.burning ? kHomeBaseNow + 100 : kHomeBaseNow - 1;
    Post({record});
    EXPECT_EQ(Module<T::CommandCenterData>("cc")->GetFireGrade(), c.grade) << c.hp << (c.burning ? " burning" : "");
  }
}

TEST_F(ModuleKindsTest, TheLevelUpFlagIsRaisedOnlyByANewLevelAndReadOnce) {
  auto record = Add<P::commandcenter_module>("cc", "commandcenter", 5);
  const auto centre = Module<T::CommandCenterData>("cc");
  EXPECT_FALSE(centre->CheckAndClearLevelUpFlag());  // the first record brings no change
  // A copy is posted instead of changing `record` in place, so the earlier record still reads 5
  // when the next one says 6. Comparing old with new would find no difference if both were the
  // same object.
  auto same = std::make_shared<P::commandcenter_module>(*record);
  Post({same});
  EXPECT_FALSE(centre->CheckAndClearLevelUpFlag());
  auto next = std::make_shared<P::commandcenter_module>(*record);
  next->level = 6;
  Post({next});
  // Reading the flag also clears it, so a second caller gets false. Code that asks twice for one
  // level-up would miss it the second time.
  EXPECT_TRUE(centre->CheckAndClearLevelUpFlag());
  EXPECT_FALSE(centre->CheckAndClearLevelUpFlag());
}

TEST_F(ModuleKindsTest, EachTurretAbilityCountsDownUnderItsOwnTypesKey) {
  auto record = std::make_shared<P::turret_module>();
  record->module_id = "t";
  record->module_type = "turret";
  record->level = 1;
  // The times are absolute seconds. An ability is open until `end_time`, then cools until
  // `cool_end_time`, and is idle after that.
  auto ability = [](const std::string& name, int64_t start, int64_t end, int64_t coolEnd) {
    P::turretData data;
    data.turret_name = name;
    data.start_time = start;
    data.end_time = end;
    data.cool_end_time = coolEnd;
    return data;
  };
  // Out of type order, after an entry of no known type: each ability keeps its key.
  record->turret_abilities = {ability("TURRET_ABILITY_9", kHomeBaseNow, kHomeBaseNow + 50, kHomeBaseNow + 60),
                              ability("TURRET_ABILITY_3", kHomeBaseNow - 100, kHomeBaseNow - 50, kHomeBaseNow - 10),
                              ability("TURRET_ABILITY_2", kHomeBaseNow - 100, kHomeBaseNow - 20, kHomeBaseNow + 40),
                              ability("TURRET_ABILITY_1", kHomeBaseNow - 10, kHomeBaseNow + 120, kHomeBaseNow + 200)};
  Manager::Module::Resister(record);
  Post({record});
  const auto turret = Module<T::TurretData>("t");
  // A null list must end the test here, because the checks below reach through it with
  // GetTurretInfo.
  ASSERT_NE(turret->turret_list, nullptr);
  EXPECT_TRUE(turret->GetTurretInfo(Zov::Data::eTurret_Type::TURRET_ABILITY_1)->IsOpenState());
  // The countdown's target depends on the state. Ability 1 is open and has 120 s to its end, not
  // 200 s to its cool end; ability 2 ended 20 s ago and has 40 s of cooling left; ability 3
  // finished cooling 10 s ago.
  EXPECT_EQ(Remain(TaskTimerKey::Turret_1), 120);  // open: to its end
  EXPECT_EQ(Remain(TaskTimerKey::Turret_2), 40);   // cooling: to its cool end
  EXPECT_EQ(Remain(TaskTimerKey::Turret_3), -1);   // idle: no countdown
  EXPECT_FALSE(turret->GetTurretInfo(Zov::Data::eTurret_Type::TURRET_ABILITY_3)->IsCoolState());

  // This list leaves ability 1 out. Its countdown still reads 120 afterwards, as the clock has not
  // moved: an ability missing from a record does not cancel its timer, while one whose cool end
  // has passed does.
  record->turret_abilities = {ability("TURRET_ABILITY_2", kHomeBaseNow - 100, kHomeBaseNow - 20, kHomeBaseNow - 1)};
  Post({record});
  EXPECT_EQ(Remain(TaskTimerKey::Turret_2), -1);  // its cool end passed: cancelled
  EXPECT_EQ(Remain(TaskTimerKey::Turret_1), 120);
}

TEST_F(ModuleKindsTest, AMineProducesStoresAndFillsAcrossABoostWindow) {
  // The row is looked up under the mine's own key: resource 1 and level 2 make "mine_1_02", whose
  // MAX becomes the storage limit.
  ASSERT_TRUE(Zov::Table::Manager::module_mine_1.LoadTable(R"([{"KEY":"mine_1_02","MAX":1000}])", false));
  auto record = std::make_shared<P::mine_module>();
  record->module_id = "m";
  record->module_type = "mine";
  record->level = 2;
  record->resource_type = "mineral";
  const int64_t start = kHomeBaseNow - 100;
  P::mine_module::Pps entry;
  entry.start_time = start;
  entry.pps_base = 2.0;
  entry.pps_buff = 10;
  record->pps_time_line = {entry};
  Manager::Module::Resister(record);
  Post({record});
  const auto mine = Module<T::MineData>("m");
  // The buff is a percentage on the base: 2.0 × 1.10 = 2.2 a second. Over the 100 s since `start`
  // that makes 220, and the remaining 780 of the 1,000 take 780 / 2.2, about 354.5 s.
  EXPECT_DOUBLE_EQ(mine->ProductPerSecond(), 2.2);
  EXPECT_DOUBLE_EQ(mine->CurrentProducted(), 220.0);
  EXPECT_EQ(mine->MaxStorable(), 1000);
  EXPECT_NEAR(mine->RemainSecondsToStoredMax(), 780.0 / 2.2, 1e-9);
  EXPECT_FALSE(mine->HasBuff());

  record->buff_info = std::make_shared<P::mine_module::BuffInfo>();
  record->buff_info->buff_value = 50;
  record->buff_info->start_time = start + 50;
  record->buff_info->end_time = start + 150;
  Post({record});
  EXPECT_TRUE(mine->HasBuff());
  // The boost's 50 % is added to the entry's 10 % before the base is multiplied: 2.0 × 1.60 = 3.2.
  // Applying them one after the other would give 3.3.
  EXPECT_DOUBLE_EQ(mine->ProductPerSecond(), 3.2);
  EXPECT_DOUBLE_EQ(mine->CurrentProducted(), 370.0);
  EXPECT_NEAR(mine->RemainSecondsToStoredMax(), 630.0 / 3.2, 1e-9);

  // Past the boost: a window wholly inside the one segment adds nothing.
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(start + 200));
  EXPECT_FALSE(mine->HasBuff());
  EXPECT_DOUBLE_EQ(mine->ProductPerSecond(), 2.2);
  EXPECT_DOUBLE_EQ(mine->CurrentProducted(), 440.0);

  // Two segments at their own rates, the later one current.
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(start + 100));
  // Dropping the boost leaves the two segments as the sole source of the rate, so the sums below
  // can be followed by hand.
  record->buff_info = nullptr;
  P::mine_module::Pps first;
  first.start_time = start;
  first.pps_base = 2.0;
  P::mine_module::Pps second;
  second.start_time = start + 60;
  second.pps_base = 3.0;
  record->pps_time_line = {second, first};  // the server's order does not matter
  Post({record});
  // The current rate is that of the segment with the latest start, 3.0. The total takes each
  // segment up to the start of the next: 60 s × 2.0 + 40 s × 3.0 = 240.
  EXPECT_DOUBLE_EQ(mine->ProductPerSecond(), 3.0);
  EXPECT_DOUBLE_EQ(mine->CurrentProducted(), 240.0);

  // With an empty time line there is no rate to divide by, and the remaining time comes back as
  // exactly 0.
  record->pps_time_line.clear();
  Post({record});
  EXPECT_EQ(mine->RemainSecondsToStoredMax(), 0.0);
  EXPECT_EQ(T::MineData::GetMineCount(EResourceType::mineral), 1);
  EXPECT_EQ(T::MineData::GetMineCount(EResourceType::gas), 0);
}

// The storage bonus for every resource and the one for the mine's own
// resource both raise what the mine can hold.
TEST_F(ModuleKindsTest, AMinesStorageGrowsWithTheAllAndTheOwnResourceBonus) {
  // The targets "r1" and "r3" use the same resource numbers as the mine keys, where mineral is 1.
  // The row for "r3" is there to show that a bonus for another resource is left out.
  ASSERT_TRUE(Zov::Table::Manager::module_mine_1.LoadTable(R"([{"KEY":"mine_1_01","MAX":10000}])", false));
  ASSERT_TRUE(Zov::Table::Manager::ability_base.LoadTable(
      R"([{"KEY":1,"ABILITY":"mine_max","TYPE":"all","TARGET":"all"},
          {"KEY":2,"ABILITY":"mine_max","TYPE":"all","TARGET":"r1"},
          {"KEY":3,"ABILITY":"mine_max","TYPE":"all","TARGET":"r3"}])",
      false));
  auto record = std::make_shared<P::mine_module>();
  record->module_id = "m";
  record->module_type = "mine";
  record->level = 1;
  record->resource_type = "mineral";
  Manager::Module::Resister(record);
  Post({record});
  const auto mine = Module<T::MineData>("m");
  EXPECT_EQ(mine->MaxStorable(), 10000);
  // `ability` is the KEY of an ability_base row, which says what the buff acts on; the buff itself
  // brings just the percentage. The end an hour ahead keeps it in force during the test.
  auto buff = [](const char* id, int32_t ability, float value) {
    P::StationBuff b;
    b.id = id;
    b.ability_key = ability;
    b.ability_value = value;
    b.end_time = kHomeBaseNow + 3600;
    return b;
  };
  // The percentages are added before they are applied: 10,000 × (1 + 0.15 + 0.05) = 12,000.
  // Multiplying them in turn would give 12,075, and counting the gas buff 16,000.
  Post({std::make_shared<P::StationBuffs>(
      std::vector<P::StationBuff>{buff("all", 1, 15), buff("own", 2, 5), buff("gas", 3, 40)})});
  EXPECT_EQ(mine->MaxStorable(), 12000) << "15 % for all and 5 % for mineral; the gas bonus is not this mine's";
}

TEST_F(ModuleKindsTest, TheSupplyShipCountsDownToItsDeliveryWhileOpen) {
  auto record = std::make_shared<P::supplyship_module>();
  record->module_id = "s";
  record->module_type = "supplyship";
  record->level = -1;
  record->condition = 0;
  record->next_time = kHomeBaseNow + 60;
  record->reward_items = {{"1001", 3}};
  Manager::Module::Resister(record);
  // Level -1 does not hold the countdown back; with condition 0 and a delivery ahead the ship
  // counts as open.
  Post({record});
  Post({record});  // a second record leaves one end watch
  const auto ship = Module<T::SupplyShipData>("s");
  int activated = 0;
  ship->AddOnActivateSupplyShip([&] { ++activated; });
  EXPECT_EQ(Remain(TaskTimerKey::Supplyship), 60);
  // back() on an empty list is undefined, so the test has to stop here if no notification was
  // scheduled.
  ASSERT_FALSE(notifications->scheduled.empty());
  EXPECT_EQ(notifications->scheduled.back().id, static_cast<int>(TaskTimerKey::Supplyship));
  EXPECT_EQ(notifications->scheduled.back().shortcut, 2000117);
  EXPECT_EQ(ship->reward_items.at("1001"), 3);
  RunFor(59.0, 0.5);
  EXPECT_EQ(activated, 0);
  RunFor(2.0, 0.5);
  // The run has reached 61 s, one past the delivery. A count of exactly 1 also covers the record
  // that was posted twice: two end watches would have called the handler twice.
  EXPECT_EQ(activated, 1);

  record->next_time = kHomeBaseNow + 600;
  record->condition = -1;  // locked: no countdown even with a delivery ahead
  // The delivery is still some 539 s ahead at this point, so the missing countdown comes from the
  // condition and not from the time.
  Post({record});
  EXPECT_EQ(Remain(TaskTimerKey::Supplyship), -1);
  record->condition = 1;
  record->next_time = kHomeBaseNow - 5;  // already due: no countdown, no activation
  // A record that is already due must not be taken for a countdown that has just ended; the
  // handler count therefore stays at 1.
  Post({record});
  EXPECT_EQ(Remain(TaskTimerKey::Supplyship), -1);
  EXPECT_EQ(activated, 1);
}

TEST_F(ModuleKindsTest, BlackMarketGoodsKeepTheServersSlotsAndTheRefreshCountsDown) {
  // Item 502 is left out of the table on purpose. It sits between the two known goods, which makes
  // a shifted slot number visible.
  ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(R"([{"KEY":501,"GRADE":2},{"KEY":503,"GRADE":4}])", false));
  auto record = std::make_shared<P::blackmarket_module>();
  record->module_id = "bm";
  record->module_type = "blackmarket";
  record->level = 1;
  record->next_refresh_time = kHomeBaseNow + 90;
  auto goods = [](int32_t item, const std::string& currency) {
    P::blackmarket_module::BlackMarketItem entry;
    entry.item_data = std::make_shared<P::blackmarket_module::ItemData>();
    entry.item_data->ITEM = item;
    entry.resource_type = currency;
    return entry;
  };
  // The position in this list is the slot: 501 takes 0, 502 takes 1 and 503 takes 2.
  record->black_market_items = {goods(501, "credit"), goods(502, "gold"), goods(503, "gold")};
  ZovTest::LogCapture log;
  Manager::Module::Resister(record);
  Post({record});
  const auto market = Module<T::blackmarketData>("bm");
  ASSERT_EQ(market->SellItems.size(), 2u);
  EXPECT_EQ(market->SellItems[0].SlotIndex, 0);
  EXPECT_EQ(market->SellItems[1].SlotIndex, 2);  // the unknown item's slot stays taken
  EXPECT_EQ(market->SellItems[1].Grade, 4);
  // The currency text "credit" is read as EResourceType::gold, so the enum name and the server's
  // word differ here.
  EXPECT_EQ(market->SellItems[0].ResourceType, EResourceType::gold);
  EXPECT_EQ(market->SellItems[1].ModuleId, "bm");
  EXPECT_TRUE(log.Contains("502"));

  int refreshed = 0;
  int seconds = 0;
  market->AddRefreshHandler([&](const auto&) { ++refreshed; });
  market->AddRefreshTimeHandler([&](const auto&) { ++seconds; });
  EXPECT_EQ(Remain(TaskTimerKey::BlackMarketRefresh), 90);
  // The run stops half a second short of the 90 s. The range for `seconds` leaves room for where
  // the frames fall against the second boundaries, while `refreshed` must still be exactly 0.
  RunFor(89.5, 0.25);
  EXPECT_EQ(refreshed, 0);
  EXPECT_GE(seconds, 88);
  EXPECT_LE(seconds, 90);
  RunFor(1.0, 0.25);
  EXPECT_EQ(refreshed, 1);

  // A later record whose refresh time has passed cancels the running
  // countdown and starts none: no handler runs for it.
  record->next_refresh_time = kHomeBaseNow + 200;
  // The clock stands at + 90.5, so this refresh time is ahead and starts a new countdown. The next
  // record needs a running one to cancel.
  Post({record});
  EXPECT_GT(Remain(TaskTimerKey::BlackMarketRefresh), 0);
  record->next_refresh_time = kHomeBaseNow - 5;
  Post({record});
  EXPECT_EQ(Remain(TaskTimerKey::BlackMarketRefresh), -1);
  const int secondsBefore = seconds;
  // 200 s reaches far beyond the cancelled refresh at + 200, so a countdown left running would
  // have called both handlers by now.
  RunFor(200.0, 1.0);
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(seconds, secondsBefore);
}

TEST_F(ModuleKindsTest, ConvergenceStatesFollowTheActiveKeyLocksAndCatalysts) {
  ASSERT_TRUE(Zov::Table::Manager::skill_buffsp_list.LoadTable(
      R"([{"KEY":1,"LOCK":1,"PARTS1":71},{"KEY":2,"LOCK":1},{"KEY":3,"PARTS1":71,"PARTS2":72},
          {"KEY":4,"PARTS1":73},{"KEY":5}])",
      false));
  auto record = std::make_shared<P::nuclear_module>();
  record->module_id = "n";
  record->module_type = "nuclear";
  record->level = -1;
  record->convergence = "1";
  record->catalysts = {{"71", 0}, {"72", 0}, {"x", 5}};
  record->battery_item_key = "30012";
  Manager::Module::Resister(record);
  Post({record});
  const auto plant = Module<T::nuclearData>("n");
  using S = T::nuclearData::ConvergenceState;
  // Key 1 is active, which outweighs its LOCK; key 2 is locked; key 3 finds entries for both 71
  // and 72; key 4 needs 73, which the record lacks; key 5 needs nothing. An entry with count 0 is
  // enough for CanBeActivated, although HasCatalysts says false for it.
  const std::vector<S> states = {S::Activation, S::Lock, S::CanBeActivated, S::CannotBeActivated, S::CanBeActivated};
  ASSERT_EQ(plant->ConvergenceList().size(), states.size());
  for (size_t i = 0; i < states.size(); ++i) EXPECT_EQ(plant->ConvergenceList()[i]->State, states[i]) << i;
  EXPECT_EQ(plant->ActivatedConvergence->Key(), 1);
  EXPECT_FALSE(plant->HasCatalysts(71));  // held with count 0
  // The entry "x" is dropped because catalysts are kept under integer keys, which leaves two of
  // the three.
  EXPECT_EQ(plant->Catalysts.size(), 2u);
  EXPECT_EQ(plant->EquipBatterKey, 30012);
  // The battery key is read like a number in text: a leading space or plus sign is accepted.
  for (const char* battery : {" 30012", "+30012"}) {
    record->battery_item_key = battery;
    Post({record});
    EXPECT_EQ(plant->EquipBatterKey, 30012) << battery;
  }
  // Empty text, letters or trailing characters give 0. The previous record had set 30012, so this
  // also shows that a bad value clears the old battery instead of leaving it in place.
  for (const char* battery : {"", "abc", "30012x"}) {
    record->battery_item_key = battery;
    Post({record});
    EXPECT_EQ(plant->EquipBatterKey, 0) << battery;
  }
}

TEST_F(ModuleKindsTest, TheShieldLevelOfTheCommandCentreAsksForTheStationBuffs) {
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"SHIELD_EXPIRE_COMMAND_CENTER_LV","VALUE":"6"}])",
                                                         false));
  auto complete = [&](const std::string& type, int32_t level) {
    auto module = std::make_shared<P::ModuleBase>();
    module->module_type = type;
    module->level = level;
    Post({std::make_shared<Zov::Data::Source::ResponseModuleUpgradeComplete>(module)});
  };
  // The first answer has the right type but is below the configured level 6; the second reaches 6
  // with the wrong type. Both conditions must hold before the buffs are requested.
  complete("commandcenter", 5);
  complete("radar", 6);
  EXPECT_TRUE(calls.empty());
  complete("commandcenter", 6);
  EXPECT_EQ(calls, (std::vector<std::string>{"Refresh 4096"}));
}

TEST_F(ModuleKindsTest, EachModuleAnswerNamesTheModuleOfItsLastRecord) {
  namespace S = Zov::Data::Source;
  auto module = [](const std::string& id) {
    auto record = std::make_shared<P::ModuleBase>();
    record->module_id = id;
    return record;
  };
  // The check is one generic lambda because the four answers have the same shape: empty at first,
  // then naming the module of the last record. A failed ASSERT leaves just the lambda, so the
  // remaining kinds are still checked.
  auto check = [&](auto target, auto record) {
    using Record = typename decltype(record)::element_type;
    EXPECT_EQ(target.ModuleData(), nullptr);
    record->ModuleData = module("first");
    target.UpdateBy(record);
    target.UpdateBy(std::make_shared<Record>(module("second")));
    ASSERT_NE(target.ModuleData(), nullptr) << Record::FullName;
    EXPECT_EQ(target.ModuleData()->module_id, "second") << Record::FullName;
  };
  check(T::OnResponseModuleUpgradeRequest(), std::make_shared<S::ResponseModuleUpgradeRequest>());
  check(T::OnResponseModuleUpgradeComplete(), std::make_shared<S::ResponseModuleUpgradeComplete>());
  check(T::OnResponseModuleDestroyRequest(), std::make_shared<S::ResponseModuleDestroyRequest>());
  check(T::OnResponseModuleDestroyComplete(), std::make_shared<S::ResponseModuleDestroyComplete>());
}

TEST_F(ModuleKindsTest, MineNoticesHoldWhatTheirLastRecordCarried) {
  auto mine = std::make_shared<P::mine_module>();
  mine->module_id = "m1";
  T::AddMine added;
  T::DestroyMine removed;
  auto built = std::make_shared<P::OnAddMine>();
  built->MineModuleData = mine;
  auto gone = std::make_shared<P::OnDestroyMine>();
  gone->MineModuleData = mine;
  EXPECT_TRUE(added.UpdateBy(built));
  EXPECT_TRUE(removed.UpdateBy(gone));
  // The notices keep the very record they were given, which is why the pointers are compared and
  // not the contents.
  EXPECT_EQ(added.MineModuleData, mine);
  EXPECT_EQ(removed.MineModuleData, mine);

  T::MineGatherNotify gathered;
  EXPECT_TRUE(gathered.gatherInfo.empty());
  Zov::X::Dict<int32_t> amounts;
  amounts["mineral"] = 250;
  auto resources = std::make_shared<P::Resource>();
  EXPECT_TRUE(gathered.UpdateBy(std::make_shared<P::OnMineGatherNotify>(
      resources, std::vector<std::shared_ptr<P::ModuleBase>>{mine}, amounts)));
  EXPECT_EQ(gathered.resource, resources);
  ASSERT_EQ(gathered.modules.size(), 1u);
  EXPECT_EQ(gathered.gatherInfo.at("mineral"), 250);
  // The question is answered from the ids of the modules carried by the notice: "m1" is among
  // them, "m2" is not.
  EXPECT_TRUE(gathered.IsUpdateModule("m1"));
  EXPECT_FALSE(gathered.IsUpdateModule("m2"));
}

TEST_F(ModuleKindsTest, AStoreResetLeavesNoCountdownOfTheModulesRunning) {
  auto fire = std::make_shared<P::commandcenter_module>();
  fire->module_id = "cc";
  fire->module_type = "commandcenter";
  fire->hp = 100;
  fire->max_hp = 100;
  fire->fire_damage = 1;
  fire->fire_start_time = kHomeBaseNow;
  fire->fire_end_time = kHomeBaseNow + 5;
  Manager::Module::Resister(fire);
  auto ship = std::make_shared<P::supplyship_module>();
  ship->module_id = "s";
  ship->module_type = "supplyship";
  ship->next_time = kHomeBaseNow + 30;
  Manager::Module::Resister(ship);
  auto market = std::make_shared<P::blackmarket_module>();
  market->module_id = "bm";
  market->module_type = "blackmarket";
  market->next_refresh_time = kHomeBaseNow + 30;
  Manager::Module::Resister(market);
  auto turret = std::make_shared<P::turret_module>();
  turret->module_id = "t";
  turret->module_type = "turret";
  P::turretData open;
  open.turret_name = "TURRET_ABILITY_1";
  open.start_time = kHomeBaseNow - 10;
  open.end_time = kHomeBaseNow + 120;
  open.cool_end_time = kHomeBaseNow + 200;
  turret->turret_abilities = {open};
  Manager::Module::Resister(turret);
  Post({fire, ship, market, turret});
  // Four modules give three countdowns: the supply ship, the market's refresh and the open turret
  // ability. The fire is timed outside this registry, so its end has to be checked separately.
  EXPECT_EQ(TaskTimer::Instance()->All().size(), 3u);

  Manager::Reset();
  EXPECT_TRUE(TaskTimer::Instance()->All().empty());
  // Ten seconds cover the fire's end at 5 s and the refresh a second later, so a surviving fire
  // would have shown up in `calls`.
  RunFor(10.0, 0.5);
  EXPECT_TRUE(calls.empty());  // the fire's refresh died with its target
  EXPECT_EQ(PostedOf<P::commandcenter_hp_update>(), 0);

  // A target a screen keeps past the reset: its successor re-sets the same
  // countdown object of the registry, which the old target's end leaves alone.
  ship->next_time = kHomeBaseNow + 600;
  Manager::Module::Resister(ship);
  Post({ship});
  // This shared pointer keeps the old target alive through the reset, so that it exists side by
  // side with its successor until held.reset().
  auto held = Module<T::SupplyShipData>("s");
  Manager::Reset();
  Manager::Module::Resister(ship);
  Post({ship});
  ASSERT_GT(Remain(TaskTimerKey::Supplyship), 0);
  // Letting go of the old target after the new countdown has started is the risky order: cleanup
  // by timer key alone would stop the successor's countdown.
  held.reset();
  EXPECT_GT(Remain(TaskTimerKey::Supplyship), 0);
}

}  // namespace

namespace {

TEST_F(ModuleKindsTest, FavouriteConvergencesLiveOnTheDeviceAndDropRemovedRows) {
  ASSERT_TRUE(Zov::Table::Manager::skill_buffsp_list.LoadTable(R"([{"KEY":1},{"KEY":2},{"KEY":3}])", false));
  // The text is stored before the favourites are first asked for in this test, since that is what
  // they are read from.
  Engine::PlayerPrefs::SetString("nuclear_favorites", R"([{"ConvergenceKey":2},{"ConvergenceKey":9}])");
  const auto favorites = Manager::Module::NuclearFavorites();
  ASSERT_EQ(favorites->Favorites().size(), 1u);  // 9 has no row any more
  EXPECT_TRUE(favorites->IsFavorites(2));
  // Key 2 is already held and is not added again, so the list grows by 3 alone.
  Post({std::make_shared<P::AddNuclearFavorite>(std::vector<int32_t>{3, 2})});
  Post({std::make_shared<P::RemoveNuclearFavorite>(7)});  // not held: still saved
  // The saved text has lost key 9 as well: the list is written back as it was filtered on loading,
  // so a removed row disappears from the device with the next save.
  EXPECT_EQ(Engine::PlayerPrefs::GetString("nuclear_favorites"), R"([{"ConvergenceKey":2},{"ConvergenceKey":3}])");
  Post({std::make_shared<P::RemoveNuclearFavorite>(2)});
  EXPECT_EQ(Engine::PlayerPrefs::GetString("nuclear_favorites"), R"([{"ConvergenceKey":3}])");

  // Unreadable text counts as an empty list and raises nothing. The reset makes the next call read
  // the preference again.
  Engine::PlayerPrefs::SetString("nuclear_favorites", "not json");
  Manager::Reset();
  EXPECT_TRUE(Manager::Module::NuclearFavorites()->Favorites().empty());
}

}  // namespace

namespace {

TEST_F(ModuleKindsTest, UpgradeNeedsReadTheHeldResourcesAndItems) {
  // RESOURCES1 is mineral and RESOURCES4 is silver, by the numbers the mine keys use. The row for
  // level 2 has no needs and serves the lookup by level further down.
  ASSERT_TRUE(Zov::Table::Manager::module_radar.LoadTable(
      R"([{"KEY":"radar_01","RESOURCES1":100,"RESOURCES4":50,"ITEM":55,"NUM":2},{"KEY":"radar_02"}])", false));
  Add<P::radar_module>("r", "radar", 1);
  const auto radar = Module<T::ModuleData>("r");
  // The two amounts are put into different parts, `normal` and `protection`, because both count as
  // held. One silver short of 50 is enough to fail the whole check.
  auto hold = [&](int64_t mineral, int64_t silver) {
    auto resource = std::make_shared<P::Resource>();
    resource->mineral.normal = mineral;
    resource->silver.protection = silver;
    Post({resource});
  };
  hold(100, 49);
  EXPECT_FALSE(radar->IsOkUpgradeRequireResource());
  hold(100, 50);
  EXPECT_TRUE(radar->IsOkUpgradeRequireResource());
  EXPECT_FALSE(radar->IsOkUpgradeRequireItem1());
  EXPECT_TRUE(radar->IsOkUpgradeRequireItem2());  // NUM2 0 needs nothing
  P::Item item;
  // The held item has a text id while the table gives ITEM as a number; "55" and 55 have to match
  // for the need to be met.
  item.item_id = "55";
  item.amount = 2;
  Post({std::make_shared<P::Items>(std::vector<P::Item>{item})});
  EXPECT_TRUE(radar->IsOkUpgradeRequireItem1());
  EXPECT_EQ(radar->GetModuleTableItem(2), Zov::Table::Manager::module_radar.GetItem("radar_02"));
  EXPECT_EQ(radar->GetModuleTable(), Zov::Table::GetModuleLevelTable(EModuleType::radar));
}

TEST_F(ModuleKindsTest, SmallModulesKeepTheirCountersAndPostWhatTheyCarry) {
  auto exchange = std::make_shared<P::exchange_module>();
  exchange->module_id = "x";
  exchange->module_type = "exchange";
  Manager::Module::Resister(exchange);
  const struct {
    int32_t free;
    int32_t itemFree;
    bool gold;
  } cases[] = {{0, 0, true}, {1, 0, false}, {0, 1, false}, {-1, 0, true}};
  // Gold is used when neither counter is above zero, so a single free use of either kind prevents
  // it. The -1 case shows that a negative count is treated like 0.
  for (const auto& c : cases) {
    exchange->free_count = c.free;
    exchange->item_free_count = c.itemFree;
    Post({exchange});
    EXPECT_EQ(Module<T::ExchangeData>("x")->IsGoldUse(), c.gold) << c.free << "/" << c.itemFree;
  }

  // The shelter posts its ships with integer keys only, after its own update.
  auto shelter = std::make_shared<P::shelter_module>();
  shelter->module_id = "sh";
  shelter->module_type = "shelter";
  shelter->ships = {{"101", 4}, {"x", 2}};
  // 3,000,000,000 is above the 32-bit signed limit of 2,147,483,647, so an end time narrowed on
  // the way to the posted ships would come out changed.
  shelter->end_time = int64_t{3'000'000'000};
  Manager::Module::Resister(shelter);
  Post({shelter});
  std::shared_ptr<P::ShelterShips> sheltered;
  for (const auto& record : posted) {
    if (auto ships = std::dynamic_pointer_cast<P::ShelterShips>(record)) sheltered = ships;
  }
  ASSERT_NE(sheltered, nullptr);
  EXPECT_EQ(sheltered->ships, (std::map<int32_t, int32_t>{{101, 4}}));
  EXPECT_EQ(sheltered->endTime, int64_t{3'000'000'000});

  // The manufacture's captain inventory reaches the store before the module reports.
  auto manufacture = std::make_shared<P::manufacture_module>();
  manufacture->module_id = "mf";
  manufacture->module_type = "manufacture";
  manufacture->hero_inventory = std::make_shared<P::HeroInventory>();
  manufacture->reserve_items = {7, 8};
  Manager::Module::Resister(manufacture);
  std::vector<std::string> order;
  Manager::Module::AddOnChangeCallback(
      "mf", Zov::Data::MakeCallback<T::ModuleData>([&](const auto&) { order.push_back("module"); }));
  // Clearing the list makes front() below the first record that this one post brought about.
  posted.clear();
  Post({manufacture});
  ASSERT_FALSE(posted.empty());
  EXPECT_NE(std::dynamic_pointer_cast<P::HeroInventory>(posted.front()), nullptr);
  // One entry means that the inventory's arrival does not cause a second report from the module.
  EXPECT_EQ(order, (std::vector<std::string>{"module"}));
  EXPECT_EQ(Module<T::ManufactureData>("mf")->reserve_items, (std::vector<int32_t>{7, 8}));
}

}  // namespace

namespace {

TEST_F(ModuleKindsTest, PageHandlersLeaveWithTheirOwnerAndLimitsFollowTheCommandCentre) {
  auto record = Add<P::blackmarket_module>("bm", "blackmarket");
  record->next_refresh_time = kHomeBaseNow + 5;
  Post({record});
  const auto market = Module<T::blackmarketData>("bm");
  std::function<void()> ownerGone;
  int refreshed = 0;
  // The market passes a function to call when the owner goes away. A page would tie it to its
  // component; the test keeps it and calls it by hand.
  market->AddOnReflresh([&](std::function<void()> gone) { ownerGone = std::move(gone); },
                        [&](const auto&) { ++refreshed; });
  // Calling an empty std::function throws, so the test ends here if the market handed nothing
  // over.
  ASSERT_TRUE(ownerGone);
  ownerGone();  // the page's component is destroyed
  // Six seconds pass the refresh at 5 s, so a handler that was still attached would have been
  // called.
  RunFor(6.0, 0.5);
  EXPECT_EQ(refreshed, 0);

  ASSERT_TRUE(Zov::Table::Manager::module_commandcenter.LoadTable(
      R"([{"KEY":"commandcenter_03","R1_MAX_COUNT":2,"R3_MAX_COUNT":1}])", false));
  // The row is already loaded here, so the 0 comes from the missing command centre and not from a
  // missing table.
  EXPECT_EQ(T::MineData::GetMaxMineCount(EResourceType::mineral), 0);  // no command centre
  Add<P::commandcenter_module>("cc", "commandcenter", 3);
  EXPECT_EQ(T::MineData::GetMaxMineCount(EResourceType::mineral), 2);
  EXPECT_EQ(T::MineData::GetMaxMineCount(EResourceType::gas), 1);
  // The row has no column for gold, which gives a limit of 0 and no error.
  EXPECT_EQ(T::MineData::GetMaxMineCount(EResourceType::gold), 0);
}

// Each turret ability is named by the skill its module's level row lists for
// that slot, and drawn with the icon of its slot.
TEST_F(ModuleKindsTest, TurretAbilitiesTakeTheirSlotsSkillNameAndIcon) {
  ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(
      R"([{"KEY":7001,"ENG":"Flak"},{"KEY":7002,"ENG":"Beam"}])", false));
  ASSERT_TRUE(Zov::Table::Manager::module_turret.LoadTable(
      R"([{"KEY":"turret_02","TURRET1":71,"TURRET2":72,"TURRET3":73}])", false));
  ASSERT_TRUE(Zov::Table::Manager::skill_turret.LoadTable(R"([{"KEY":71,"_NAME":7001},{"KEY":72,"_NAME":7002}])", false));
  Add<P::turret_module>("t", "turret", 2);
  const auto turret = Module<T::TurretData>("t");
  using Type = Zov::Data::eTurret_Type;
  // Three tables are joined: slot 1 of "turret_02" gives skill 71, its _NAME is 7001, and that
  // string is "Flak". Slot 3 breaks off at skill 73, which has no row, and gives an empty name.
  EXPECT_EQ(turret->GetTurretName(Type::TURRET_ABILITY_1), "Flak");
  EXPECT_EQ(turret->GetTurretName(Type::TURRET_ABILITY_2), "Beam");
  EXPECT_EQ(turret->GetTurretName(Type::TURRET_ABILITY_3), "") << "its skill has no row";
  const struct {
    Type type;
    int32_t icon;
  } icons[] = {{Type::TURRET_ABILITY_1, 5}, {Type::TURRET_ABILITY_2, 6}, {Type::TURRET_ABILITY_3, 7}};
  for (const auto& c : icons) {
    T::TurretInfo info;
    info.TurretType = c.type;
    EXPECT_EQ(T::TurretInfoExtension::IconType(info), c.icon);
  }
  T::TurretInfo other;
  other.TurretType = static_cast<Type>(99);
  // A type outside the three slots gets icon 9 instead of continuing the series 5, 6, 7.
  EXPECT_EQ(T::TurretInfoExtension::IconType(other), 9);
  // A level without its row names nothing.
  Add<P::turret_module>("t", "turret", 3);
  EXPECT_EQ(Module<T::TurretData>("t")->GetTurretName(Type::TURRET_ABILITY_1), "");
  // Empties the shared string table so that the two names loaded here do not stay behind for later
  // tests.
  Zov::Table::Manager::str_table.dicData.Clear();
}

// The level the player last saw the command centre's reward for comes from
// any of three records: the account's extras, a check, or a level-up notice.
TEST_F(ModuleKindsTest, TheCheckedCommandCentreLevelFollowsEachOfItsRecords) {
  // The object is fetched once before any record arrives, and the later checks read it again: the
  // records update it in place, while after a reset it has to be fetched anew.
  const auto reward = Manager::Module::CommandCenterLevelUpReward();
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->CheckCommandCenterLevel, 0);
  auto extra = std::make_shared<P::AccountExtraInfo>();
  extra->command_center_level_up_check = 4;
  Post({extra});
  EXPECT_EQ(reward->CheckCommandCenterLevel, 4);
  Post({std::make_shared<P::CommandCenterLevelUpCheck>(6)});
  EXPECT_EQ(reward->CheckCommandCenterLevel, 6);
  // The record carries two levels, and the first is the one kept: 7, not 6.
  Post({std::make_shared<P::CommandCenterLevelUpUpdate>(7, 6)});
  EXPECT_EQ(reward->CheckCommandCenterLevel, 7);
  Manager::Reset();
  EXPECT_EQ(Manager::Module::CommandCenterLevelUpReward()->CheckCommandCenterLevel, 0);
}

}  // namespace
