// What a module answers about itself against the station it is part of:
// requirement keys, locks of modules being built, wrecks, placeholders.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/state/base/module_data.h"
#include "data/records/fleet_records.h"
#include "data/store/categories/module.h"
#include "data/store/module_data_extension.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/game_config_table.h"
#include "data/tables/module_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/system_tables.h"
#include "support/loop_fixture.h"
#include "support/work_bench_records.h"

namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Data::Target;
using Zov::Data::Manager;

class ModuleQueriesTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Manager::Reset();
  }
  template <class R>
  static std::shared_ptr<R> Add(const std::string& id, const std::string& type, int32_t level, bool isWreck = false) {
    auto record = std::make_shared<R>();
    record->module_id = id;
    record->module_type = type;
    record->level = level;
    record->is_wreck = isWreck;
    Manager::Module::Resister(record);
    Manager::UpdateSourceData({record});
    return record;
  }
};

TEST_F(ModuleQueriesTest, RequirementKeysAreMetByTheBestModuleOfTheirKind) {
  Add<P::commandcenter_module>("cc", "commandcenter", 5);
  Add<P::embassy_module>("e1", "embassy", 2);
  Add<P::embassy_module>("e2", "embassy", 4);
  auto gas = std::make_shared<P::mine_module>();
  gas->module_id = "g";
  gas->module_type = "mine";
  gas->level = 3;
  gas->resource_type = "gas";
  Manager::Module::Resister(gas);
  Manager::UpdateSourceData({gas});
  const struct {
    const char* key;
    bool met;
  } cases[] = {
      {"", true},          {"none", true},        {"commandcenter_05", true}, {"commandcenter_06", false},
      {"embassy_04", true}, {"embassy_05", false}, {"radar_03", true},         // no radar: no requirement
      {"mine_3_03", true}, {"mine_3_04", false},  {"mine_2_01", false},       // no metal mine: unmet
      {"nosuchmodule_01", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(T::ModuleData::CheckUpgradeRequireModule(c.key), c.met) << c.key;
  }
}

TEST_F(ModuleQueriesTest, ABuildingUnderConstructionIsNeitherLockedNorAWreck) {
  ASSERT_TRUE(Zov::Table::Manager::module_radar.LoadTable(
      R"([{"KEY":"radar_00","NEED_MODULE1":"commandcenter_09"},{"KEY":"radar_01"}])", false));
  Add<P::commandcenter_module>("cc", "commandcenter", 5);
  Add<P::radar_module>("r", "radar", 0, true);
  auto radar = Manager::Module::Get("r");
  ASSERT_NE(radar, nullptr);
  EXPECT_TRUE(radar->IsLock());
  EXPECT_TRUE(radar->IsWreck());
  EXPECT_FALSE(radar->IsInteractable());  // its requirement is not met
  EXPECT_TRUE(radar->IsOkUpgradeRequireLevel());

  auto benches = ZovTest::BenchWithRunningTask({.task_id = "w1", .task_type = "upgrade", .related_module_id = "r"});
  Manager::UpdateSourceData({benches});
  EXPECT_TRUE(radar->IsUpgrading());
  EXPECT_FALSE(radar->IsLock());
  EXPECT_FALSE(radar->IsWreck());
  EXPECT_TRUE(radar->IsInteractable());  // a task of its own runs
  EXPECT_FALSE(radar->IsAllowUpgrade());  // busy, and one task at a time
}

TEST_F(ModuleQueriesTest, PlaceholdersOpenAtTheCommandCentresLevel) {
  ASSERT_TRUE(Zov::Table::Manager::module_base.LoadTable(
      R"([{"KEY":"market","UPGRADE":0,"OPEN_LEVEL":7},{"KEY":"manufacture","UPGRADE":0,"OPEN_LEVEL":-1}])", false));
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"OPEN_CONTENTS_MANUFACTURE","VALUE":"4"}])", false));
  Add<P::market_module>("mk", "market", -1);
  Add<P::manufacture_module>("mf", "manufacture", -1);
  auto market = std::dynamic_pointer_cast<T::ModuleFixFakeData>(Manager::Module::Get("mk"));
  auto manufacture = std::dynamic_pointer_cast<T::ModuleFixFakeData>(Manager::Module::Get("mf"));
  ASSERT_TRUE(market && manufacture);
  EXPECT_TRUE(market->IsConstructed());
  EXPECT_EQ(market->UpgradeRequireModuleKeys(), (std::vector<std::string>{"commandcenter_7"}));
  EXPECT_EQ(manufacture->FakeModuleUnlockLevel(), 4);  // the game setting stands in for a missing level
  EXPECT_FALSE(market->IsInteractable());              // no command centre: -1
  auto centre = Add<P::commandcenter_module>("cc", "commandcenter", 6);
  EXPECT_FALSE(market->IsInteractable());
  EXPECT_TRUE(manufacture->IsInteractable());
  centre->level = 7;
  Manager::UpdateSourceData({centre});
  EXPECT_TRUE(market->IsInteractable());
}

TEST_F(ModuleQueriesTest, MinePlatformsOpenByTheConditionOfTheirRow) {
  ASSERT_TRUE(Zov::Table::Manager::platform.LoadTable(
      R"([{"KEY":"mineplatform_2","CONDITION_TYPE":"module","CONDITION_VALUE":"commandcenter","CONDITION_LEVEL":10},
          {"KEY":"mineplatform_3","CONDITION_TYPE":"module","CONDITION_VALUE":"radar","CONDITION_LEVEL":3},
          {"KEY":"mineplatform_4","CONDITION_TYPE":"quest"}])",
      false));
  auto centre = Add<P::commandcenter_module>("cc", "commandcenter", 9);
  auto platform = [](const std::string& id, int32_t number) {
    auto record = std::make_shared<P::mineplatform_module>();
    record->module_id = id;
    record->module_type = "mineplatform";
    record->level = -1;
    record->platform_number = number;
    Manager::Module::Resister(record);
    Manager::UpdateSourceData({record});
    return std::dynamic_pointer_cast<T::mineplatformData>(Manager::Module::Get(id));
  };
  const auto second = platform("p2", 2);
  const auto third = platform("p3", 3);
  const auto fourth = platform("p4", 4);
  ASSERT_TRUE(second && third && fourth);
  EXPECT_EQ(second->FakeModuleUnlockLevel(), 10);
  EXPECT_FALSE(second->IsInteractable());
  // No radar yet: the command centre's level stands in (9 of 3).
  EXPECT_EQ(third->UnlockConditionModuleLevel(), 9);
  EXPECT_TRUE(third->IsInteractable());
  Add<P::radar_module>("r", "radar", 2);
  EXPECT_FALSE(third->IsInteractable());
  // Another kind of condition: the placeholder's own opening level (none: -1).
  EXPECT_EQ(fourth->FakeModuleUnlockLevel(), -1);
  EXPECT_TRUE(fourth->IsInteractable());
  centre->level = 10;
  Manager::UpdateSourceData({centre});
  EXPECT_TRUE(second->IsInteractable());
}

TEST_F(ModuleQueriesTest, APlatformsMarkerShowsOneLevelBeforeItOpens) {
  ASSERT_TRUE(Zov::Table::Manager::platform.LoadTable(
      R"([{"KEY":"mineplatform_2","CONDITION_TYPE":"module","CONDITION_VALUE":"commandcenter","CONDITION_LEVEL":10}])",
      false));
  auto centre = Add<P::commandcenter_module>("cc", "commandcenter", 8);
  auto record = std::make_shared<P::mineplatform_module>();
  record->module_id = "p2";
  record->module_type = "mineplatform";
  record->level = -1;
  record->platform_number = 2;
  Manager::Module::Resister(record);
  Manager::UpdateSourceData({record});
  const auto platform = std::dynamic_pointer_cast<T::mineplatformData>(Manager::Module::Get("p2"));
  ASSERT_NE(platform, nullptr);
  struct Case {
    int32_t level;
    bool marker;
    bool interactable;
  };
  for (const Case c : {Case{8, false, false}, Case{9, true, false}, Case{10, true, true}}) {
    centre->level = c.level;
    Manager::UpdateSourceData({centre});
    EXPECT_EQ(platform->IsShowHud(), c.marker) << "command centre at " << c.level;
    EXPECT_EQ(platform->IsInteractable(), c.interactable) << "command centre at " << c.level;
  }
}

// A locked module shows its marker once its requirement is a level away; an
// unlocked one's upgrade costs what its row asks, less the bonuses for its
// resource and for all, and nothing while a requirement is unmet.
TEST_F(ModuleQueriesTest, RequirementsGateTheMarkerAndTheReducedUpgradeCost) {
  ASSERT_TRUE(Zov::Table::Manager::module_radar.LoadTable(
      R"([{"KEY":"radar_00","NEED_MODULE1":"embassy_05"},
          {"KEY":"radar_01","NEED_MODULE1":"embassy_05","RESOURCES1":1000,"RESOURCES2":400},
          {"KEY":"radar_02"}])",
      false));
  ASSERT_TRUE(Zov::Table::Manager::ability_base.LoadTable(
      R"([{"KEY":1,"ABILITY":"const_resource_down","TYPE":"all","TARGET":"all"},
          {"KEY":2,"ABILITY":"const_resource_down","TYPE":"all","TARGET":"r1"}])",
      false));
  auto embassy = Add<P::embassy_module>("e", "embassy", 3);
  auto radar = Add<P::radar_module>("r", "radar", 0);
  const auto module = Manager::Module::Get("r");
  ASSERT_NE(module, nullptr);
  ASSERT_TRUE(module->IsLock());
  EXPECT_FALSE(module->IsShowHud()) << "embassy 3 is two levels short of 5";
  embassy->level = 4;
  Manager::UpdateSourceData({embassy});
  EXPECT_TRUE(module->IsShowHud()) << "embassy 4 is one level short: the marker shows early";

  radar->level = 1;
  Manager::UpdateSourceData({radar});
  auto buff = [](const char* id, int32_t ability, float value) {
    P::StationBuff b;
    b.id = id;
    b.ability_key = ability;
    b.ability_value = value;
    b.end_time = 4'000'000'000;
    return b;
  };
  Manager::UpdateSourceData(
      {std::make_shared<P::StationBuffs>(std::vector<P::StationBuff>{buff("all", 1, 10), buff("r1", 2, 2.5f)})});
  using X = T::ModuleDataExtension;
  using R = Zov::Data::EResourceType;
  EXPECT_EQ(X::GetNeedResourceForUpgrade(*module, R::mineral), 0) << "embassy 4 of 5: no upgrade to price";
  EXPECT_TRUE(X::IsEnoughNeedResourceForUpgrade(*module, R::mineral));
  embassy->level = 5;
  Manager::UpdateSourceData({embassy});
  EXPECT_EQ(X::GetNeedResourceForUpgrade(*module, R::mineral), 875) << "1,000 less 10 % and 2.5 %";
  EXPECT_EQ(X::GetNeedResourceForUpgrade(*module, R::metal), 360) << "400 less the 10 % for all";
  EXPECT_EQ(X::GetNeedResourceForUpgrade(*module, R::gas), 0);
  EXPECT_FALSE(X::IsEnoughNeedResourceForUpgrade(*module)) << "nothing held";
  auto held = std::make_shared<P::Resource>();
  held->mineral.normal = 875;
  held->metal.normal = 360;
  Manager::UpdateSourceData({held});
  EXPECT_TRUE(X::IsEnoughNeedResourceForUpgrade(*module));
  held->metal.normal = 359;
  Manager::UpdateSourceData({held});
  EXPECT_FALSE(X::IsEnoughNeedResourceForUpgrade(*module));
  EXPECT_FALSE(X::IsEnoughNeedResourceForUpgrade(*module, R::metal));
  EXPECT_TRUE(X::IsEnoughNeedResourceForUpgrade(*module, R::mineral));
}

}  // namespace

