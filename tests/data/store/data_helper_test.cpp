// The data helpers against small tables: module keys, construction costs, the
// field-slot check with the guidance it shows, fleet sizes, free-camp levels
// and ships in grade order. Bonuses come in through VIP rows, as they would
// from the server.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/time/timer.h"
#include "data/records/account_records.h"
#include "data/records/commander_records.h"
#include "data/records/fleet_records.h"
#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/store/data_helper.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/ship_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/string_tables.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "support/recording_ui.h"

namespace {

using Zov::Data::EModuleType;
using Zov::Data::EResourceType;
using Zov::Data::Helper;
using Zov::Data::Manager;
using Zov::Scene::Ui::Result;
namespace P = Zov::Data::Source::Packet;
namespace Table = Zov::Table;

// The server time all tests run at. End times of VIP, abilities and cool-downs are given relative
// to it, so no result depends on the real clock.
constexpr int64_t kNow = 2'000'000'000;
// The VIP benefit that opens a field slot.
constexpr int32_t kVipSlot = 10100200;

// The fixture replaces the clock, the tables, the UI and the shortcut runner. A test sets its game
// settings with Config, its bonuses with Bonuses and its used slots with FleetsOut, then calls the
// helper.
class DataHelperTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // The timer counts in ticks, so the seconds are converted before it is set.
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    ASSERT_TRUE(Table::Manager::str_table.LoadTable(
        R"([{"KEY":101671,"ENG":"Notice"},{"KEY":100758,"ENG":"All slots in use"},
            {"KEY":103263,"ENG":"{0} slots"},{"KEY":103264,"ENG":"VIP {0} adds a slot"},
            {"KEY":103267,"ENG":"Research {0}"},{"KEY":102363,"ENG":"Renew VIP?"},
            {"KEY":100818,"ENG":"Laboratory"},{"KEY":102360,"ENG":"VIP items"},
            {"KEY":9067,"ENG":"Fleet Ops I"},{"KEY":9083,"ENG":"Fleet Ops II"},{"KEY":9061,"ENG":"Fleet Ops X"}])",
        false));
    // Each _NAME is a key of the string table above: group 67 leads to 9067, "Fleet Ops I". Groups
    // absent here, such as 164, have no name to show.
    ASSERT_TRUE(Table::Manager::skill_lab.LoadTable(
        R"([{"KEY":67,"_NAME":9067},{"KEY":83,"_NAME":9083},{"KEY":61,"_NAME":9061}])", false));
    Config({});
    Manager::Reset();
    ui = ZovTest::RecordingUi::Install();
    // A shortcut is recorded as "node=value", the form the guidance cases compare with.
    Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo = [this](const std::string& node, const std::string& value) {
      shortcuts.push_back(node + "=" + value);
    };
  }
  void TearDown() override {
    // Takes the recorder out of the global UI seam. The tables cleared below are static too, so
    // rows left in them would still be there for the next test.
    Zov::UI::SetSeam(nullptr);
    Table::Manager::str_table.dicData.Clear();
    Table::Manager::skill_lab.dicData.Clear();
    Table::Manager::skill_vip.dicData.Clear();
    Table::Manager::skill_vip_list.dicData.Clear();
    Table::Manager::ability_base.dicData.Clear();
    Table::Manager::game_config.dicData.Clear();
    Table::Manager::unit_ship.dicData.Clear();
    Table::Manager::module_shipmanagement.dicData.Clear();
    Table::Manager::item_base.dicData.Clear();
    Table::Manager::module_controlcenter.dicData.Clear();
    LoopFixture::TearDown();
  }

  // Loads the given settings as the game_config rows; an empty list gives an empty table. Keys and
  // values are pasted into the JSON without escaping, so they must not contain quotes or
  // backslashes.
  static void Config(const std::vector<std::pair<std::string, std::string>>& settings) {
    std::string rows = "[";
    for (const auto& [key, value] : settings) {
      // A length above 1 means that a row already follows the opening bracket, so a comma is
      // needed.
      rows += std::string(rows.size() > 1 ? "," : "") + R"({"KEY":")" + key + R"(","VALUE":")" + value + R"(","TYPE":"x"})";
    }
    // A failed assertion here leaves only this helper; the calling test carries on.
    ASSERT_TRUE(Table::Manager::game_config.LoadTable(rows + "]", false));
  }

  // Bonuses of the VIP grade 1 (permanent rows), by ability name; a
  // "vip_slot" entry is the VIP field-slot benefit (a slot_field bonus).
  // `activeFor` seconds of VIP period (0: VIP not active). The grade of
  // group 30 always holds the field-slot benefit too.
  static void Bonuses(const std::vector<std::pair<std::string, float>>& bonuses, int64_t activeFor = 0) {
    std::string abilities = "[";
    // Row 900 belongs to group 30, while the commander's grade leads to group 10. It therefore
    // grants nothing, and only tells the guidance which VIP group offers the slot: the 30 in "VIP
    // 30 adds a slot".
    std::string rows = "[" R"({"KEY":900,"GROUP":30,"ABILITY_KEY":10100200,"VALUE":1,"ACTIVE":0})";
    int32_t key = 500;
    for (const auto& [name, value] : bonuses) {
      const bool slot = name == "vip_slot";
      // The VIP benefit keeps its own key, by which it can be told from the other slot_field
      // bonuses. The rest are numbered from 501 on, so the same ability may be listed more than
      // once, but "vip_slot" only once.
      const int32_t abilityKey = slot ? kVipSlot : ++key;
      const std::string sep = abilities.size() > 1 ? "," : "";
      // A "vip_slot" entry is written as slot_field, so it adds to the same slot total as an
      // ordinary bonus.
      abilities += sep + R"({"KEY":)" + std::to_string(abilityKey) + R"(,"ABILITY":")" + (slot ? "slot_field" : name) +
                   R"(","TYPE":"all","TARGET":"none"})";
      // One number serves as the row's own key and as the link to the ability row made above.
      // Values are written with six decimals, so 60.5 becomes 60.500000.
      rows += std::string(",") + R"({"KEY":)" + std::to_string(abilityKey) + R"(,"GROUP":10,"ABILITY_KEY":)" +
              std::to_string(abilityKey) + R"(,"VALUE":)" + std::to_string(value) + R"(,"ACTIVE":0})";
    }
    ASSERT_TRUE(Table::Manager::ability_base.LoadTable(abilities + "]", false));
    ASSERT_TRUE(Table::Manager::skill_vip.LoadTable(rows + "]", false));
    // Links the commander to the rows: grade 1 finds this entry, and its group 10 holds the
    // bonuses.
    ASSERT_TRUE(Table::Manager::skill_vip_list.LoadTable(R"([{"KEY":1,"EXP":100,"GROUP":10}])", false));
    auto commander = std::make_shared<P::Commander>();
    commander->vip_grade = 1;
    // An end time of 0 stands for a VIP that is not active. The bonuses apply all the same, since
    // their rows have ACTIVE 0.
    commander->vip_end_time = activeFor > 0 ? kNow + activeFor : 0;
    Manager::UpdateSourceData({commander});
  }

  // Puts this many fleets in the field, each using one slot. The count must not be negative,
  // because the cast to size_t would turn -1 into an enormous size.
  static void FleetsOut(int count) {
    std::vector<P::FleetInfo> fleets(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) fleets[static_cast<size_t>(i)].fleet_id = "f" + std::to_string(i);
    Manager::UpdateSourceData({std::make_shared<P::FieldOperationSlotInfo>(std::move(fleets))});
  }

  std::shared_ptr<ZovTest::RecordingUi> ui;
  std::vector<std::string> shortcuts;
};

TEST_F(DataHelperTest, ModuleKeysReadApartAndAKeyOfNoTypeIsAnErrorLine) {
  const struct {
    const char* key;
    bool ok;
    EModuleType type;
    int32_t level;
    EResourceType resource;
  } cases[] = {
      {"commandcenter_05", true, EModuleType::commandcenter, 5, EResourceType::none},
      {"shipfactory_2_10", true, EModuleType::shipfactory_2, 10, EResourceType::none},
      {"mine_3_07", true, EModuleType::mine, 7, EResourceType::gas},
      {"mine_07", true, EModuleType::mine, 7, EResourceType::none},
      {"radar_", true, EModuleType::radar, 0, EResourceType::none},
      {"radar_x1", true, EModuleType::radar, 0, EResourceType::none},
      {"none", false, EModuleType::none, 0, EResourceType::none},
      {"castle_05", false, EModuleType::none, 0, EResourceType::none},
      {"", false, EModuleType::none, 0, EResourceType::none},
  };
  for (const auto& c : cases) {
    ZovTest::LogCapture log;
    // The three outputs start with values no case expects, so the checks also prove that a failed
    // parse resets them and does not leave them untouched.
    EModuleType type = EModuleType::max;
    int32_t level = -9;
    EResourceType resource = EResourceType::wrecked_ship;
    // The middle number depends on the type: in "shipfactory_2_10" the 2 is part of the type,
    // while in "mine_3_07" the 3 selects gas as the resource. A level that is missing or
    // unreadable, as in "radar_" and "radar_x1", becomes 0 and the parse still succeeds.
    EXPECT_EQ(Helper::ParseModuleKey(c.key, type, level, resource), c.ok) << c.key;
    EXPECT_EQ(type, c.type) << c.key;
    EXPECT_EQ(level, c.level) << c.key;
    EXPECT_EQ(resource, c.resource) << c.key;
    // "none" is a legitimate way to say no module and fails silently. An unknown type and an empty
    // key both leave one error line.
    const bool failsOnType = !c.ok && std::string(c.key) != "none";
    EXPECT_EQ(log.Texts(::Engine::LogLevel::Error),
              failsOnType ? std::vector<std::string>{"ParseModuleKey: no module type in the key " + std::string(c.key)}
                          : std::vector<std::string>{})
        << c.key;
  }
}

TEST_F(DataHelperTest, ModulesByKeyFollowTheTypeOrTheMineResource) {
  // Creates a module and hands the same record to the registry and to the store. Types other than
  // "mine" get a radar record, which is enough for the one radar used here.
  auto add = [](const std::string& id, const std::string& type, int32_t level, const std::string& resource = "") {
    std::shared_ptr<P::ModuleBase> record;
    if (type == "mine") {
      auto mine = std::make_shared<P::mine_module>();
      mine->resource_type = resource;
      record = mine;
    } else {
      record = std::make_shared<P::radar_module>();
    }
    record->module_id = id;
    record->module_type = type;
    record->level = level;
    Manager::Module::Resister(record);
    Manager::UpdateSourceData({record});
  };
  add("r1", "radar", 3);
  add("g1", "mine", 2, "gas");
  add("g2", "mine", 4, "gas");
  add("m1", "mine", 4, "metal");

  // Turns the result into ids, with "nothing" for a null result, so that a null and an empty list
  // can be told apart.
  auto ids = [](const std::string& key) {
    std::vector<std::string> out;
    if (auto all = Helper::GetModuleDatasByKey(key)) {
      for (const auto& m : *all) out.push_back(m->ModuleId());
    } else {
      out.push_back("nothing");
    }
    return out;
  };
  // The list query ignores the level: "radar_01" finds the radar of level 3.
  EXPECT_EQ(ids("radar_01"), (std::vector<std::string>{"r1"}));
  // For mines the resource decides as well. Index 3 finds both gas mines and leaves out the metal
  // one, which index 2 finds.
  EXPECT_EQ(ids("mine_3_01"), (std::vector<std::string>{"g1", "g2"}));
  EXPECT_EQ(ids("mine_2_04"), (std::vector<std::string>{"m1"}));
  // A valid type the player has no module of gives an empty list; a key that names no module gives
  // null.
  EXPECT_EQ(ids("embassy_01"), (std::vector<std::string>{}));
  EXPECT_EQ(ids("none"), (std::vector<std::string>{"nothing"}));

  ASSERT_NE(Helper::GetModuleDataByKey("mine_3_04"), nullptr);
  // The single query does compare the level, so of the two gas mines the one of level 4 is
  // returned.
  EXPECT_EQ(Helper::GetModuleDataByKey("mine_3_04")->ModuleId(), "g2");
  // The level must match exactly: gas mines of levels 2 and 4 do not answer for 3.
  EXPECT_EQ(Helper::GetModuleDataByKey("mine_3_03"), nullptr);
  EXPECT_EQ(Helper::GetModuleDataByKey("radar_03")->ModuleId(), "r1");
  EXPECT_EQ(Helper::GetModuleDataByKey("none"), nullptr);
}

TEST_F(DataHelperTest, TheTurretIsBusyWhileAnAbilityRunsOrCoolsDown) {
  auto turret = std::make_shared<P::turret_module>();
  turret->module_id = "t";
  turret->module_type = "turret";
  turret->level = 1;
  Manager::Module::Resister(turret);
  const struct {
    int64_t end;
    int64_t coolEnd;
    bool busy;
  } cases[] = {{kNow + 5, 0, true}, {kNow - 5, kNow + 5, true}, {kNow - 5, kNow - 1, false}, {0, 0, false}};
  for (const auto& c : cases) {
    P::turretData ability;
    ability.turret_name = "TURRET_ABILITY_1";
    ability.end_time = c.end;
    ability.cool_end_time = c.coolEnd;
    // The same record is changed and sent again, so each case overwrites the abilities of the one
    // before.
    turret->turret_abilities = {ability};
    Manager::UpdateSourceData({turret});
    EXPECT_EQ(Helper::IsModuleBusy(EModuleType::turret), c.busy) << c.end << " / " << c.coolEnd;
  }
  EXPECT_FALSE(Helper::IsModuleBusy(EModuleType::radar));
  ASSERT_NE(Manager::Module::Get("t"), nullptr);
  // The loop ended with the unused ability, so the turret is idle here and can take a task.
  EXPECT_TRUE(Helper::IsAbleTask(*Manager::Module::Get("t")));

  // A task of the module's type makes it busy whatever its abilities do.
  auto task = std::make_shared<P::build_shipTaskNet>();
  task->task_id = "u1";
  task->task_type = "build_ship";
  // The owner id ties the task to the turret. Its ability is still idle, so the task alone makes
  // the difference below.
  task->owner_module_id = "t";
  Manager::Task::Register(task);
  Manager::UpdateSourceData({task});
  EXPECT_TRUE(Helper::IsModuleBusy(EModuleType::turret));
  EXPECT_FALSE(Helper::IsAbleTask(*Manager::Module::Get("t")));
  // The task counts for its owner's type only; the radar stays free.
  EXPECT_FALSE(Helper::IsModuleBusy(EModuleType::radar));
}

TEST_F(DataHelperTest, ConstructionCostsFollowTheBonuses) {
  Config({{"CONSTRUCTION_FREE_TIME", "300"}, {"GOLD_COST_PER_MINUTE", "0.01"}, {"GOLD_COST_PER_MINERAL", "0.01"}});
  // The first two values are percentages, the third is in seconds.
  Bonuses({{"const_resource_down", 10.0f}, {"construction_time", 25.0f}, {"const_free_time", 60.5f}});
  // The 10 percent bonus takes 100 off 1000.
  EXPECT_EQ(Helper::CalcConstructResource(1000), 900);
  // A rate passed in replaces the bonus and is not added to it: half of 999 is 499.5, cut to 499.
  // Adding the two would take off 60 percent and give 399.
  EXPECT_EQ(Helper::CalcConstructResource(999, 50.0f), 499);
  EXPECT_EQ(Helper::CalcConstructResource(1000, 100.0f), 0);
  EXPECT_EQ(Helper::CalcConstructTime(1000), 800);  // 1000 / 1.25
  // The base of 300 and the bonus of 60.5 make 360.5, and the fraction is dropped.
  EXPECT_EQ(Helper::CalcConstructFreeTime(), 360);

  // A control-centre row: 3 of its 5 items are missing at 7 credits each.
  ASSERT_TRUE(Table::Manager::module_controlcenter.LoadTable(
      R"([{"KEY":"controlcenter_02","TIME":3000,"RESOURCES1":10000,"ITEM":4001,"NUM":5},
          {"KEY":"controlcenter_03","TIME":300,"ITEM":4999,"NUM":5}])",
      false));
  ASSERT_TRUE(Table::Manager::item_base.LoadTable(R"([{"KEY":4001,"CASH":7}])", false));
  P::Item item;
  item.item_id = "4001";
  // Two of the five items the row asks for are held, which leaves three to pay for.
  item.amount = 2;
  Manager::UpdateSourceData({std::make_shared<P::Items>(std::vector<P::Item>{item})});
  // 9,000 minerals are missing (0.01 each: 90) and 2,400 - 360 seconds are
  // paid (0.01 each: 20.4); the missing items add 21.
  const auto* row = Table::Manager::module_controlcenter.GetItem("controlcenter_02");
  ASSERT_NE(row, nullptr);
  // The bonuses apply before the price: 10000 minerals shrink to 9000 and 3000 seconds to 2400.
  // The 90 and the 20.4 make 110.4, which counts as 110, next to 3 x 7 = 21 for the items.
  EXPECT_EQ(Helper::CalcNeedGoldForModuleUpgrade(*row), 21 + 110);
  // Within the free time and with an item of no row, the upgrade is free.
  EXPECT_EQ(Helper::CalcNeedGoldForModuleUpgrade(*Table::Manager::module_controlcenter.GetItem("controlcenter_03")), 0);
}

TEST_F(DataHelperTest, FreeCampLevelIsTheHighestGrantedPermission) {
  // Without any such bonus the level is 0.
  EXPECT_EQ(Helper::GetFreeCampAttackPermissionLevel(), 0);
  Bonuses({{"fcamp_permission_lv1", 1.0f}, {"fcamp_permission_lv3", 1.0f}});
  // Levels need not be complete: 1 and 3 without 2 still give 3. It is neither a count nor the end
  // of an unbroken run.
  EXPECT_EQ(Helper::GetFreeCampAttackPermissionLevel(), 3);
  // The second set replaces the first, so the 6 comes from this call's bonuses alone.
  Bonuses({{"fcamp_permission_lv2", 1.0f}, {"fcamp_permission_lv6", 1.0f}});
  EXPECT_EQ(Helper::GetFreeCampAttackPermissionLevel(), 6);
}

TEST_F(DataHelperTest, TeamSizeAddsCaptainCommandAndTheShipManagementLevel) {
  // CMD is the number of ships per point of command, and the sub rate halves what the second
  // captain adds.
  Config({{"CMD", "2"}, {"HERO_SUB_STAT_RATE", "0.5"}});
  ASSERT_TRUE(Table::Manager::module_shipmanagement.LoadTable(
      R"([{"KEY":"shipmanagement_00","MAX_SHIP":10},{"KEY":"shipmanagement_03","MAX_SHIP":40}])", false));
  // The flat 5 is added before the 10 percent rate is applied to the whole sum.
  Bonuses({{"team_max_ship", 5.0f}, {"team_max_ship_rate", 10.0f}});
  // No captains, no module: floor(1.1 x (5 + 10)) = 16.
  EXPECT_EQ(Helper::CalcTeamMaxShipCount("", ""), 16);
  EXPECT_EQ(Helper::CalcTeamMaxShipCount("h1", "h2"), 16) << "captains the player does not hold add nothing";

  auto management = std::make_shared<P::shipmanagement_module>();
  management->module_id = "sm";
  management->module_type = "shipmanagement";
  // Level 3 selects the row "shipmanagement_03" with 40 ships. Until now, with no such module, the
  // "_00" row with 10 was used.
  management->level = 3;
  Manager::Module::Resister(management);
  Manager::UpdateSourceData({management});
  // STAR chooses the command column of the status row: h1 with 2 stars reads CMD_2, and h2 with 1
  // star reads CMD_1.
  ASSERT_TRUE(Table::Manager::hero_base.LoadTable(
      R"([{"KEY":"h1","LIST_KEY":"ace","STAR":2},{"KEY":"h2","LIST_KEY":"wing","STAR":1}])", false));
  // The key joins the captain's list key and the level in two digits, so "ace_04" is read only
  // while ace has level 4. A changed level below needs a matching row here.
  ASSERT_TRUE(Table::Manager::hero_status.LoadTable(
      R"([{"KEY":"ace_04","CMD_2":3},{"KEY":"wing_01","CMD_1":4}])", false));
  ASSERT_TRUE(Table::Manager::hero_list.LoadTable(R"([{"KEY":"ace","USE":1},{"KEY":"wing","USE":1}])", false));
  P::hero ace;
  ace.hero_id = "h1";
  ace.hero_name = "ace";
  ace.level = 4;
  P::hero wing;
  wing.hero_id = "h2";
  wing.hero_name = "wing";
  wing.level = 1;
  Manager::UpdateSourceData({std::make_shared<P::Heroes>(std::vector<P::hero>{ace, wing})});
  // floor(1.1 x (5 + (40 + (3 + 4 x 0.5) x 2))) = floor(1.1 x 55) = 60.
  EXPECT_EQ(Helper::CalcTeamMaxShipCount("h1", "h2"), 60);
  // The sub-captain's command counts at the sub rate only.
  EXPECT_EQ(Helper::CalcTeamMaxShipCount("h2", ""), 58);  // floor(1.1 x (5 + 40 + 4 x 2))
  // These three tables are not among those TearDown clears, so the test empties them itself.
  Table::Manager::hero_base.dicData.Clear();
  Table::Manager::hero_status.dicData.Clear();
  Table::Manager::hero_list.dicData.Clear();
}

TEST_F(DataHelperTest, ShipsSortByGradeThenKind) {
  // The rows are out of order in both columns, so neither the table order nor the key order could
  // pass for the sorted one.
  ASSERT_TRUE(Table::Manager::unit_ship.LoadTable(
      R"([{"KEY":11,"GRADE":3,"KIND":2},{"KEY":12,"GRADE":5,"KIND":4},{"KEY":13,"GRADE":3,"KIND":1},
          {"KEY":14,"GRADE":5,"KIND":1}])",
      false));
  // "99" has no ship row and "x" is not a number. Both must stay in the result.
  const std::map<std::string, int32_t> ships = {{"11", 1}, {"12", 2}, {"13", 3}, {"14", 4}, {"99", 5}, {"x", 6}};
  std::vector<std::string> order;
  // The count is joined to the key to show that each count stays with its ship.
  for (const auto& [key, count] : Helper::GetSortedShipListByGrade(ships)) order.push_back(key + ":" + std::to_string(count));
  ASSERT_EQ(order.size(), 6u);
  // Higher grades come first and, within a grade, lower kinds: 14 and 12 of grade 5, then 13 and
  // 11 of grade 3. The two unknown keys follow, and their order between themselves is left open.
  EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 4),
            (std::vector<std::string>{"14:4", "12:2", "13:3", "11:1"}));
  EXPECT_EQ(Helper::GetSortedShipListByGrade({}).size(), 0u);
}

TEST_F(DataHelperTest, BonusesPastThirtyTwoBitsHoldTheFreeTimeAndTheSlotsAtTheEndOfTheRange) {
  struct Case {
    float bonus;
    int32_t expected;
  };
  // 300 plus or minus three billion lies outside the 32-bit range and is held at its nearest end,
  // not wrapped round. The third case stays in range: 302.9 is cut to 302.
  for (const Case& c : {Case{3e9f, std::numeric_limits<int32_t>::max()}, Case{-3e9f, std::numeric_limits<int32_t>::min()},
                        Case{2.9f, 302}}) {
    Config({{"CONSTRUCTION_FREE_TIME", "300"}, {"FIELD_ACTION_SLOT_BASE_VALUE", "300"}});
    // Both bonuses get the same value and both settings the same base, so one expected number
    // serves both functions.
    Bonuses({{"const_free_time", c.bonus}, {"slot_field", c.bonus}});
    EXPECT_EQ(Helper::CalcConstructFreeTime(), c.expected) << c.bonus;
    EXPECT_EQ(Helper::FieldSlotCount(), c.expected) << c.bonus;
  }
}

TEST_F(DataHelperTest, AFreeSlotShowsNothing) {
  Config({{"FIELD_ACTION_SLOT_BASE_VALUE", "2"}});
  Bonuses({{"slot_field", 1.0f}});
  FleetsOut(2);
  // The base of 2 and the bonus of 1 give three slots, and two fleets leave one free.
  EXPECT_EQ(Helper::FieldSlotCount(), 3);
  EXPECT_TRUE(Helper::CheckFieldSlot());
  EXPECT_EQ(ui->mainPageOpened, 0);
  EXPECT_TRUE(ui->toasts.empty());
  EXPECT_TRUE(ui->boxes.empty());
}

TEST_F(DataHelperTest, AllFiveSlotsInUseShowOnlyTheToast) {
  // The base of 1 and the bonus of 4 make five slots, the number at which the toast is shown in
  // place of a box that explains how to get another.
  Config({{"FIELD_ACTION_SLOT_BASE_VALUE", "1"}});
  Bonuses({{"slot_field", 4.0f}});
  FleetsOut(5);
  EXPECT_FALSE(Helper::CheckFieldSlot());
  // The main page is opened even when only a toast follows.
  EXPECT_EQ(ui->mainPageOpened, 1);
  EXPECT_EQ(ui->toasts, (std::vector<std::string>{"All slots in use"}));
  EXPECT_TRUE(ui->boxes.empty());
}

// The guidance when the slots are full: which box, with what texts, and what
// its buttons run. The slot count is the slot_field bonus alone here.
TEST_F(DataHelperTest, FullSlotsExplainTheNextSlot) {
  // One state of the bonuses and the VIP, the box it must produce, the button pressed, and what
  // that button must set off.
  struct Case {
    const char* name;
    float slotBonus;   // slot_field from laboratory-like rows
    bool vipRow;       // the VIP benefit is in the grade's buffs (adds 1)
    // Seconds of VIP time left, passed on to Bonuses; 0 means not active.
    int64_t vipActive;
    // True for a box with two buttons, false for one with a single button.
    bool yesNo;
    std::string message;
    std::string ok;
    // Empty for a one-button box. The renewal question has two buttons but leaves both labels
    // empty.
    std::string cancel;
    Result press;
    std::vector<std::string> popups;
    std::vector<std::string> shortcuts;
  };
  // The same VIP item page serves two purposes, told apart by the type in its content: Point to
  // raise the VIP level, Active to renew the period.
  const std::string vipPoint = "title=VIP items;type=Point";
  const std::string vipActive = "title=VIP items;type=Active";
  // The front part of a recorded shortcut; a case adds the research group that should be selected.
  const std::string lab = std::string(Helper::kLaboratorySelectSkillNode) + "=";
  // The next research group follows from the slot bonus without the VIP part, so one research slot
  // leads to group 67 with and without the VIP benefit.
  const std::vector<Case> cases = {
      // No VIP benefit, one research slot: the research of group 67 is next.
      {"research left, lab", 1.0f, false, 0, true, "1 slots\nVIP 30 adds a slot\nResearch Fleet Ops I", "Laboratory",
       "VIP items", Result::Yes, {}, {lab + "67"}},
      {"research left, vip", 1.0f, false, 0, true, "1 slots\nVIP 30 adds a slot\nResearch Fleet Ops I", "Laboratory",
       "VIP items", Result::No, {vipPoint}, {}},
      // No slot bonus at all: the group list has no entry, group 61 stands in.
      {"no bonus", 0.0f, false, 0, true, "0 slots\nVIP 30 adds a slot\nResearch Fleet Ops X", "Laboratory",
       "VIP items", Result::Yes, {}, {lab + "61"}},
      // No VIP benefit, all four research slots: only VIP is left.
      {"only vip left", 4.0f, false, 0, false, "4 slots\nVIP 30 adds a slot", "VIP items", "", Result::Ok, {vipPoint},
       {}},
      // The VIP benefit, active: 1 + 1 slots; the research of group 67 is next.
      {"vip active, lab", 1.0f, true, 100, false, "2 slots\nResearch Fleet Ops I", "Laboratory", "", Result::Ok, {},
       {lab + "67"}},
      {"vip active, closed", 1.0f, true, 100, false, "2 slots\nResearch Fleet Ops I", "Laboratory", "",
       Result::Closed, {}, {}},
      // Group 164 has no skill_lab row: the name is empty.
      {"vip active, no lab row", 3.0f, true, 100, false, "4 slots\nResearch ", "Laboratory", "", Result::Ok, {},
       {lab + "164"}},
      // The VIP benefit while VIP is not active, all research done: renew VIP.
      {"vip lapsed", 3.0f, true, 0, true, "Renew VIP?", "", "", Result::Yes, {vipActive}, {}},
      {"vip lapsed, declined", 3.0f, true, 0, true, "Renew VIP?", "", "", Result::No, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the commander and the fleets of the previous case.
    Manager::Reset();
    // A new recorder starts without boxes and popups, so index 0 below is this case's box. The
    // shortcuts belong to the fixture and are cleared separately.
    ui = ZovTest::RecordingUi::Install();
    shortcuts.clear();
    Config({{"FIELD_ACTION_SLOT_BASE_VALUE", "0"}});
    std::vector<std::pair<std::string, float>> bonuses = {{"slot_field", c.slotBonus}};
    if (c.vipRow) bonuses.push_back({"vip_slot", 1.0f});
    Bonuses(bonuses, c.vipActive);
    // Sends out exactly as many fleets as there are slots, so it has to follow Config and Bonuses,
    // which decide the number. With no bonus that is 0 fleets for 0 slots, which already counts as
    // full.
    FleetsOut(Helper::FieldSlotCount());

    EXPECT_FALSE(Helper::CheckFieldSlot());
    EXPECT_EQ(ui->mainPageOpened, 1);
    EXPECT_TRUE(ui->toasts.empty());
    // The test stops here if there is no box, because the next line reads the first one.
    ASSERT_EQ(ui->boxes.size(), 1u);
    const auto& box = ui->boxes[0];
    EXPECT_EQ(box.yesNo, c.yesNo);
    EXPECT_EQ(box.title, "Notice");
    EXPECT_EQ(box.message, c.message);
    EXPECT_EQ(box.ok, c.ok);
    EXPECT_EQ(box.cancel, c.cancel);
    // The answer is what opens a popup or runs a shortcut, so both are compared only after the box
    // is closed.
    ui->Close(0, c.press);
    std::vector<std::string> contents;
    for (const auto& popup : ui->popups) {
      EXPECT_EQ(popup.popupClass, Helper::kVipItemBuyAndUsePage);
      contents.push_back(popup.content);
    }
    EXPECT_EQ(contents, c.popups);
    EXPECT_EQ(shortcuts, c.shortcuts);
  }
}

TEST_F(DataHelperTest, WithoutTheShortcutRunnerTheLaboratoryAnswerIsAnErrorLine) {
  // Removes the runner SetUp installed. The box is still shown; the gap comes to light only when
  // the laboratory button is pressed.
  Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo = nullptr;
  Config({{"FIELD_ACTION_SLOT_BASE_VALUE", "1"}});
  Bonuses({{"slot_field", 1.0f}});
  // One base slot and one from the bonus are both taken, which brings up the two-button box whose
  // Yes leads to the laboratory.
  FleetsOut(2);
  ZovTest::LogCapture log;
  EXPECT_FALSE(Helper::CheckFieldSlot());
  ASSERT_EQ(ui->boxes.size(), 1u);
  ui->Close(0, Result::Yes);
  // Exactly one error line is expected, naming both the runner that is not installed and the node
  // it should have opened.
  EXPECT_EQ(log.Texts(::Engine::LogLevel::Error),
            (std::vector<std::string>{"LocalSeams.RunShortcutNodeSetTo is not installed: " +
                                      std::string(Helper::kLaboratorySelectSkillNode)}));
}

}  // namespace
