/*
 * Checks how the module_type text decides which class a module record gets, first through the
 * factory and the name lookups directly, then through JSON. The JSON tests read a small holder
 * with one module field and one list of modules; each element is created from its own module_type
 * and then filled, and a dynamic cast shows which class came out. Unknown text falls back to
 * ModuleBase, but a type that is missing or not text stops the filling of the holder. The holder's
 * fields before and after the module show where the filling stopped.
 */
#include "data/records/module_records.h"

#include <gtest/gtest.h>

#include "data/records/packet_factory.h"
#include "record_test_support.h"
#include "support/log_capture.h"

namespace Zov::Data::Source::Packet {
// A record whose name looks like a module's but that is no module.
struct fake_module : Zov::X::XObject {
  // The record derives from XObject and not from ModuleBase, while its name follows the
  // "<type>_module" pattern that the factory's results show.
  ZOV_RECORD(fake_module, Zov::X::XObject, "Zov.Data.Source.Packet.fake_module")
};
}  // namespace Zov::Data::Source::Packet

namespace {

using namespace Zov::Data::Source::Packet;
using Zov::Data::EModuleType;

TEST(ModuleRecordsTest, ModuleTypeTextChoosesTheClass) {
  // Registration has to come before the "fake" case runs. Without it no record of that name would
  // be known, and "fake" would be treated like "nothing" and give a ModuleBase instead of null.
  Zov::X::RegisterRecord<fake_module>();
  struct Case {
    const char* module_type;
    const char* full_name;  // null: no record
  };
  // Three outcomes are covered: a known type gives its own class, an unknown, empty or wrongly
  // capitalised type gives plain ModuleBase, and a name that belongs to a record which is no
  // module gives null.
  const Case cases[] = {
      {"harbor", "Zov.Data.Source.Packet.harbor_module"},
      {"mine", "Zov.Data.Source.Packet.mine_module"},
      {"commandcenter", "Zov.Data.Source.Packet.commandcenter_module"},
      {"shipfactory_2", "Zov.Data.Source.Packet.shipfactory_2_module"},
      {"sectorarchive", "Zov.Data.Source.Packet.sectorarchive_module"},
      {"Harbor", "Zov.Data.Source.Packet.ModuleBase"},
      {"", "Zov.Data.Source.Packet.ModuleBase"},
      {"nothing", "Zov.Data.Source.Packet.ModuleBase"},
      {"fake", nullptr},
  };
  for (const auto& c : cases) {
    auto made = ModuleBase::CreateModule(c.module_type);
    if (!c.full_name) {
      EXPECT_EQ(made, nullptr) << c.module_type;
      // A null result has no record info to compare, so the row ends here.
      continue;
    }
    ASSERT_NE(made, nullptr) << c.module_type;
    EXPECT_EQ(made->GetRecordInfo().FullName(), c.full_name) << c.module_type;
  }
  // ModuleBase names the JSON key that picks the class. A concrete class such as harbor_module
  // answers null, because nothing is left to choose once the class is fixed.
  EXPECT_STREQ(PolymorphicTypeKey(ModuleBase::StaticRecordInfo()), "module_type");
  EXPECT_EQ(PolymorphicTypeKey(harbor_module::StaticRecordInfo()), nullptr);
}

TEST(ModuleRecordsTest, DataKeyIsTheOwnClassNameAndTheId) {
  mine_module mine;
  mine.module_id = "m-4";
  EXPECT_EQ(mine.DataKeys(), std::vector<std::string>{"Zov.Data.Source.Packet.mine_module.m-4"});
  shipfactory_2_module factory;
  factory.module_id = "9";
  // The class is a kind of shipfactory_module, yet the key below carries its own name. Two records
  // with the same id but different classes therefore get different keys.
  EXPECT_TRUE(factory.GetRecordInfo().IsA(shipfactory_module::StaticRecordInfo()));
  EXPECT_EQ(factory.DataKeys(), std::vector<std::string>{"Zov.Data.Source.Packet.shipfactory_2_module.9"});
  ModuleBase plain;
  plain.module_id = "x";
  EXPECT_EQ(plain.DataKeys(), std::vector<std::string>{"Zov.Data.Source.Packet.ModuleBase.x"});
  // The level starts at -1, not 0, so a module whose level was never given can be told from one at
  // level 0.
  EXPECT_EQ(plain.level, -1);
}

TEST(ModuleRecordsTest, ModuleTypeNamesAreExact) {
  EXPECT_EQ(ModuleBase::StringToModuleType("harbor"), EModuleType::harbor);
  // The number is pinned as well as the name, so moving the enum's members around fails here.
  EXPECT_EQ(static_cast<int>(ModuleBase::StringToModuleType("harbor")), 18);
  EXPECT_EQ(ModuleBase::StringToModuleType("Harbor"), EModuleType::none);
  EXPECT_EQ(ModuleBase::StringToModuleType(""), EModuleType::none);
  // 18 is harbor's number, but digits are not accepted as a name.
  EXPECT_EQ(ModuleBase::StringToModuleType("18"), EModuleType::none);
  // Every member reads back from its own name.
  for (int v = 0; v <= 36; ++v) {
    auto member = static_cast<EModuleType>(v);
    EXPECT_EQ(ModuleBase::StringToModuleType(Zov::Data::ModuleTypeName(member)), member) << v;
  }
  harbor_module harbor;
  harbor.module_type = "harbor";
  // ModuleType works from the module_type text, which is why the test sets that field first, even
  // on a harbor_module.
  EXPECT_EQ(harbor.ModuleType(), EModuleType::harbor);
}

TEST(ModuleRecordsTest, MineResourceType) {
  struct Case {
    const char* text;
    int expected;
  };
  // Gold and credit share the value 10, so the text cannot be recovered from the number. Text
  // without a match, including the empty string, gives 0.
  const Case cases[] = {{"mineral", 1}, {"metal", 2}, {"gas", 3},           {"silver", 4}, {"gold", 10},
                        {"credit", 10}, {"wrecked_ship", 11}, {"titanium", 0}, {"", 0}};
  for (const auto& c : cases) {
    mine_module mine;
    mine.resource_type = c.text;
    EXPECT_EQ(static_cast<int>(mine.ResourceType()), c.expected) << c.text;
  }
}

}  // namespace

namespace Zov::Data::Source::Packet {
// A response-like record that holds modules the way answers do.
struct ModuleHolderForTest : Zov::X::XObject {
  ZOV_RECORD(ModuleHolderForTest, Zov::X::XObject, "Zov.Test.ModuleHolder")
  int32_t before = 0;
  std::shared_ptr<ModuleBase> module;
  std::vector<std::shared_ptr<ModuleBase>> modules;
  int32_t after = 0;
  static void DescribeFields(Zov::X::Fields<ModuleHolderForTest>& f) {
    // The field after the modules is there to stay at 0 when reading a module fails; the fixtures
    // below write their keys in this same order.
    f("before", &ModuleHolderForTest::before)("module", &ModuleHolderForTest::module)(
        "modules", &ModuleHolderForTest::modules)("after", &ModuleHolderForTest::after);
  }
};
}  // namespace Zov::Data::Source::Packet

namespace {

using ZovTest::Read;

TEST(ModuleRecordsJsonTest, MineWithTwoProductionEntries) {
  auto holder = Read<ModuleHolderForTest>(R"({"module": {
      "module_id": "m1", "module_type": "mine", "resource_type": "gas", "platform_number": 2,
      "platform_id": "p7", "slot_number": 3,
      "pps_time_line": [{"start_time": 100, "pps_base": 1.5, "pps_buff": 10},
                        {"start_time": 200, "pps_base": 2.25, "pps_buff": 0}],
      "buff_info": {"buff_value": 20, "start_time": 150, "end_time": 250}}})");
  // The holder only knows the field as ModuleBase, so the cast succeeds only if the object was
  // created as a mine_module before its fields were filled.
  auto mine = std::dynamic_pointer_cast<mine_module>(holder->module);
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->DataKeys(), std::vector<std::string>{"Zov.Data.Source.Packet.mine_module.m1"});
  // The JSON gives no level, so the default of -1 survives the filling.
  EXPECT_EQ(mine->level, -1);
  EXPECT_EQ(mine->ResourceType(), Zov::Data::EResourceType::gas);
  EXPECT_EQ(mine->platform_id, "p7");
  ASSERT_EQ(mine->pps_time_line.size(), 2u);
  EXPECT_EQ(mine->pps_time_line[1].start_time, 200);
  EXPECT_DOUBLE_EQ(mine->pps_time_line[1].pps_base, 2.25);
  ASSERT_NE(mine->buff_info, nullptr);
  EXPECT_EQ(mine->buff_info->buff_value, 20);
}

TEST(ModuleRecordsJsonTest, ListElementsGetTheirKindsClass) {
  auto holder = Read<ModuleHolderForTest>(R"({"modules": [
      {"module_id": "a", "module_type": "harbor", "level": 4},
      {"module_id": "b", "module_type": "Harbor", "level": 2},
      {"module_id": "c", "module_type": "shipfactory_3", "is_lock": true},
      {"module_id": "d", "module_type": "commandcenter", "hp": 90, "max_hp": 100, "fire_end_time": 77}]})");
  // Later lines index the list, so a wrong size has to end the test here.
  ASSERT_EQ(holder->modules.size(), 4u);
  EXPECT_EQ(holder->modules[0]->GetRecordInfo().ShortName(), "harbor_module");
  EXPECT_EQ(holder->modules[0]->level, 4);
  // The wrong capital in "Harbor" costs the element its class but not its data: it stays in the
  // list, keeps its id in the key, and does not disturb its neighbours.
  EXPECT_EQ(holder->modules[1]->GetRecordInfo().ShortName(), "ModuleBase");
  EXPECT_EQ(holder->modules[1]->DataKeys(), std::vector<std::string>{"Zov.Data.Source.Packet.ModuleBase.b"});
  EXPECT_EQ(holder->modules[1]->ModuleType(), EModuleType::none);
  EXPECT_EQ(holder->modules[2]->GetRecordInfo().ShortName(), "shipfactory_3_module");
  EXPECT_TRUE(holder->modules[2]->is_lock);
  auto center = std::dynamic_pointer_cast<commandcenter_module>(holder->modules[3]);
  ASSERT_NE(center, nullptr);
  EXPECT_EQ(center->hp, 90);
  EXPECT_EQ(center->fire_end_time, 77);
}

// A missing or numeric type is treated differently from unknown text. "Harbor" above still yields
// a ModuleBase, whereas here no module is created at all.
TEST(ModuleRecordsJsonTest, MissingOrNonTextTypeEndsTheHoldersFilling) {
  const char* fixtures[] = {
      R"({"before": 1, "module": {"module_id": "x", "level": 3}, "after": 2})",
      R"({"before": 1, "module": {"module_id": "x", "module_type": 5}, "after": 2})",
  };
  for (const char* json : fixtures) {
    // A fresh capture for each fixture, made before the read, keeps the expected count at one
    // error per pass.
    ZovTest::LogCapture log;
    auto holder = Read<ModuleHolderForTest>(json);
    EXPECT_EQ(holder->before, 1) << json;
    EXPECT_EQ(holder->module, nullptr) << json;
    EXPECT_EQ(holder->after, 0) << json;  // never read: the holder stopped at "module"
    ASSERT_EQ(log.Count(Engine::LogLevel::Error), 1u) << json;
    // The message names the holder's record and the field at which it stopped, not the module
    // inside it.
    EXPECT_TRUE(log.Contains("XJsonUtil.Parse. Exception. Zov.Test.ModuleHolder. module")) << log.Texts()[0];
  }
}

// Each element carries fields that only its own class has, including nested objects, lists and
// maps. Every cast is followed by an ASSERT, because a wrong class would make the pointer null.
TEST(ModuleRecordsJsonTest, KindFieldsAndTheCollectionsTheyCreate) {
  auto holder = Read<ModuleHolderForTest>(R"({"modules": [
      {"module_id": "f", "module_type": "manufacture", "reserve_slot_count": 2,
       "task": {"task_id": "t1", "task_type": "manufacture", "item_key": 501},
       "hero_inventory": {"equips": {"e1": {"id": "e1", "item_key": 2301, "grade": 3}}},
       "reserve_items": [11, 12], "complete_items": [13]},
      {"module_id": "b", "module_type": "blackmarket", "last_time": "yesterday",
       "black_market_items": [{"item_data": {"KEY": 1, "ITEM": 2, "NUM": 3}, "discount_rate": 30, "sold_out": true}]},
      {"module_id": "e", "module_type": "exchange", "resource_values": {"metal": {"gold": 5, "value": 100}}},
      {"module_id": "u", "module_type": "fundcenter",
       "fund_list": {"7": {"KEY": 7, "start_time": 1, "end_time": 2, "fund_credit": 30, "locked": true}}},
      {"module_id": "s", "module_type": "supplyship", "reward_items": {"1001": 2}, "first": 1},
      {"module_id": "n", "module_type": "nuclear", "unlocked_convergence": ["c1", "c2"], "catalysts": {"k": 4}}]})");
  ASSERT_EQ(holder->modules.size(), 6u);
  auto manufacture = std::dynamic_pointer_cast<manufacture_module>(holder->modules[0]);
  ASSERT_NE(manufacture, nullptr);
  ASSERT_NE(manufacture->task, nullptr);
  EXPECT_EQ(manufacture->task->item_key, 501);
  // The nested task has a data key of its own, made of its class name and task_id.
  EXPECT_EQ(manufacture->task->DataKeys(), std::vector<std::string>{"Zov.Data.Source.Packet.manufactureTaskNet.t1"});
  ASSERT_NE(manufacture->hero_inventory, nullptr);
  EXPECT_EQ(manufacture->hero_inventory->equips.at("e1").item_key, 2301);
  EXPECT_EQ(manufacture->reserve_items, (std::vector<int32_t>{11, 12}));
  auto market = std::dynamic_pointer_cast<blackmarket_module>(holder->modules[1]);
  ASSERT_NE(market, nullptr);
  ASSERT_EQ(market->black_market_items.size(), 1u);
  ASSERT_NE(market->black_market_items[0].item_data, nullptr);
  EXPECT_EQ(market->black_market_items[0].item_data->NUM, 3);
  EXPECT_TRUE(market->black_market_items[0].sold_out);
  auto exchange = std::dynamic_pointer_cast<exchange_module>(holder->modules[2]);
  ASSERT_NE(exchange, nullptr);
  EXPECT_EQ(exchange->resource_values.at("metal").value, 100);
  auto fund = std::dynamic_pointer_cast<fundcenter_module>(holder->modules[3]);
  ASSERT_NE(fund, nullptr);
  // JSON objects become maps under their property names, so the lookup uses the text "7" although
  // the entry's own KEY is a number.
  EXPECT_TRUE(fund->fund_list.at("7").locked);
  auto supply = std::dynamic_pointer_cast<supplyship_module>(holder->modules[4]);
  ASSERT_NE(supply, nullptr);
  EXPECT_EQ(supply->reward_items.at("1001"), 2);
  auto nuclear = std::dynamic_pointer_cast<nuclear_module>(holder->modules[5]);
  ASSERT_NE(nuclear, nullptr);
  EXPECT_EQ(nuclear->unlocked_convergence, (std::vector<std::string>{"c1", "c2"}));
}

TEST(ModuleRecordsJsonTest, MineNoticeCarriesItsMine) {
  auto notice = Read<OnAddMine>(R"({"MineModuleData": {"module_id": "m9", "module_type": "mine", "slot_number": 4}})");
  ASSERT_NE(notice->MineModuleData, nullptr);
  // No cast is needed here, unlike with the holder above, since the field's declared type already
  // offers slot_number.
  EXPECT_EQ(notice->MineModuleData->slot_number, 4);
  EXPECT_EQ(notice->DataKeys(), std::vector<std::string>{"Zov.Data.Source.Packet.OnAddMine"});
}

}  // namespace
